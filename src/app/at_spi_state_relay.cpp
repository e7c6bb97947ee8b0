#include "app/at_spi_state_relay.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include "ui/components/accessible_events.h"

namespace quelto {
namespace {

// An object on the bus as AT-SPI names one: its connection and its path.
struct BusObject {
  QString service;
  QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& out, const BusObject& object) {
  out.beginStructure();
  out << object.service << object.path;
  out.endStructure();
  return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, BusObject& object) {
  in.beginStructure();
  in >> object.service >> object.path;
  in.endStructure();
  return in;
}

}  // namespace
}  // namespace quelto

Q_DECLARE_METATYPE(quelto::BusObject)

namespace quelto {
namespace {

// Qt's bridge talks to the accessibility bus over a connection of this
// name, and names each element by its accessible id under this path.
const QString kBridgeConnection = QStringLiteral("a11y");
const QString kElementPath = QStringLiteral("/org/a11y/atspi/accessible/");

void relay(QAccessibleEvent& event) {
  if (event.type() != QAccessible::StateChanged) return;
  const QAccessible::State changed = static_cast<QAccessibleStateChangeEvent&>(event).changedStates();
  if (!changed.expanded && !changed.collapsed) return;
  QAccessibleInterface* element = event.accessibleInterface();
  QDBusConnection bus(kBridgeConnection);
  if (element == nullptr || !element->isValid() || !bus.isConnected()) return;
  const QString path = kElementPath + QString::number(QAccessible::uniqueId(element));
  QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                   QStringLiteral("StateChanged"));
  const BusObject source{bus.baseService(), QDBusObjectPath(path)};
  const BusObject application{bus.baseService(), QDBusObjectPath(kElementPath + QStringLiteral("root"))};
  signal << QStringLiteral("expanded") << static_cast<int>(element->state().expanded) << 0
         << QVariant::fromValue(QDBusVariant(QVariant::fromValue(source))) << QVariant::fromValue(application);
  bus.send(signal);
}

}  // namespace

AtSpiStateRelay::AtSpiStateRelay() {
  qDBusRegisterMetaType<BusObject>();
  watch_ = watchAccessibleEvents(relay);
}

}  // namespace quelto

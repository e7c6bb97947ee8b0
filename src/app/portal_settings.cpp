/*
 * Reads portal settings with blocking session bus calls and subscribes to their change signal. A
 * read strips the variant wrapping from the reply and turns a failed call into an empty optional,
 * while a watching slot gets the raw value and has to unwrap it itself.
 */
#include "app/portal_settings.h"

#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>

namespace quelto::portal_settings {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");

// A short wait: the window must not hang on a portal that does not answer.
constexpr int kTimeoutMs = 500;

std::optional<QVariant> call(const QString& method, const QString& key) {
  QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
  message << appearanceGroup() << key;
  const QDBusMessage reply = QDBusConnection::sessionBus().call(message, QDBus::Block, kTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
  return unwrap(reply.arguments().constFirst());
}

}  // namespace

QString appearanceGroup() { return QStringLiteral("org.freedesktop.appearance"); }

QVariant unwrap(QVariant value) {
  // A 1 wrapped twice takes two passes to reach, and the third pass breaks out. The bound of four
  // ends the loop on deeper nesting, which comes back still partly wrapped.
  for (int depth = 0; depth < 4; ++depth) {
    if (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
      value = value.value<QDBusVariant>().variant();
    } else if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
      const auto argument = value.value<QDBusArgument>();
      // A structure or array stays marshalled, for the caller to take apart.
      if (argument.currentType() != QDBusArgument::VariantType) break;
      QDBusVariant inner;
      argument >> inner;
      value = inner.variant();
    } else {
      break;
    }
  }
  return value;
}

std::optional<QVariant> read(const QString& key) {
  if (!QDBusConnection::sessionBus().isConnected()) return std::nullopt;
  // ReadOne came with version 2 of the interface; older portals only Read.
  std::optional<QVariant> value = call(QStringLiteral("ReadOne"), key);
  // Any failure leads here, a timeout included, so a silent portal can hold the caller for two
  // waits, about 1000 ms.
  if (!value) value = call(QStringLiteral("Read"), key);
  return value;
}

bool watch(QObject* receiver, const char* slot) {
  if (!QDBusConnection::sessionBus().isConnected()) return false;
  return QDBusConnection::sessionBus().connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), receiver,
                                               slot);
}

}  // namespace quelto::portal_settings

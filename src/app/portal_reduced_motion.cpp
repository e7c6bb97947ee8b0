#include "app/portal_reduced_motion.h"

#include <optional>

#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>

namespace quelto {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("reduced-motion");

// A short wait: the window must not hang on a portal that does not answer.
constexpr int kTimeoutMs = 500;

// The portal wraps values in variants, the older Read once more than
// ReadOne; unwrap them all.
QVariant unwrap(QVariant value) {
  for (int depth = 0; depth < 4; ++depth) {
    if (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
      value = value.value<QDBusVariant>().variant();
    } else if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
      const auto argument = value.value<QDBusArgument>();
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

std::optional<QVariant> call(const QString& method) {
  QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
  message << kGroup << kKey;
  const QDBusMessage reply = QDBusConnection::sessionBus().call(message, QDBus::Block, kTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
  return unwrap(reply.arguments().constFirst());
}

}  // namespace

PortalReducedMotion::PortalReducedMotion(QObject* parent) : QObject(parent) {
  if (!QDBusConnection::sessionBus().isConnected()) return;
  // ReadOne came with version 2 of the interface; older portals only Read.
  std::optional<QVariant> value = call(QStringLiteral("ReadOne"));
  if (!value) value = call(QStringLiteral("Read"));
  reduced_ = value && fromPortalValue(*value);
  connectSignal();
}

bool PortalReducedMotion::fromPortalValue(const QVariant& value) {
  bool ok = false;
  const uint number = unwrap(value).toUInt(&ok);
  return ok && number == 1;
}

bool PortalReducedMotion::reduced() const { return reduced_; }

void PortalReducedMotion::connectSignal() {
  if (connected_ || !QDBusConnection::sessionBus().isConnected()) return;
  connected_ = QDBusConnection::sessionBus().connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"),
                                                     this, SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

void PortalReducedMotion::onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
  if (group != kGroup || key != kKey) return;
  const bool reduced = fromPortalValue(value.variant());
  if (reduced == reduced_) return;
  reduced_ = reduced;
  notifyChanged();
}

}  // namespace quelto

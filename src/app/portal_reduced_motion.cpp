/*
 * Seeds a cached flag with one blocking portal read at construction, then lets the change signal
 * overwrite it. Both paths decode through the same function, so a value means the same whichever
 * way it arrives.
 */
#include "app/portal_reduced_motion.h"

#include "app/portal_settings.h"

namespace quelto {

namespace {

const QString kKey = QStringLiteral("reduced-motion");

}  // namespace

PortalReducedMotion::PortalReducedMotion(QObject* parent) : QObject(parent) {
  const std::optional<QVariant> value = portal_settings::read(kKey);
  reduced_ = value && fromPortalValue(*value);
  connectSignal();
}

bool PortalReducedMotion::fromPortalValue(const QVariant& value) {
  bool ok = false;
  // A value that does not convert, such as the text "on", leaves ok false and counts as no
  // preference.
  const uint number = portal_settings::unwrap(value).toUInt(&ok);
  return ok && number == 1;
}

bool PortalReducedMotion::reduced() const { return reduced_; }

void PortalReducedMotion::connectSignal() {
  if (connected_) return;
  connected_ = portal_settings::watch(this, SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

void PortalReducedMotion::onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
  if (group != portal_settings::appearanceGroup() || key != kKey) return;
  const bool reduced = fromPortalValue(value.variant());
  if (reduced == reduced_) return;
  reduced_ = reduced;
  notifyChanged();
}

}  // namespace quelto

/*
 * Answers colour scheme queries by reading the portal afresh each time, and passes on change
 * signals as a bare prompt without the new value. A listener therefore calls colorScheme() again
 * when prompted.
 */
#include "app/portal_color_scheme_source.h"

#include "app/portal_settings.h"

namespace quelto {

namespace {

const QString kKey = QStringLiteral("color-scheme");

}  // namespace

PortalColorSchemeSource::PortalColorSchemeSource(QObject* parent) : QObject(parent) {}

SystemColorScheme PortalColorSchemeSource::fromPortalValue(const QVariant& value) {
  bool ok = false;
  const uint number = portal_settings::unwrap(value).toUInt(&ok);
  if (!ok) return SystemColorScheme::unknown;
  if (number == 1) return SystemColorScheme::dark;
  if (number == 2) return SystemColorScheme::light;
  return SystemColorScheme::unknown;
}

SystemColorScheme PortalColorSchemeSource::colorScheme() {
  const std::optional<QVariant> value = portal_settings::read(kKey);
  return value ? fromPortalValue(*value) : SystemColorScheme::unknown;
}

void PortalColorSchemeSource::watch(std::function<void()> onChange) {
  onChange_ = std::move(onChange);
  // The bus connection is made once and serves whichever callback was set last; if connecting
  // fails, the next call with a callback tries again.
  if (connected_ || !onChange_) return;
  connected_ = portal_settings::watch(this, SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

void PortalColorSchemeSource::onSettingChanged(const QString& group, const QString& key,
                                               const QDBusVariant& /*value*/) {
  // The signal also reports other settings, hence the check of both group and key.
  if (group == portal_settings::appearanceGroup() && key == kKey && onChange_) onChange_();
}

}  // namespace quelto

#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtDBus/QDBusVariant>

#include "platform/system_color_scheme.h"

namespace quelto {

// Reads the desktop's colour scheme from the XDG desktop portal over the
// session bus (org.freedesktop.portal.Settings, "org.freedesktop.appearance"
// "color-scheme": 1 prefers dark, 2 prefers light, 0 no preference) and
// follows its changes. Unknown when there is no session bus or no portal.
class PortalColorSchemeSource : public QObject, public SystemColorSchemeSource {
  Q_OBJECT

 public:
  explicit PortalColorSchemeSource(QObject* parent = nullptr);

  SystemColorScheme colorScheme() override;
  void watch(std::function<void()> onChange) override;

  // The scheme a portal value stands for; unknown for anything but 1 and 2.
  static SystemColorScheme fromPortalValue(const QVariant& value);

 private slots:
  void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

 private:
  std::function<void()> onChange_;
  bool connected_ = false;
};

}  // namespace quelto

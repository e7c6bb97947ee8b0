#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtDBus/QDBusVariant>

#include "platform/reduced_motion.h"

namespace quelto {

// Reads the desktop's reduced-motion preference from the XDG desktop portal
// over the session bus (org.freedesktop.portal.Settings,
// "org.freedesktop.appearance" "reduced-motion": 1 asks for reduced motion,
// 0 has no preference) and follows its changes. The value is read once when
// created and then kept from the change signal, so asking costs no bus call.
class PortalReducedMotion : public QObject, public ReducedMotion {
  Q_OBJECT

 public:
  explicit PortalReducedMotion(QObject* parent = nullptr);

  bool reduced() const override;

  // Whether a portal value asks for reduced motion; false for anything but 1.
  static bool fromPortalValue(const QVariant& value);

 private slots:
  void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

 private:
  void connectSignal();

  bool reduced_ = false;
  bool connected_ = false;
};

}  // namespace quelto

#pragma once

#include <optional>

#include <QObject>
#include <QString>
#include <QVariant>

namespace quelto {

// The desktop portal's appearance settings (org.freedesktop.appearance),
// read and watched over the session bus by the readers of the colour scheme
// and of reduced motion.
namespace portal_settings {

// The group every appearance key lives in.
QString appearanceGroup();

// The value inside the variants the portal wraps it in (the older Read wraps
// once more than ReadOne).
QVariant unwrap(QVariant value);

// The key's value, or nothing when no portal answers within a short wait.
std::optional<QVariant> read(const QString& key);

// Connects `receiver`'s `slot` (taking QString, QString, QDBusVariant) to the
// portal's SettingChanged signal; true when connected.
bool watch(QObject* receiver, const char* slot);

}  // namespace portal_settings
}  // namespace quelto

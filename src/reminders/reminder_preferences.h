#pragma once

#include <cstdint>
#include <optional>

#include "platform/settings.h"

namespace quelto {

// The quiet hours: minutes of the day from `start` up to `end`. A window
// with start after end wraps midnight; one with start equal to end is no
// window at all.
struct QuietHours {
  std::int64_t start = 1320;
  std::int64_t end = 480;

  friend bool operator==(const QuietHours&, const QuietHours&) = default;
};

// The person's reminder preferences, read afresh for every plan.
struct ReminderPreferences {
  // None while quiet hours are off.
  std::optional<QuietHours> quietHours;
  // The evening summary's minute of the day; none while it is off.
  std::optional<std::int64_t> eveningMinutes;

  friend bool operator==(const ReminderPreferences&, const ReminderPreferences&) = default;
};

inline const SettingKey<bool> kQuietEnabled{"quietEnabled", false};
inline const SettingKey<std::int64_t> kQuietStart{"quietStart", 1320};
inline const SettingKey<std::int64_t> kQuietEnd{"quietEnd", 480};
inline const SettingKey<bool> kEveningEnabled{"eveningEnabled", false};
inline const SettingKey<std::int64_t> kEveningMinutes{"eveningMinutes", 1200};

// Reads the preferences: a minute stored with another type reads as its
// default; minutes are taken as stored, without clamping; the start and end
// of quiet hours are read only while they are on.
ReminderPreferences reminderPreferences(const Settings& settings);

}  // namespace quelto

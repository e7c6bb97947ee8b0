#pragma once

#include <cstdint>
#include <string>

#include "platform/settings.h"

namespace quelto {

// Settings that the shell and reminders own and the mascot reads too,
// declared once here below both.

// The window's time zone identifier; empty: the system's zone.
inline const SettingKey<std::string> kTimeZoneIdKey{"timeZoneID", ""};

// The quiet hours of reminders: on or off, and their start and end as
// minutes after midnight.
inline const SettingKey<bool> kQuietEnabledKey{"quietEnabled", false};
inline const SettingKey<std::int64_t> kQuietStartKey{"quietStart", 1320};
inline const SettingKey<std::int64_t> kQuietEndKey{"quietEnd", 480};

}  // namespace quelto

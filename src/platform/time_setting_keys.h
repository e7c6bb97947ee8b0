#pragma once

#include <string>

#include "platform/settings.h"

namespace quelto {

// A setting the shell owns and the mascot reads too, declared once here
// below both.

// The window's time zone identifier; empty: the system's zone.
inline const SettingKey<std::string> kTimeZoneIdKey{"timeZoneID", ""};

}  // namespace quelto

#pragma once

#include <cstdint>
#include <string>

#include "platform/settings.h"

namespace quelto {

// The mascot's settings and memory in the user defaults. Memory keys begin
// with "tovi."; settings with "tovi" and the setting's name.

// Settings of reactions.
inline const SettingKey<bool> kCelebrationsKey{"celebrations", true};
inline const SettingKey<bool> kToviEnabledKey{"toviEnabled", true};
inline const SettingKey<bool> kToviSoundKey{"toviSound", false};
// Off makes reactions still; the desktop's reduced motion does the same.
inline const SettingKey<bool> kToviAnimationKey{"toviAnimation", true};
inline const SettingKey<std::string> kToviReactionLevelKey{"toviReactionLevel", "all"};

// Sleep settings.
inline const SettingKey<std::string> kToviSleepModeKey{"toviSleepMode", "auto"};
inline const SettingKey<std::int64_t> kToviSleepStartKey{"toviSleepStart", 1380};
inline const SettingKey<std::int64_t> kToviSleepEndKey{"toviSleepEnd", 420};
inline const SettingKey<bool> kToviSleepFromHealthKey{"toviSleepFromHealth", false};
// A learned window as LearnedSleep JSON; only read here.
inline const SettingKey<SettingBytes> kToviSleepLearnedKey{"toviSleepLearned", {}};

// Look settings.
inline const SettingKey<bool> kToviLookAutoKey{"toviLookAuto", true};
// The pinned look as ToviLook JSON.
inline const SettingKey<SettingBytes> kToviLookPinnedKey{"toviLookPinned", {}};

// Memory.
// The latest user action, seconds since 2001.
inline const SettingKey<double> kToviLastActionKey{"tovi.lastAction", 0};
// SleepRating JSON.
inline const SettingKey<SettingBytes> kToviSleepRatingKey{"tovi.sleepRating", {}};
// ToviFocus JSON.
inline const SettingKey<SettingBytes> kToviFocusKey{"tovi.focus", {}};
// The last day (yyyymmdd) the window was opened on the main and the demo
// store; "tovi.lastActivity" is only read.
inline const SettingKey<std::int64_t> kToviLastOpenKey{"tovi.lastOpen", 0};
inline const SettingKey<std::int64_t> kToviLastOpenDemoKey{"tovi.lastOpen.demo", 0};
inline const SettingKey<std::int64_t> kToviLastActivityKey{"tovi.lastActivity", 0};
// A JSON array of ToviLookPeriod.
inline const SettingKey<SettingBytes> kToviLookPeriodsKey{"tovi.lookPeriods", {}};

}  // namespace quelto

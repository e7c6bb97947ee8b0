#pragma once

#include <memory>

#include "domain/string_settings_store.h"
#include "domain/system_locale.h"

namespace quelto {

// The settings stores and system locale that the interface language reads.
// The application installs its own at start-up; until then (and in tests that
// install nothing) both stores are empty in-memory stores and the system
// locale is read from the environment.
struct LanguageEnvironment {
  // The user's standard settings (the application's own domain).
  std::shared_ptr<StringSettingsStore> standardSettings;
  // The shared settings of the application group; null when they cannot be
  // opened, in which case the standard settings serve in their place.
  std::shared_ptr<StringSettingsStore> groupSettings;
  std::shared_ptr<SystemLocale> systemLocale;
};

// Installs the environment used by every later call. A null standard store
// or system locale is replaced by the default one.
void installLanguageEnvironment(LanguageEnvironment environment);

// The installed environment (standardSettings and systemLocale never null).
LanguageEnvironment languageEnvironment();

}  // namespace quelto

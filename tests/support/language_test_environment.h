#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/language_environment.h"
#include "domain/string_settings_store.h"

namespace quelto {
class LanguageBundle;
class Settings;
}

namespace quelto::test {

// Installs fresh in-memory settings and a fixed system locale for the
// interface language, and reloads the language bundle; puts back the
// environment and the bundle it found when it ends, so that the next test of
// the same program starts where this one did.
class ScopedLanguageEnvironment {
 public:
  ScopedLanguageEnvironment(std::string currentLocale, std::vector<std::string> preferredLanguages,
                            bool groupSettingsAvailable = true);
  ~ScopedLanguageEnvironment();
  ScopedLanguageEnvironment(const ScopedLanguageEnvironment&) = delete;
  ScopedLanguageEnvironment& operator=(const ScopedLanguageEnvironment&) = delete;

  InMemoryStringSettingsStore& standard() { return *standard_; }
  // Null when the group's settings were made unavailable.
  InMemoryStringSettingsStore* group() { return group_.get(); }

 private:
  LanguageEnvironment previousEnvironment_;
  std::shared_ptr<const LanguageBundle> previousBundle_;
  std::shared_ptr<InMemoryStringSettingsStore> standard_;
  std::shared_ptr<InMemoryStringSettingsStore> group_;
};

// Makes `settings` (the program's own settings) the standard store of the
// interface language, as the application does, so that a change of
// language reaches whatever watches "appLanguage" there; the system locale
// is fixed and the bundle reloaded. Undone by the ScopedLanguageEnvironment
// that a test makes first.
void storeLanguageIn(Settings& settings, std::string currentLocale = "ru_RU",
                     std::vector<std::string> preferredLanguages = {"ru"});

// A temporary folder of "<code>.lproj" folders, made the table folder
// (QUELTO_LPROJ_DIR) while it lives; the previous setting comes back after.
class ScopedLprojFolder {
 public:
  // files: "<code>.lproj/<name>.json" → content.
  explicit ScopedLprojFolder(const std::map<std::string, std::string>& files);
  ~ScopedLprojFolder();
  ScopedLprojFolder(const ScopedLprojFolder&) = delete;
  ScopedLprojFolder& operator=(const ScopedLprojFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::optional<std::string> previous_;
};

}  // namespace quelto::test

/*
 * Swaps process-wide language state for the span of a test and puts it back on destruction. One
 * scope replaces the language environment and then reloads the bundle, in that order; the other
 * writes table files to a temporary folder and points QUELTO_LPROJ_DIR at it, without reloading
 * the bundle itself. Both remember what they found before they change it.
 */
#include "support/language_test_environment.h"

#include <cstdlib>
#include <fstream>
#include <random>

#include "domain/interface_language.h"
#include "domain/language_environment.h"
#include "platform/settings_string_store.h"

namespace quelto::test {

// Members initialise in declaration order, so the old environment and bundle are captured before
// the body replaces them.
ScopedLanguageEnvironment::ScopedLanguageEnvironment(std::string currentLocale,
                                                     std::vector<std::string> preferredLanguages,
                                                     bool groupSettingsAvailable)
    : previousEnvironment_(languageEnvironment()),
      previousBundle_(currentLanguageBundle()),
      standard_(std::make_shared<InMemoryStringSettingsStore>()),
      group_(groupSettingsAvailable ? std::make_shared<InMemoryStringSettingsStore>() : nullptr) {
  installLanguageEnvironment(
      {standard_, group_, std::make_shared<FixedSystemLocale>(std::move(currentLocale), std::move(preferredLanguages))});
  reloadLanguageBundle();
}

ScopedLanguageEnvironment::~ScopedLanguageEnvironment() {
  installLanguageEnvironment(previousEnvironment_);
  // The bundle held since the start is handed back as it was, not loaded again.
  restoreLanguageBundle(previousBundle_);
}

void storeLanguageIn(Settings& settings, std::string currentLocale, std::vector<std::string> preferredLanguages) {
  installLanguageEnvironment({std::make_shared<SettingsStringStore>(settings), nullptr,
                              std::make_shared<FixedSystemLocale>(std::move(currentLocale),
                                                                  std::move(preferredLanguages))});
  reloadLanguageBundle();
}

ScopedLprojFolder::ScopedLprojFolder(const std::map<std::string, std::string>& files) {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() / ("quelto-lproj-" + std::to_string(random()));
  for (const auto& [name, content] : files) {
    const auto file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }
  // With no files the loop creates nothing, so the folder itself is made here; otherwise it exists
  // already.
  std::filesystem::create_directories(path_);
  if (const char* value = std::getenv("QUELTO_LPROJ_DIR")) previous_ = value;
  setenv("QUELTO_LPROJ_DIR", path_.c_str(), 1);
}

ScopedLprojFolder::~ScopedLprojFolder() {
  if (previous_) {
    setenv("QUELTO_LPROJ_DIR", previous_->c_str(), 1);
  } else {
    // A variable that was not set is removed again, which differs from leaving it empty.
    unsetenv("QUELTO_LPROJ_DIR");
  }
  // With an error code, a file system failure does not throw out of the destructor.
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

}  // namespace quelto::test

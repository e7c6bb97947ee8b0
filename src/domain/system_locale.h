#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelto {

// Whether a POSIX locale name or locale identifier is the C library's own
// default, "C" or "POSIX" with any codeset or modifier ("C.UTF-8"): a locale
// that names no language and no region (ICU would read "C" as American
// English).
bool isPosixDefaultLocale(std::string_view name);

// What the system says about the user's locale and languages.
class SystemLocale {
 public:
  virtual ~SystemLocale() = default;

  // The ICU identifier of the system's current locale, carrying the user's
  // calendar and hour cycle as keywords when they differ from the locale's
  // own: "de_DE", "th_TH@calendar=gregorian", "en_GB@hours=h12".
  virtual std::string currentLocaleIdentifier() const = 0;
  // The user's preferred languages as BCP 47 tags, most preferred first
  // ("de-AT", "en").
  virtual std::vector<std::string> preferredLanguages() const = 0;
};

// The system locale as a Linux session states it: the current locale from
// the first of LC_ALL, LC_MESSAGES and LANG that is set ("C" when none is,
// or it says "C"/"POSIX": a locale without language or region; "en_US" when
// its value is unusable), the preferred languages from the colon-separated
// LANGUAGE list, else the current locale's language (English under "C").
// Read anew on each call.
class EnvironmentSystemLocale : public SystemLocale {
 public:
  std::string currentLocaleIdentifier() const override;
  std::vector<std::string> preferredLanguages() const override;

  // The ICU identifier of a POSIX locale name ("de_DE.UTF-8@euro" gives
  // "de_DE"); none for "", "C" and "POSIX" and their variants ("C.UTF-8").
  static std::optional<std::string> icuIdentifierOfPosixName(std::string_view name);
};

// A system locale given in full, for tests and for the default start-up.
class FixedSystemLocale : public SystemLocale {
 public:
  FixedSystemLocale(std::string currentLocaleIdentifier, std::vector<std::string> preferredLanguages)
      : current_(std::move(currentLocaleIdentifier)), preferred_(std::move(preferredLanguages)) {}

  std::string currentLocaleIdentifier() const override { return current_; }
  std::vector<std::string> preferredLanguages() const override { return preferred_; }

 private:
  std::string current_;
  std::vector<std::string> preferred_;
};

}  // namespace quelto

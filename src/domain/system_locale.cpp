#include "domain/system_locale.h"

#include <cstdlib>

#include <unicode/locid.h>

namespace quelto {

namespace {

std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

// "C" when the C library would use its own default locale (nothing set,
// or "C"/"POSIX"); none when the deciding value is unusable.
std::optional<std::string> currentFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string value = environmentValue(name);
    if (value.empty()) continue;
    // The first variable that is set decides, as the C library's lookup does.
    if (isPosixDefaultLocale(value)) return "C";
    return EnvironmentSystemLocale::icuIdentifierOfPosixName(value);
  }
  return "C";
}

std::string languageTagOf(const std::string& icuIdentifier) {
  std::string tag = icuIdentifier;
  for (char& c : tag) {
    if (c == '_') c = '-';
  }
  return tag;
}

}  // namespace

bool isPosixDefaultLocale(std::string_view name) {
  const std::string_view base = name.substr(0, name.find_first_of(".@"));
  return base == "C" || base == "POSIX";
}

std::optional<std::string> EnvironmentSystemLocale::icuIdentifierOfPosixName(std::string_view name) {
  // language[_territory][.codeset][@modifier]
  const std::size_t end = name.find_first_of(".@");
  const std::string_view base = name.substr(0, end);
  if (base.empty() || isPosixDefaultLocale(base)) return std::nullopt;
  std::string out;
  for (char c : base) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (letter || (c >= '0' && c <= '9')) {
      out += c;
    } else if (c == '_' || c == '-') {
      out += '_';
    } else {
      return std::nullopt;
    }
  }
  if (out.front() == '_') return std::nullopt;
  // A name ICU cannot hold (a language part longer than it allows) counts
  // as no locale, so the usual fallback applies.
  if (icu::Locale(out.c_str()).isBogus()) return std::nullopt;
  return out;
}

std::string EnvironmentSystemLocale::currentLocaleIdentifier() const {
  return currentFromEnvironment().value_or("en_US");
}

std::vector<std::string> EnvironmentSystemLocale::preferredLanguages() const {
  std::vector<std::string> out;
  const std::string list = environmentValue("LANGUAGE");
  std::size_t begin = 0;
  while (begin <= list.size() && !list.empty()) {
    const std::size_t colon = list.find(':', begin);
    const std::string item = list.substr(begin, colon == std::string::npos ? std::string::npos : colon - begin);
    if (const auto id = icuIdentifierOfPosixName(item)) out.push_back(languageTagOf(*id));
    if (colon == std::string::npos) break;
    begin = colon + 1;
  }
  if (out.empty()) {
    const std::string current = currentLocaleIdentifier();
    // The C locale's messages are English.
    out.push_back(current == "C" ? "en" : languageTagOf(current));
  }
  return out;
}

}  // namespace quelto

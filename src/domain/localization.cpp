#include "domain/localization.h"

#include <mutex>
#include <utility>

// Temporary: Russian source texts only, until the string tables arrive.
namespace quelto {

namespace {

std::mutex& overrideMutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<std::string>& localeOverride() {
  static std::optional<std::string> value;
  return value;
}

}  // namespace

std::string appLocale() {
  {
    const std::lock_guard lock(overrideMutex());
    if (localeOverride()) return *localeOverride();
  }
  return "ru_RU";
}

void setAppLocaleOverrideForTesting(std::optional<std::string> localeId) {
  const std::lock_guard lock(overrideMutex());
  localeOverride() = std::move(localeId);
}

std::string localized(std::string_view source) { return std::string(source); }

std::string localizedFormat(std::string_view sourceFormat, std::initializer_list<FormatArgument> arguments) {
  std::string out;
  auto next = arguments.begin();
  for (std::size_t i = 0; i < sourceFormat.size();) {
    if (sourceFormat.substr(i, 2) == "%@" && next != arguments.end()) {
      if (auto* text = std::get_if<std::string>(&*next)) out += *text;
      ++next;
      i += 2;
    } else if (sourceFormat.substr(i, 4) == "%lld" && next != arguments.end()) {
      if (auto* number = std::get_if<std::int64_t>(&*next)) out += std::to_string(*number);
      ++next;
      i += 4;
    } else {
      out += sourceFormat[i++];
    }
  }
  return out;
}

}  // namespace quelto

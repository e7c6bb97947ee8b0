#include "domain/localization.h"

// Temporary: Russian source texts only, until the string tables arrive.
namespace quelto {

std::string appLocale() { return "ru_RU"; }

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

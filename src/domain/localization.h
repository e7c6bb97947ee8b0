#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quelto {

// The ICU locale identifier with which every visible text, date, number and
// amount is formatted ("ru_RU", "ar_SA@numbers=latn"). Computed afresh on
// each call from the interface language and the system locale.
std::string appLocale();

// Test hook: while an identifier is set, `appLocale` returns it unchanged;
// none restores the normal choice. Not for use by the program itself.
void setAppLocaleOverrideForTesting(std::optional<std::string> localeId);

// The text of a Russian source text in the interface language; the source
// itself when the language's table has no entry for it.
std::string localized(std::string_view source);

// One value inserted into a localized format: a text for "%@", a whole
// number for "%lld".
using FormatArgument = std::variant<std::string, std::int64_t>;

// Looks up `sourceFormat` (a Russian source with "%@" and "%lld"
// placeholders) like `localized`, choosing the plural variant by the first
// whole-number argument, and fills the placeholders in order. Inserted texts
// are copied as they are: a "%" inside a user's text is never interpreted.
std::string localizedFormat(std::string_view sourceFormat, std::initializer_list<FormatArgument> arguments);

}  // namespace quelto

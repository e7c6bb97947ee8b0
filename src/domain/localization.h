#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quelto {

class LanguageBundle;

// The ICU locale identifier with which every visible text, date, number and
// amount is formatted ("ru_RU", "ar_SA@numbers=latn"). Computed afresh on
// each call from the interface language and the system locale.
std::string appLocale();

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
//
// In the source and in translations, "%%" stands for one "%", and
// "%1$@" / "%2$lld" take the argument of that position (translations may
// reorder). Whole numbers are written with the digits of `appLocale`, without
// grouping. A placeholder without an argument, or any other "%", is kept as
// it is. A plural entry uses the variant of the category that the bundle
// language's ICU plural rules give for the first whole-number argument
// ("other" without one), falling back to "other", then to the source.
// When the locale's language is written right to left, each inserted value
// is wrapped in the Unicode isolates U+2068 and U+2069 so that it keeps its
// place among the words around it; in a language written left to right, so
// is an inserted text whose first strong character is written right to left.
std::string localizedFormat(std::string_view sourceFormat, std::initializer_list<FormatArgument> arguments);

// The variant of the plural entry `key` in the interface language's table
// that ICU's rules pick for the decimal number `decimal` as it is shown:
// ASCII digits, with "." before fraction digits that are shown ("1", "1.5",
// "0.25"), so English picks "one" for "1" and "other" for "1.5". None when
// the table has no plural entry under `key`.
std::optional<std::string> pluralVariantForDecimal(std::string_view key, std::string_view decimal);

// A name a person gave (a habit's, a goal's, a step's…) as every place that
// shows it on its own draws it: in the direction of its own first strong
// character, whatever the direction of the window or line around it, so
// "Yoga يوغا 10" reads alike on every screen and in its editor. Where that
// direction is not the interface language's (a Latin name in Hebrew, an
// Arabic one in English), the name comes wrapped in the isolates U+2068 …
// U+2069; otherwise as it is. A name without a letter reads left to right.
// For showing only: what is stored or edited is the name itself.
std::string displayedName(std::string_view name);

// `localized` in a given bundle rather than the interface language's.
std::string localized(std::string_view source, const LanguageBundle& bundle);
// `localizedFormat` in a given bundle, writing numbers for the ICU locale
// `localeIdentifier`.
std::string localizedFormat(std::string_view sourceFormat, std::initializer_list<FormatArgument> arguments,
                            const LanguageBundle& bundle, const std::string& localeIdentifier);

}  // namespace quelto

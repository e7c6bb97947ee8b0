#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "domain/language_bundle.h"

namespace quelto {

// Settings keys of the interface language.
inline constexpr std::string_view kAppLanguageKey = "appLanguage";
inline constexpr std::string_view kAppLanguageSystemMirrorKey = "appLanguageSystemMirror";
inline constexpr std::string_view kAppleLanguagesKey = "AppleLanguages";

// The 40 interface languages in the order handed to language matching.
// A code is supported only when it equals one of these exactly.
inline constexpr std::array<std::string_view, 40> kSupportedLanguageCodes = {
    "en", "ru", "ar", "de", "fr", "es", "it", "pt-BR", "pt-PT", "nl", "sv", "da", "nb", "fi",
    "pl", "cs", "sk", "hu", "ro", "bg", "hr", "el", "tr", "uk", "he", "hi", "th", "vi",
    "id", "ms", "ja", "ko", "zh-Hans", "zh-Hant", "ca", "kk", "uz", "az", "be", "fil"};

// The supported codes, in table order.
const std::array<std::string_view, 40>& supportedLanguageCodes();
// Whether `code` is one of the supported codes (case-sensitive).
bool isSupportedLanguage(std::string_view code);
// The languages of the service's web pages: "ru", "en", "de", "fr", "ar".
const std::set<std::string, std::less<>>& siteLanguageCodes();

// The language the user chose: "appLanguage" of the group's shared settings
// (the standard settings when those are unavailable), else of the standard
// settings; none when absent or not a supported code.
std::optional<std::string> chosenLanguage();

// The best supported language for the preferred languages ("AppleLanguages"
// of the standard settings, else the system's list); "en" when none matches.
// Cached for the last preferred list.
std::string systemLanguage();

// The interface language: `chosenLanguage`, else `systemLanguage`.
std::string interfaceLanguage();

// Maps a system language code to a supported one: a supported code as it is,
// else the best match among the supported codes when it has the same base
// language ("en-GB" gives "en"); none otherwise.
std::optional<std::string> matchSupportedLanguage(std::string_view code);

// The first of the system's preferred languages that maps to a supported code.
std::optional<std::string> preferredSupportedLanguage();

// Whether the locale (an ICU identifier) speaks the language `code`: same
// base language, and for a code with a script or region ("zh-Hant", "pt-BR")
// the same fully expanded language, script and region.
bool languageMatchesLocale(std::string_view code, std::string_view localeIdentifier);

// The ICU identifier of a locale for an interface language and an optional
// region: ("ru", "DE") gives "ru_DE", ("pt-BR", "DE") "pt_BR",
// ("ar", "EG") "ar_EG@numbers=latn", ("en", none) "en".
std::string composeLocale(std::string_view code, std::optional<std::string_view> region);

// The locale (ICU identifier) with the hour cycle of the system's current
// locale; unchanged when the two already agree.
std::string applySystemHourCycle(std::string_view localeIdentifier);

// At start-up, before `reloadLanguageBundle`: adopts a per-application
// language set in the system settings ("AppleLanguages" of the standard
// settings) once the program has written "appLanguageSystemMirror" itself.
void adoptSystemAppLanguage();

// Stores the user's choice (none, or an unsupported code, clears it) in both
// settings stores, mirrors it in "AppleLanguages" and
// "appLanguageSystemMirror". The new language's bundle is loaded before
// "appLanguage" is written, so whoever observes that key reads new texts.
void setAppLanguage(std::optional<std::string_view> code);

// Loads the interface language's bundle as the current one; the main bundle
// when its folder is missing.
void reloadLanguageBundle();

// The bundle every text is looked up in. The main bundle until
// `reloadLanguageBundle` has run. Never null.
std::shared_ptr<const LanguageBundle> currentLanguageBundle();

// Makes `bundle` the one every text is looked up in, as it is; null puts
// back the state before the first load (the main bundle). For whoever lent
// the language out for a while and returns it: `currentLanguageBundle()`
// taken before, handed back after.
void restoreLanguageBundle(std::shared_ptr<const LanguageBundle> bundle);

// The bundle of one language, not made current; the main bundle when the
// code is unsupported or its folder is missing. Never null.
std::shared_ptr<const LanguageBundle> languageBundle(std::string_view code);

// The language's name in its own language, first letter upper-cased:
// "ru" gives "Русский", "de" "Deutsch". The code itself when ICU has no name.
std::string languageDisplayName(std::string_view code);

}  // namespace quelto

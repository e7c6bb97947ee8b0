/*
 * Works out which language the interface speaks, which ICU locale its numbers and dates follow,
 * and which text bundle is current. A stored, supported choice comes first; otherwise ICU matches
 * the preferred languages against the supported codes. The resulting language is combined with the
 * system locale's region, calendar and hour cycle to form the formatting locale, and it also
 * selects the bundle to load. Locale facts, the system language and finished locales are cached
 * behind mutexes, and the current bundle sits in one guarded slot. At start-up an outside language
 * change has to be adopted before the bundle is reloaded, because reloading reads the stored
 * choice.
 */
#include "domain/interface_language.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

#include <unicode/calendar.h>
#include <unicode/dtptngen.h>
#include <unicode/localebuilder.h>
#include <unicode/localematcher.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "domain/icu_text.h"
#include "domain/language_direction.h"
#include "domain/language_environment.h"
#include "domain/localization.h"
#include "domain/system_locale.h"

namespace quelto {

namespace {

// A language code or BCP 47 tag as ICU reads it; ICU's own identifier form
// ("de_AT") when it is not a well-formed tag.
icu::Locale parseLanguage(std::string_view code) {
  UErrorCode status = U_ZERO_ERROR;
  const std::string text(code);
  icu::Locale locale = icu::Locale::forLanguageTag(text, status);
  if (U_SUCCESS(status) && !locale.isBogus()) return locale;
  return icu::Locale(text.c_str());
}

// The value of one locale keyword, or an empty string when the locale lacks it or ICU reports an
// error; `computeFacts` takes empty as "not stated" and works the hour cycle out itself.
std::string keyword(const icu::Locale& locale, const char* name) {
  UErrorCode status = U_ZERO_ERROR;
  std::string value;
  icu::StringByteSink<std::string> sink(&value);
  locale.getKeywordValue(name, sink, status);
  return U_SUCCESS(status) ? value : std::string();
}

// Rebuilds the locale from three subtags, which drops variants and keywords. Errors gather in
// `status`, so the caller can test it once after several calls.
icu::Locale languageOnly(const icu::Locale& locale, UErrorCode& status) {
  return icu::LocaleBuilder()
      .setLanguage(locale.getLanguage())
      .setScript(locale.getScript())
      .setRegion(locale.getCountry())
      .build(status);
}

// These names are the values of ICU's "hours" keyword, so a computed cycle can be compared with a
// stated one and written back by `applyHourCycleOf`.
const char* hourCycleName(UDateFormatHourCycle cycle) {
  switch (cycle) {
    case UDAT_HOUR_CYCLE_11: return "h11";
    case UDAT_HOUR_CYCLE_12: return "h12";
    case UDAT_HOUR_CYCLE_23: return "h23";
    case UDAT_HOUR_CYCLE_24: return "h24";
  }
  return "h23";
}

// What `appLocale` needs to know of a locale, remembered per identifier:
// building ICU calendars and pattern generators on every text lookup would
// be slow.
struct LocaleFacts {
  std::string name;  // ICU's canonical identifier
  // Empty when the identifier names no region; `computeAppLocale` then adds none.
  std::string region;
  // "h11", "h12", "h23" or "h24"; empty only for the POSIX default locale, which imposes no hour
  // cycle on others.
  std::string hourCycle;
  bool gregorian = true;
};

LocaleFacts computeFacts(const std::string& identifier) {
  // The empty name matches no language in `languageMatchesLocale`, so under the POSIX default
  // `computeAppLocale` composes a locale from the language instead of reusing the system's.
  if (isPosixDefaultLocale(identifier)) return LocaleFacts{"", "", "", true};
  const icu::Locale parsed(identifier.c_str());
  // ICU's services must not be handed a locale it could not read.
  const icu::Locale locale = parsed.isBogus() ? icu::Locale::getRoot() : parsed;
  LocaleFacts facts;
  facts.name = locale.getName();
  facts.region = locale.getCountry();
  facts.hourCycle = keyword(locale, "hours");
  // An explicit "hours" keyword wins; the costly pattern generator is built only without one. A
  // failure at either ICU call ends in "h23".
  if (facts.hourCycle.empty()) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    const UDateFormatHourCycle cycle =
        U_SUCCESS(status) && generator ? generator->getDefaultHourCycle(status) : UDAT_HOUR_CYCLE_23;
    facts.hourCycle = U_SUCCESS(status) ? hourCycleName(cycle) : "h23";
  }
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(locale, status));
  // A failure counts as not Gregorian, so a chosen language then gets a composed locale rather
  // than the system's own.
  facts.gregorian = U_SUCCESS(status) && calendar && std::string_view(calendar->getType()) == "gregorian";
  return facts;
}

// Computes outside the lock, so a slow ICU call for one identifier does not hold up lookups of
// others. Two threads may compute the same facts; `emplace` keeps the first entry and both get a
// copy of it.
LocaleFacts localeFacts(const std::string& identifier) {
  static std::mutex mutex;
  static std::map<std::string, LocaleFacts> cache;
  {
    std::lock_guard lock(mutex);
    if (const auto it = cache.find(identifier); it != cache.end()) return it->second;
  }
  LocaleFacts facts = computeFacts(identifier);
  std::lock_guard lock(mutex);
  return cache.emplace(identifier, std::move(facts)).first->second;
}

// The supported locale that ICU's matcher picks for a list of preferred
// languages; none when nothing is close enough.
std::optional<std::string> bestSupportedMatch(const std::vector<std::string>& preferred) {
  // Built once and kept for the life of the program. A failed build is remembered as null, after
  // which nothing matches and callers use their own fallbacks.
  static const icu::LocaleMatcher* matcher = [] {
    std::vector<icu::Locale> supported;
    // The order must stay that of `kSupportedLanguageCodes`: the index the matcher returns is used
    // below to look up the code in that table.
    for (std::string_view code : kSupportedLanguageCodes) supported.push_back(parseLanguage(code));
    UErrorCode status = U_ZERO_ERROR;
    // Without `setNoDefaultLocale` the matcher would answer with a default locale even when
    // nothing is close, and "no match" could not be told from a real one.
    auto* built = new icu::LocaleMatcher(icu::LocaleMatcher::Builder()
                                             .setSupportedLocales(supported.begin(), supported.end())
                                             .setNoDefaultLocale()
                                             .build(status));
    if (U_FAILURE(status)) {
      delete built;
      return static_cast<icu::LocaleMatcher*>(nullptr);
    }
    return built;
  }();
  if (matcher == nullptr || preferred.empty()) return std::nullopt;
  std::vector<icu::Locale> desired;
  for (const auto& code : preferred) desired.push_back(parseLanguage(code));
  // The range only refers to `desired`, which therefore has to outlive the matching call. Its
  // order is the order of preference.
  icu::Locale::RangeIterator<std::vector<icu::Locale>::const_iterator> range(desired.begin(), desired.end());
  UErrorCode status = U_ZERO_ERROR;
  const auto result = matcher->getBestMatchResult(range, status);
  const int32_t index = result.getSupportedIndex();
  if (U_FAILURE(status) || index < 0 || index >= static_cast<int32_t>(kSupportedLanguageCodes.size())) {
    return std::nullopt;
  }
  return std::string(kSupportedLanguageCodes[static_cast<std::size_t>(index)]);
}

StringSettingsStore& choiceStore(const LanguageEnvironment& environment) {
  return environment.groupSettings ? *environment.groupSettings : *environment.standardSettings;
}

// Writes "appLanguage" alike in both stores (the standard store twice when
// the group's is unavailable, which is harmless).
void storeChoice(const LanguageEnvironment& environment, const std::optional<std::string>& code) {
  for (StringSettingsStore* store : {&choiceStore(environment), environment.standardSettings.get()}) {
    if (code) {
      store->setString(kAppLanguageKey, *code);
    } else {
      store->remove(kAppLanguageKey);
    }
  }
}

// The standard store is asked only when the first store has no value at all. An unsupported code
// in the first store gives none, without trying the second.
std::optional<std::string> chosenLanguageIn(const LanguageEnvironment& environment) {
  std::optional<std::string> value = choiceStore(environment).string(kAppLanguageKey);
  if (!value) value = environment.standardSettings->string(kAppLanguageKey);
  if (value && isSupportedLanguage(*value)) return value;
  return std::nullopt;
}

// The preferred list is read on every call and compared with the cached one, so a changed list is
// matched anew. A stored but empty list counts as present: it does not fall back to the system's
// list and ends in "en".
std::string systemLanguageIn(const LanguageEnvironment& environment) {
  static std::mutex mutex;
  static std::optional<std::pair<std::vector<std::string>, std::string>> cache;
  std::vector<std::string> preferred = environment.standardSettings->stringList(kAppleLanguagesKey)
                                           .value_or(environment.systemLocale->preferredLanguages());
  std::lock_guard lock(mutex);
  if (cache && cache->first == preferred) return cache->second;
  const std::string result = bestSupportedMatch(preferred).value_or("en");
  cache.emplace(std::move(preferred), result);
  return result;
}

// Imposes the system's hour cycle on a locale whose own differs: "en_US" (h12) under an h23 system
// becomes "en_US@hours=h23". If ICU rejects the keyword, the locale keeps its own cycle.
std::string applyHourCycleOf(std::string_view localeIdentifier, const LocaleFacts& current) {
  const LocaleFacts facts = localeFacts(std::string(localeIdentifier));
  // A system locale without an hour cycle of its own imposes none.
  if (current.hourCycle.empty() || facts.hourCycle == current.hourCycle) return facts.name;
  icu::Locale locale(facts.name.c_str());
  UErrorCode status = U_ZERO_ERROR;
  locale.setKeywordValue("hours", current.hourCycle.c_str(), status);
  return U_SUCCESS(status) ? std::string(locale.getName()) : facts.name;
}

// The region ICU's likely subtags give a language ("ru" → "RU"); none when
// it knows none.
std::optional<std::string> likelyRegion(std::string_view language) {
  icu::Locale locale = parseLanguage(language);
  UErrorCode status = U_ZERO_ERROR;
  locale.addLikelySubtags(status);
  if (U_FAILURE(status) || locale.isBogus() || *locale.getCountry() == '\0') return std::nullopt;
  return std::string(locale.getCountry());
}

// Guards `bundleSlot`; hold it for every access to the slot, reads included.
std::mutex& bundleMutex() {
  static std::mutex mutex;
  return mutex;
}

// Null until a bundle is first installed, and again after a null is restored;
// `currentLanguageBundle` then fills it with the main bundle.
std::shared_ptr<const LanguageBundle>& bundleSlot() {
  static std::shared_ptr<const LanguageBundle> bundle;
  return bundle;
}

// Swaps only the pointer. Callers that took the former bundle earlier share its ownership and can
// go on reading it.
void replaceBundle(std::shared_ptr<const LanguageBundle> bundle) {
  std::lock_guard lock(bundleMutex());
  bundleSlot() = std::move(bundle);
}

}  // namespace

const std::array<std::string_view, 40>& supportedLanguageCodes() { return kSupportedLanguageCodes; }

bool isSupportedLanguage(std::string_view code) {
  return std::find(kSupportedLanguageCodes.begin(), kSupportedLanguageCodes.end(), code) !=
         kSupportedLanguageCodes.end();
}

const std::set<std::string, std::less<>>& siteLanguageCodes() {
  static const std::set<std::string, std::less<>> codes = {"ru", "en", "de", "fr", "ar"};
  return codes;
}

std::optional<std::string> chosenLanguage() { return chosenLanguageIn(languageEnvironment()); }

std::string systemLanguage() { return systemLanguageIn(languageEnvironment()); }

std::string interfaceLanguage() {
  // One copy of the environment serves both lookups, so the choice and its fallback come from the
  // same stores.
  const LanguageEnvironment environment = languageEnvironment();
  if (auto chosen = chosenLanguageIn(environment)) return *chosen;
  return systemLanguageIn(environment);
}

std::optional<std::string> matchSupportedLanguage(std::string_view code) {
  if (isSupportedLanguage(code)) return std::string(code);
  const auto match = bestSupportedMatch({std::string(code)});
  if (!match) return std::nullopt;
  // The locales must outlive the views of their language parts.
  const icu::Locale codeLocale = parseLanguage(code);
  const icu::Locale matchLocale = parseLanguage(*match);
  // ICU may find a different language close enough. Such a match is refused here, whereas
  // `systemLanguageIn` accepts it.
  if (std::string_view(codeLocale.getLanguage()) == matchLocale.getLanguage()) return match;
  return std::nullopt;
}

// Asks only the system's own list, not the stored "AppleLanguages", and skips entries that map to
// no supported language.
std::optional<std::string> preferredSupportedLanguage() {
  for (const auto& code : languageEnvironment().systemLocale->preferredLanguages()) {
    if (auto match = matchSupportedLanguage(code)) return match;
  }
  return std::nullopt;
}

bool languageMatchesLocale(std::string_view code, std::string_view localeIdentifier) {
  const icu::Locale language = parseLanguage(code);
  const std::string_view base = language.getLanguage();
  // Without this test an empty base would equal the empty language of a root locale.
  if (base.empty()) return false;
  const icu::Locale locale(std::string(localeIdentifier).c_str());
  if (base != std::string_view(locale.getLanguage())) return false;
  // A bare code fits every region: "ru" matches "ru_DE". Codes with a script or region are
  // compared after expansion: "zh-Hant" matches "zh_TW", as both become zh_Hant_TW, but "pt-BR"
  // does not match "pt_PT".
  if (code.find('-') == std::string_view::npos) return true;
  // Only language, script and region take part, not variants or keywords.
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale a = languageOnly(language, status);
  icu::Locale b = languageOnly(locale, status);
  a.addLikelySubtags(status);
  b.addLikelySubtags(status);
  return U_SUCCESS(status) && std::string_view(a.getName()) == std::string_view(b.getName());
}

std::string composeLocale(std::string_view code, std::optional<std::string_view> region) {
  std::vector<std::string_view> parts;
  // Splits at the dashes and drops empty parts: "zh-Hans" gives "zh" and "Hans". With no dash
  // left, `dash` is the length of the code, so `begin` passes the end and the loop stops.
  for (std::size_t begin = 0; begin <= code.size();) {
    const std::size_t dash = std::min(code.find('-', begin), code.size());
    if (dash > begin) parts.push_back(code.substr(begin, dash - begin));
    begin = dash + 1;
  }
  if (parts.empty()) return std::string();
  std::string identifier(parts.front());
  bool hasRegion = false;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    // ICU writes scripts with "_" too; a script is four letters.
    identifier += '_';
    identifier += parts[i];
    // "BR" in "pt-BR" counts as a region, so the region passed in is ignored; "Hans" does not, so
    // "zh-Hans" with "DE" gives "zh_Hans_DE".
    if (parts[i].size() != 4) hasRegion = true;
  }
  if (!hasRegion && region && !region->empty()) {
    // A region may change the script ICU reads into the language (Azerbaijani
    // in Russia is written in Cyrillic): the interface language's own
    // script is named then, so dates read in the script of its texts.
    const bool scriptNamed = parts.size() > 1;
    const std::string ownScript = likelyScript(code);
    // For "az" with "RU" the region would switch Latin to Cyrillic, so the result is "az_Latn_RU";
    // for "ru" with "DE" the script stays the same and "ru_DE" is enough.
    if (!scriptNamed && !ownScript.empty() &&
        likelyScript(std::string(parts.front()) + "-" + std::string(*region)) != ownScript) {
      identifier += '_';
      identifier += ownScript;
    }
    identifier += '_';
    identifier += *region;
  }
  // Makes ICU write Arabic dates and numbers with the digits 0 to 9, whatever the region's
  // default.
  if (parts.front() == "ar") identifier += "@numbers=latn";
  return icu::Locale(identifier.c_str()).getName();
}

std::string applySystemHourCycle(std::string_view localeIdentifier) {
  const LocaleFacts current = localeFacts(languageEnvironment().systemLocale->currentLocaleIdentifier());
  return applyHourCycleOf(localeIdentifier, current);
}

namespace {

std::string computeAppLocale(const std::string& identifier, const std::optional<std::string>& chosen,
                             const std::string& system) {
  const LocaleFacts current = localeFacts(identifier);
  const bool posixDefault = isPosixDefaultLocale(identifier);
  // Under "C" the language's own likely region decides (Russian → RU, so
  // weeks start on Monday), not the American English ICU reads into it.
  const auto regionFor = [&](std::string_view language) -> std::optional<std::string> {
    if (posixDefault) return likelyRegion(language);
    if (current.region.empty()) return std::nullopt;
    return current.region;
  };
  if (chosen) {
    // The system's locale is reused with all its settings when it already speaks the chosen
    // language: "de" under "de_AT" gives "de_AT". Arabic is always composed, to get its Latin
    // digits, and so is a locale with another calendar, whose calendar keyword is thereby dropped.
    if (*chosen != "ar" && languageMatchesLocale(*chosen, current.name) && current.gregorian) return current.name;
    return applyHourCycleOf(composeLocale(*chosen, regionFor(*chosen)), current);
  }
  // Without a choice a matching system locale is kept as it is, even for Arabic or another
  // calendar.
  if (languageMatchesLocale(system, current.name)) return current.name;
  return applyHourCycleOf(composeLocale(system, regionFor(system)), current);
}

}  // namespace

std::string appLocale() {
  const LanguageEnvironment environment = languageEnvironment();
  const std::string identifier = environment.systemLocale->currentLocaleIdentifier();
  const std::optional<std::string> chosen = chosenLanguageIn(environment);
  const std::string language = chosen ? *chosen : systemLanguageIn(environment);
  // Every formatted number and date asks: the answer is kept per system
  // locale and language, as parsing them with ICU takes microseconds.
  static std::mutex mutex;
  static std::map<std::tuple<std::string, std::string, bool>, std::string> answers;
  // The flag is needed because the same language can give two answers: under "ar_EG" a chosen "ar"
  // gives "ar_EG@numbers=latn", an unchosen one plain "ar_EG".
  auto key = std::make_tuple(identifier, language, chosen.has_value());
  {
    std::lock_guard lock(mutex);
    if (const auto found = answers.find(key); found != answers.end()) return found->second;
  }
  std::string answer = computeAppLocale(identifier, chosen, language);
  std::lock_guard lock(mutex);
  return answers.emplace(std::move(key), std::move(answer)).first->second;
}

// The mirror holds the language this program last recorded, so a first "AppleLanguages" entry that
// maps to something else was set from outside. With mirror "de" and first entry "fr-FR", the
// choice and the mirror both become "fr".
void adoptSystemAppLanguage() {
  const LanguageEnvironment environment = languageEnvironment();
  std::optional<std::string> system;
  if (const auto list = environment.standardSettings->stringList(kAppleLanguagesKey); list && !list->empty()) {
    system = matchSupportedLanguage(list->front());
  }
  const auto mirror = environment.standardSettings->string(kAppLanguageSystemMirrorKey);
  if (!mirror) return;
  // An empty mirror stands for "no language set", the same as a missing list or an unsupported
  // first entry. If the mirror was "de" and the list is gone, the choice is cleared.
  if (system.value_or("") == *mirror) return;
  storeChoice(environment, system);
  // Written after the choice: if the program stops in between, the difference remains and the next
  // start adopts the language again.
  environment.standardSettings->setString(kAppLanguageSystemMirrorKey, system.value_or(""));
}

void setAppLanguage(std::optional<std::string_view> code) {
  std::optional<std::string> choice;
  if (code && isSupportedLanguage(*code)) choice = std::string(*code);
  const LanguageEnvironment environment = languageEnvironment();
  if (choice) {
    // List and mirror are written with the same code, so the next `adoptSystemAppLanguage` sees no
    // outside change.
    environment.standardSettings->setStringList(kAppleLanguagesKey, {*choice});
    environment.standardSettings->setString(kAppLanguageSystemMirrorKey, *choice);
  } else {
    // Has to go before `systemLanguageIn` is asked below, which would otherwise read the old
    // choice back as the system's preference.
    environment.standardSettings->remove(kAppleLanguagesKey);
    environment.standardSettings->setString(kAppLanguageSystemMirrorKey, "");
  }
  // The new texts are in place before "appLanguage" is written: whoever
  // listens to that key rebuilds with them.
  const std::string next = choice ? *choice : systemLanguageIn(environment);
  auto bundle = LanguageBundle::load(next);
  replaceBundle(bundle ? std::move(bundle) : LanguageBundle::mainBundle());
  storeChoice(environment, choice);
}

void reloadLanguageBundle() {
  auto bundle = LanguageBundle::load(interfaceLanguage());
  replaceBundle(bundle ? std::move(bundle) : LanguageBundle::mainBundle());
}

std::shared_ptr<const LanguageBundle> currentLanguageBundle() {
  {
    std::lock_guard lock(bundleMutex());
    if (bundleSlot()) return bundleSlot();
  }
  // Read the files outside the lock; a concurrent first use may load twice.
  auto main = LanguageBundle::mainBundle();
  std::lock_guard lock(bundleMutex());
  // Checked again because another thread may have installed a bundle during the load; the main
  // bundle must not replace it.
  if (!bundleSlot()) bundleSlot() = std::move(main);
  return bundleSlot();
}

void restoreLanguageBundle(std::shared_ptr<const LanguageBundle> bundle) { replaceBundle(std::move(bundle)); }

std::shared_ptr<const LanguageBundle> languageBundle(std::string_view code) {
  if (isSupportedLanguage(code)) {
    if (auto bundle = LanguageBundle::load(code)) return bundle;
  }
  return LanguageBundle::mainBundle();
}

std::string languageDisplayName(std::string_view code) {
  // The same locale is both the language to name and the language to name it in.
  const icu::Locale locale = parseLanguage(code);
  icu::UnicodeString name;
  locale.getDisplayName(locale, name);
  if (name.isEmpty()) locale.getDisplayLanguage(locale, name);
  // Tested before the upper-casing, which needs a first code point to work on.
  if (name.isEmpty()) return std::string(code);
  return toUtf8(withFirstUpperCased(name, locale));
}

}  // namespace quelto

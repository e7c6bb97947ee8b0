/*
 * Checks how the interface language and the app's locale are settled from a stored choice, the
 * list of preferred languages and the current system locale. A supported stored choice comes
 * first, then the first preferred language with a match, then English; the locale is then kept or
 * composed around that language. A second group of tests sets real environment variables and reads
 * the system locale from them. Language settings are shared by the whole process, so tests lend
 * their own through scoped objects or install the default environment again at the end.
 */
#include "domain/interface_language.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "domain/calendar_settings.h"
#include "domain/language_environment.h"
#include "domain/localization.h"
#include "domain/system_locale.h"
#include "support/language_test_environment.h"

namespace quelto {
namespace {

// The current locale is kept when it already speaks the language, as de_AT does for "de", unless
// it has another calendar or lacks Latin digits for Arabic. Otherwise the language is joined to
// the current region, so "ru" under en_US gives ru_US. C and POSIX name no region and take the
// language's likely one, while a plain "fr" leaves "de" without a region.
TEST(InterfaceLanguageTest, AppLocaleFollowsChoiceAndSystemLocale) {
  const struct {
    const char* name;
    const char* current;
    std::vector<std::string> preferred;
    std::optional<std::string> chosen;
    // For "az" a script is written out where the region alone would suggest another one:
    // Azerbaijani in Russia would be read as Cyrillic, hence az_Latn_RU, while az_DE needs none.
    const char* expected;
  } kCases[] = {
      {"chosen language spoken by the current locale", "de_AT", {"en"}, "de", "de_AT"},
      {"non-Gregorian current locale is rebuilt", "de_DE@calendar=buddhist", {"en"}, "de", "de_DE"},
      {"Arabic is always composed with Latin digits", "ar_SA", {"ar"}, "ar", "ar_SA@numbers=latn"},
      {"Arabic from another language's locale", "en_EG", {"en"}, "ar", "ar_EG@numbers=latn"},
      {"chosen language with the system's 12-hour clock", "en_US", {"en"}, "ru", "ru_US"},
      {"chosen language with the system's 24-hour clock", "en_GB", {"en"}, "ru", "ru_GB"},
      {"hour cycle set by the user is carried over", "de_DE@hours=h12", {"de"}, "ru", "ru_DE@hours=h12"},
      {"region of the code wins", "de_DE", {"de"}, "pt-BR", "pt_BR"},
      {"script and current region", "en_US", {"en"}, "zh-Hant", "zh_Hant_US"},
      {"script that differs from the locale's", "zh_CN", {"zh-Hans"}, "zh-Hant", "zh_Hant_CN"},
      {"a region that would change the language's script", "ru_RU", {"ru"}, "az", "az_Latn_RU"},
      {"a region of the language's own script", "de_DE", {"de"}, "az", "az_DE"},
      {"no region", "fr", {"en"}, "de", "de"},
      {"C takes the chosen language's likely region", "C", {"en"}, "ru", "ru_RU"},
      {"C with a codeset", "C.UTF-8", {"en"}, "ru", "ru_RU"},
      {"POSIX and the system language", "POSIX", {"de"}, std::nullopt, "de_DE"},
      {"C and English", "C", {"en"}, std::nullopt, "en_US"},
      {"system language spoken by the current locale", "en_GB", {"en-GB"}, std::nullopt, "en_GB"},
      {"system language Portuguese of Portugal", "pt_PT", {"pt-PT"}, std::nullopt, "pt_PT"},
      {"no matching system language gives English", "sw_KE", {"sw-KE"}, std::nullopt, "en_KE"},
      {"unsupported stored choice is ignored", "ru_RU", {"ru"}, "pt", "ru_RU"},
      {"a language name is not a choice", "ru_RU", {"ru"}, "Deutsch", "ru_RU"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Built anew for each row, so a choice stored by one row cannot reach the next.
    test::ScopedLanguageEnvironment environment(c.current, c.preferred);
    // Written straight to the store because setAppLanguage clears a name such as "Français"; the
    // rows with "pt" and "Deutsch" need an unusable value to be found there.
    if (c.chosen) environment.group()->setString(kAppLanguageKey, *c.chosen);
    EXPECT_EQ(appLocale(), c.expected);
  }
}

// The list is walked in order and an unsupported entry is passed over: {"sw", "fr-CA", "de"} gives
// "fr", not "de". Chinese is matched by script, which a region implies: TW leads to zh-Hant and CN
// to zh-Hans.
TEST(InterfaceLanguageTest, SystemLanguageMatchesPreferredLanguages) {
  const struct {
    const char* name;
    std::vector<std::string> preferred;
    const char* expected;
  } kCases[] = {
      {"exact code", {"de"}, "de"},
      {"regional variant", {"en-GB"}, "en"},
      {"first preferred that is supported", {"sw", "fr-CA", "de"}, "fr"},
      {"traditional Chinese by region", {"zh-TW"}, "zh-Hant"},
      {"simplified Chinese by region", {"zh-CN"}, "zh-Hans"},
      {"Portuguese of Portugal", {"pt-PT"}, "pt-PT"},
      {"nothing supported", {"sw", "xx"}, "en"},
      {"empty list", {}, "en"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The current locale stays at en_US for all rows, so differences come from the list alone.
    test::ScopedLanguageEnvironment environment("en_US", c.preferred);
    EXPECT_EQ(systemLanguage(), c.expected);
  }
}

TEST(InterfaceLanguageTest, StoredAppleLanguagesOverrideTheSystemList) {
  test::ScopedLanguageEnvironment environment("en_US", {"en-US"});
  EXPECT_EQ(systemLanguage(), "en");
  // The stored list has to take effect on the next call, without a new environment being set up.
  environment.standard().setStringList(kAppleLanguagesKey, {"uk-UA"});
  EXPECT_EQ(systemLanguage(), "uk");
}

// Having no match is reported as no value rather than as English. The fallback to "en" belongs to
// systemLanguage, which gives "en" for a list of "sw" and "xx".
TEST(InterfaceLanguageTest, MatchSupportedLanguageKeepsTheBaseLanguage) {
  const struct {
    const char* name;
    const char* code;
    std::optional<std::string> expected;
  } kCases[] = {
      {"supported as it is", "pt-BR", "pt-BR"},
      {"script code", "zh-Hans", "zh-Hans"},
      {"region of a supported language", "en-GB", "en"},
      {"German of Switzerland", "de-CH", "de"},
      {"unknown language", "xx", std::nullopt},
      {"unsupported language", "sw", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(matchSupportedLanguage(c.code), c.expected);
  }
}

TEST(InterfaceLanguageTest, PreferredSupportedLanguageSkipsUnmatched) {
  test::ScopedLanguageEnvironment environment("en_US", {"sw", "xx", "nl-BE", "de"});
  EXPECT_EQ(preferredSupportedLanguage(), "nl");
  // This second environment is laid over the first and is destroyed before it, in the reverse
  // order of construction.
  test::ScopedLanguageEnvironment none("en_US", {"sw"});
  EXPECT_EQ(preferredSupportedLanguage(), std::nullopt);
}

// The base language alone does not decide: "pt-BR" fits pt_BR but not pt_PT. zh_TW carries no
// script, so its region has to supply the traditional one before it can match "zh-Hant".
TEST(InterfaceLanguageTest, LanguageMatchesLocale) {
  const struct {
    const char* name;
    const char* code;
    const char* locale;
    bool expected;
  } kCases[] = {
      {"same language", "de", "de_AT", true},
      {"other language", "de", "fr_FR", false},
      {"no base language", "", "en_US", false},
      {"traditional Chinese in Taiwan", "zh-Hant", "zh_TW", true},
      {"traditional Chinese against simplified", "zh-Hant", "zh_CN", false},
      {"Brazilian Portuguese in Brazil", "pt-BR", "pt_BR", true},
      {"Brazilian Portuguese in Portugal", "pt-BR", "pt_PT", false},
      {"keywords take no part", "pt-BR", "pt_BR@calendar=buddhist", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(languageMatchesLocale(c.code, c.locale), c.expected);
  }
}

// A region within the code beats the one passed in, so "pt-BR" with DE gives pt_BR. An empty
// region counts as none, so "en" gets no trailing underscore.
TEST(InterfaceLanguageTest, ComposeLocale) {
  const struct {
    const char* name;
    const char* code;
    std::optional<std::string_view> region;
    const char* expected;
  } kCases[] = {
      {"language and region", "ru", "DE", "ru_DE"},
      {"script and region", "zh-Hans", "US", "zh_Hans_US"},
      {"own region wins", "pt-BR", "DE", "pt_BR"},
      {"Arabic", "ar", "EG", "ar_EG@numbers=latn"},
      {"no region", "en", std::nullopt, "en"},
      {"empty region", "en", "", "en"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(composeLocale(c.code, c.region), c.expected);
  }
}

// One call has to leave four values in step: the choice in the group and in the standard store,
// the Apple language list, and the mirror that adoptSystemAppLanguage relies on.
TEST(InterfaceLanguageTest, SetAppLanguageWritesBothStoresAndMirrors) {
  test::ScopedLanguageEnvironment environment("en_US", {"en"});
  setAppLanguage("fr");
  EXPECT_EQ(environment.group()->string(kAppLanguageKey), "fr");
  EXPECT_EQ(environment.standard().string(kAppLanguageKey), "fr");
  EXPECT_EQ(environment.standard().stringList(kAppleLanguagesKey), std::vector<std::string>{"fr"});
  EXPECT_EQ(environment.standard().string(kAppLanguageSystemMirrorKey), "fr");
  EXPECT_EQ(chosenLanguage(), "fr");

  // A display name is not a code, so it acts like clearing the choice.
  setAppLanguage("Français");
  EXPECT_EQ(environment.group()->string(kAppLanguageKey), std::nullopt);
  EXPECT_EQ(environment.standard().string(kAppLanguageKey), std::nullopt);
  EXPECT_EQ(environment.standard().stringList(kAppleLanguagesKey), std::nullopt);
  // The mirror is emptied, not removed: a missing mirror makes adoptSystemAppLanguage leave the
  // choice alone, while an empty one records that no language was set.
  EXPECT_EQ(environment.standard().string(kAppLanguageSystemMirrorKey), "");
  EXPECT_EQ(chosenLanguage(), std::nullopt);
}

TEST(InterfaceLanguageTest, StandardSettingsServeWhenGroupSettingsAreUnavailable) {
  // With the group store switched off, the standard store has to serve both the write and the read
  // back.
  test::ScopedLanguageEnvironment environment("en_US", {"en"}, /*groupSettingsAvailable=*/false);
  setAppLanguage("it");
  EXPECT_EQ(environment.standard().string(kAppLanguageKey), "it");
  EXPECT_EQ(chosenLanguage(), "it");
}

TEST(InterfaceLanguageTest, GroupChoiceWinsOverStandardChoice) {
  test::ScopedLanguageEnvironment environment("en_US", {"en"});
  environment.standard().setString(kAppLanguageKey, "de");
  // The standard value counts while the group store has none, then loses to it once both are set.
  EXPECT_EQ(chosenLanguage(), "de");
  environment.group()->setString(kAppLanguageKey, "fr");
  EXPECT_EQ(chosenLanguage(), "fr");
}

// The mirror holds the language last known to be in the Apple list, so a difference means the list
// was changed elsewhere. With the mirror at "fr" and the list at {"de-AT"}, the choice and the
// mirror both become "de"; with the list gone, the choice is removed. If list and mirror agree,
// the choice stays even where it differs from them, as "it" does here.
TEST(InterfaceLanguageTest, AdoptSystemAppLanguage) {
  const struct {
    const char* name;
    std::optional<std::vector<std::string>> appleLanguages;
    std::optional<std::string> mirror;
    std::optional<std::string> chosenBefore;
    std::optional<std::string> chosenAfter;
    std::optional<std::string> mirrorAfter;
  } kCases[] = {
      {"no mirror: nothing adopted", std::vector<std::string>{"de"}, std::nullopt, "fr", "fr", std::nullopt},
      {"list removed in the system", std::nullopt, "fr", "fr", std::nullopt, ""},
      {"language changed in the system", std::vector<std::string>{"de-AT"}, "fr", "fr", "de", "de"},
      {"unchanged", std::vector<std::string>{"fr"}, "fr", "it", "it", "fr"},
      {"cleared and still clear", std::nullopt, "", std::nullopt, std::nullopt, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    test::ScopedLanguageEnvironment environment("en_US", {"en"});
    // Left unset where the row has no value, since an absent key is itself one of the cases.
    if (c.appleLanguages) environment.standard().setStringList(kAppleLanguagesKey, *c.appleLanguages);
    if (c.mirror) environment.standard().setString(kAppLanguageSystemMirrorKey, *c.mirror);
    if (c.chosenBefore) {
      // Both stores start with the same choice, so the checks below show that they change, or
      // stay, together.
      environment.standard().setString(kAppLanguageKey, *c.chosenBefore);
      environment.group()->setString(kAppLanguageKey, *c.chosenBefore);
    }
    adoptSystemAppLanguage();
    EXPECT_EQ(environment.group()->string(kAppLanguageKey), c.chosenAfter);
    EXPECT_EQ(environment.standard().string(kAppLanguageKey), c.chosenAfter);
    EXPECT_EQ(environment.standard().string(kAppLanguageSystemMirrorKey), c.mirrorAfter);
  }
}

// Russian and Ukrainian write language names in lower case, so the first letter has to be raised,
// and that takes casing beyond ASCII. Arabic has no letter case and passes unchanged.
TEST(InterfaceLanguageTest, LanguageDisplayNameIsCapitalisedInItsOwnLanguage) {
  const struct {
    const char* code;
    const char* expected;
  } kCases[] = {
      {"ru", "Русский"},
      {"de", "Deutsch"},
      {"uk", "Українська"},
      {"pt-BR", "Português (Brasil)"},
      {"ar", "العربية"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(languageDisplayName(c.code), c.expected);
  }
}

TEST(InterfaceLanguageTest, LanguageBundleFallsBackToTheMainBundle) {
  const test::ScopedLprojFolder folder({{"ru.lproj/a.json", "{}"}, {"fr.lproj/a.json", "{\"Да\": \"Oui\"}"}});
  EXPECT_EQ(languageBundle("fr")->languageCode(), "fr");
  // With no de.lproj the main bundle is returned, which is the Russian one here.
  EXPECT_EQ(languageBundle("de")->languageCode(), "ru");
  // A code shaped like a path gets the main bundle too, even though fr.lproj exists.
  EXPECT_EQ(languageBundle("../fr.lproj")->languageCode(), "ru");
  EXPECT_EQ(localized("Да", *languageBundle("fr")), "Oui");
}

// POSIX names have the form language_REGION.codeset@modifier, and the last two parts are cut off.
// C and POSIX stand for no language, and a language part too long for ICU gives no value rather
// than a shortened name.
TEST(EnvironmentSystemLocaleTest, ReadsPosixLocaleNames) {
  const struct {
    const char* name;
    const char* posix;
    std::optional<std::string> expected;
  } kCases[] = {
      {"with codeset and modifier", "de_DE.UTF-8@euro", "de_DE"},
      {"language only", "fr", "fr"},
      {"C locale", "C", std::nullopt},
      {"C with codeset", "C.UTF-8", std::nullopt},
      {"POSIX", "POSIX", std::nullopt},
      {"empty", "", std::nullopt},
      {"path-like text", "../x", std::nullopt},
      {"language part ICU cannot hold", "Luxembourgish_Luxembourg.1252", std::nullopt},
      {"long language part", "aaaaaaaaaaaaaaa", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EnvironmentSystemLocale::icuIdentifierOfPosixName(c.posix), c.expected);
  }
}

// Sets one locale variable (the others unset) and puts all back after.
class ScopedLocaleVariable {
 public:
  // The name has to be one of kNames, because the destructor unsets only those.
  ScopedLocaleVariable(const char* name, const char* value) {
    for (const char* each : kNames) {
      // The value is copied before unsetenv, since the pointer from getenv may not survive a
      // change to the environment.
      if (const char* old = std::getenv(each)) saved_.emplace_back(each, old);
      unsetenv(each);
    }
    setenv(name, value, 1);
  }
  ~ScopedLocaleVariable() {
    // Unsets first: a variable that had no value before is not in saved_, so restoring alone would
    // leave the test's value behind.
    for (const char* each : kNames) unsetenv(each);
    for (const auto& [name, value] : saved_) setenv(name, value.c_str(), 1);
  }
  // A copy would restore the variables a second time, possibly in the middle of another test.
  ScopedLocaleVariable(const ScopedLocaleVariable&) = delete;
  ScopedLocaleVariable& operator=(const ScopedLocaleVariable&) = delete;

 private:
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
  std::vector<std::pair<const char*, std::string>> saved_;
};

// A session without a locale (no LANG: the C locale) that prefers Russian
// keeps the Russian week, which starts on Monday.
TEST(EnvironmentSystemLocaleTest, RussianWithoutASystemLocaleStartsWeeksOnMonday) {
  const ScopedLocaleVariable variable("LANGUAGE", "ru");
  // Has to come after the variable is set, since the system locale is read from the variables.
  installLanguageEnvironment({});
  EXPECT_EQ(appLocale(), "ru_RU");
  EXPECT_EQ(localeFirstWeekday(appLocale()), 1);
  installLanguageEnvironment({});
}

// Values that name no usable locale end as en_US, the same as C. A bad first entry in LANGUAGE
// does not spoil the rest: in "aaaaaaaaaaaaaaa:ru" the second entry still gives ru_RU.
TEST(EnvironmentSystemLocaleTest, OddLocaleVariablesCountAsNoLocale) {
  const struct {
    const char* name;
    const char* variable;
    const char* value;
    const char* expected;
  } kCases[] = {
      {"language part ICU marks unusable", "LANG", "Luxembourgish_Luxembourg.1252", "en_US"},
      {"long language part", "LANG", "aaaaaaaaaaaaaaa", "en_US"},
      {"long language part in LC_MESSAGES", "LC_MESSAGES", "aaaaaaaaaaaaaaa", "en_US"},
      {"long first entry of LANGUAGE", "LANGUAGE", "aaaaaaaaaaaaaaa:ru", "ru_RU"},
      {"empty", "LANG", "", "en_US"},
      {"C", "LANG", "C", "en_US"},
      {"POSIX", "LC_ALL", "POSIX", "en_US"},
      {"only a modifier", "LANG", "@", "en_US"},
      {"non-ASCII", "LANG", "\xd1\x80\xd1\x83_RU", "en_US"},
      {"codeset and modifier", "LANG", "ru_RU.UTF-8@euro", "ru_RU"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const ScopedLocaleVariable variable(c.variable, c.value);
    installLanguageEnvironment({});  // reads the system locale from the variables
    EXPECT_EQ(appLocale(), c.expected);
    // Even where the variables hold nothing usable, the list has to keep at least one language.
    EXPECT_FALSE(languageEnvironment().systemLocale->preferredLanguages().empty());
  }
  // The last row's variable has been put back by now, so this no longer sees the test's value.
  installLanguageEnvironment({});
}

// A test that lends the process another language gives back the very bundle
// it found, not the one the default environment would load, so the next
// test of the same program starts where this one did.
TEST(InterfaceLanguageTest, ALanguageScopeLeavesTheLookupAsItFoundIt) {
  const std::string before = localized("Сегодня");
  // Kept to compare the bundle itself, as another bundle with equal texts would pass the check on
  // texts alone.
  const auto bundle = currentLanguageBundle();
  for (const char* code : {"en", "de"}) {
    SCOPED_TRACE(code);
    {
      const test::ScopedLanguageEnvironment language("en_US", {code});
      setAppLanguage(code);
      // Proves that the scope did change the lookup; without this the checks after it would hold
      // even if nothing had happened. It needs "en" and "de" tables whose word differs from the
      // text found before.
      ASSERT_NE(localized("Сегодня"), before);
    }
    EXPECT_EQ(currentLanguageBundle(), bundle);
    EXPECT_EQ(localized("Сегодня"), before);
  }
}

}  // namespace
}  // namespace quelto

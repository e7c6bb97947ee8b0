/*
 * Checks how texts are looked up and filled in: a Russian source text is the key, the language's
 * table may give a translation or plural forms, and placeholders are then replaced by the
 * arguments. What a table lacks falls back step by step to the source text. Another group covers
 * right-to-left languages, where invisible direction marks around inserted values keep numbers,
 * signs and names in reading order. The fixture supplies its own tables, and tests switch the
 * language with setAppLanguage or pass a bundle and locale to a single call.
 */
#include "domain/localization.h"

#include <gtest/gtest.h>

#include "domain/interface_language.h"
#include "domain/text_context.h"
#include "support/language_test_environment.h"
#include "support/visual_text.h"

namespace quelto {
namespace {

// The last two entries are incomplete: "%lld шагов" has neither "many" nor "other", and "%lld мин"
// has neither "few" nor "many". The fallback test depends on these gaps.
constexpr const char* kRussianTable = R"({
  "%lld раз": {"one": "%lld раз", "few": "%lld раза", "many": "%lld раз", "other": "%lld раза"},
  "%@: %lld дней": {"one": "%1$@: %2$lld день", "few": "%1$@: %2$lld дня", "many": "%1$@: %2$lld дней"},
  "%lld шагов": {"one": "%lld шаг", "few": "%lld шага"},
  "%lld мин": {"one": "%lld минута", "other": "%lld мин."}
})";
constexpr const char* kEnglishTable = R"({
  "Готово": "Done",
  "Готово\u00A6goal reached": "Achieved",
  "%lld раз": {"one": "%lld time", "other": "%lld times"},
  "%@: %lld дней": {"one": "%2$lld day for %1$@", "other": "%2$lld days for %1$@"}
})";

class LocalizationTest : public ::testing::Test {
 protected:
  // Declared before environment_, so the folder is in place when the environment is built and is
  // destroyed after it.
  test::ScopedLprojFolder folder_{{{"ru.lproj/Localizable.json", kRussianTable},
                                   {"en.lproj/Localizable.json", kEnglishTable}}};
  test::ScopedLanguageEnvironment environment_{"ru_RU", {"ru-RU"}};
  // Loads the bundle again once both members exist, so that lookups read the tables above.
  void SetUp() override { reloadLanguageBundle(); }
};

// The last digits choose the form: 2 and 22 take "few", "раза", while 5 takes "many". The table's
// "other" also reads "раза", so a wrong fall to "other" would show as "5 раза".
TEST_F(LocalizationTest, RussianPluralFormsFollowIcuRules) {
  const struct {
    const char* name;
    std::int64_t count;
    const char* expected;
  } kCases[] = {
      {"one", 1, "1 раз"},     {"two", 2, "2 раза"},     {"five", 5, "5 раз"},
      {"eleven", 11, "11 раз"}, {"twenty-one", 21, "21 раз"}, {"twenty-two", 22, "22 раза"},
      {"large", 9223372036854775801, "9223372036854775801 раз"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(localizedFormat("%lld раз", {c.count}), c.expected);
  }
}

// In Russian 5 asks for "many". The minutes entry lacks it and gives its "other" form, "5 мин.";
// the steps entry lacks both, so the key itself is filled in as "5 шагов". A form that is present
// is still used, as "few" is for 3.
TEST_F(LocalizationTest, MissingPluralCategoryFallsBackToOtherThenSource) {
  EXPECT_EQ(localizedFormat("%lld мин", {std::int64_t{5}}), "5 мин.");
  EXPECT_EQ(localizedFormat("%lld шагов", {std::int64_t{5}}), "5 шагов");
  EXPECT_EQ(localizedFormat("%lld шагов", {std::int64_t{3}}), "3 шага");
}

// %1$@ and %2$lld name arguments by position, so English can put the count first: "Run" and 7 give
// "7 days for Run". The plural form follows the number even though it is the second argument.
TEST_F(LocalizationTest, PositionalPlaceholdersLetTranslationsReorder) {
  EXPECT_EQ(localizedFormat("%@: %lld дней", {std::string("Бег"), std::int64_t{3}}), "Бег: 3 дня");
  setAppLanguage("en");
  EXPECT_EQ(localizedFormat("%@: %lld дней", {std::string("Run"), std::int64_t{1}}), "1 day for Run");
  EXPECT_EQ(localizedFormat("%@: %lld дней", {std::string("Run"), std::int64_t{7}}), "7 days for Run");
}

// An inserted text is not scanned again, so "%n" or "%1$@" in a habit's name stays plain text. In
// the format, %% becomes one percent sign, and a placeholder with no argument left is shown as
// written.
TEST_F(LocalizationTest, InsertedTextsAreNeverInterpreted) {
  const struct {
    const char* name;
    const char* format;
    std::string text;
    const char* expected;
  } kCases[] = {
      {"percent sequences in a user's text", "Привычка «%@»", "%@ %lld %s %n %1$@", "Привычка «%@ %lld %s %n %1$@»"},
      {"escaped percent in the format", "%@: 50%%", "a", "a: 50%"},
      {"placeholder without an argument stays", "%@ и %@", "x", "x и %@"},
      {"lone percent stays", "100% %@", "y", "100% y"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(localizedFormat(c.format, {c.text}), c.expected);
  }
}

// In a language written right to left every inserted value is isolated, so
// that two amounts, or a Latin name among Arabic words, keep their order;
// elsewhere the text is left as it is.
TEST_F(LocalizationTest, AnInsertedTextEndingInAFullStopTakesNoSecondOne) {
  // The format's stop is dropped when it directly follows a value that ends in one, at the end or
  // inside a sentence: "т. д." in "%@. Дальше" gives "т. д. Дальше". Three dots in a row are an
  // ellipsis and stay, so "Д." gives four dots.
  const struct {
    const char* name;
    const char* format;
    const char* value;
    const char* expected;
  } kCases[] = {
      {"abbreviation at the end", "Готово: %@.", "7 дек. 2026 г.", "Готово: 7 дек. 2026 г."},
      {"plain text keeps its stop", "Готово: %@.", "Бег", "Готово: Бег."},
      {"ellipsis stays whole", "%@...", "Д.", "Д...."},
      {"stop inside the sentence", "%@. Дальше", "т. д.", "т. д. Дальше"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(localizedFormat(c.format, {std::string(c.value)}), c.expected);
  }
}

TEST_F(LocalizationTest, InsertedValuesAreIsolatedInRightToLeftLanguages) {
  // U+2068 opens an isolate that takes its direction from its own content, and U+2069 closes it.
  // The tables do not hold this format, so the source text is shown in each language and just the
  // marks differ.
  const struct {
    const char* language;
    const char* expected;
  } kCases[] = {
      {"ar", "\u2068Бег\u2069 из \u20685\u2069 раз"},
      {"he", "\u2068Бег\u2069 из \u20685\u2069 раз"},
      {"ru", "Бег из 5 раз"},
      {"de", "Бег из 5 раз"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    setAppLanguage(c.language);
    EXPECT_EQ(localizedFormat("%@ из %lld раз", {std::string("Бег"), std::int64_t{5}}), c.expected);
  }
}

// Right to left, a number keeps its percent sign, and a ratio of numbers
// reads as one left-to-right piece: isolated one by one, "1/8" would show as
// "8/1" and "50%" as "%50". Words around them still isolate each value.
TEST_F(LocalizationTest, NumbersKeepTheirSignsInRightToLeftLanguages) {
  // The English table has none of the formats below, so the source text comes through, and the
  // locale passed in decides digits and direction.
  const auto english = languageBundle("en");
  const auto format = [&](std::string_view source, std::initializer_list<FormatArgument> arguments,
                          const char* locale) { return localizedFormat(source, arguments, *english, locale); };
  const std::int64_t one = 1, four = 4, eight = 8, half = 50;
  const struct {
    const char* name;
    // Filled while the table is built, so the formatting is done before the loop starts.
    std::string text;
    // U+2066 forces left to right and wraps a ratio or a signed number as a whole; values among
    // words are wrapped one by one in U+2068. A sign joins a number but not a word: the plus of
    // "+4" goes inside the marks, the plus before "Бег" stays outside. A hyphen between two
    // numbers is a range, not a minus, so 1 and 4 are isolated separately.
    const char* expected;
  } kCases[] = {
      {"ratio", format("%lld/%lld", {one, eight}, "ar@numbers=latn"), "\u20661/8\u2069"},
      {"ratio with spaces", format("%lld / %lld", {one, four}, "he"), "\u20661 / 4\u2069"},
      {"ratio in Arabic digits", format("%lld/%lld", {one, eight}, "ar_EG"), "\u2066١\u200E/٨\u200E\u2069"},
      {"bare percentage", format("%lld%%", {half}, "ar@numbers=latn"), "\u206650%\u2069"},
      {"percentage written with one sign", format("%lld% · %@", {half, std::string("x")}, "ar@numbers=latn"),
       "\u206850%\u2069 · \u2068x\u2069"},
      {"percentage among words", format("Отмечено %lld%%", {half}, "ar@numbers=latn"), "Отмечено \u206850%\u2069"},
      {"numbers among words", format("Отмечено %lld из %lld", {one, four}, "ar@numbers=latn"),
       "Отмечено \u20681\u2069 из \u20684\u2069"},
      {"plus before a number", format("+%lld", {one}, "he"), "\u2066+1\u2069"},
      {"minus before a number", format("\u2212%lld", {eight}, "ar@numbers=latn"), "\u2066\u22128\u2069"},
      {"signed number among words", format("\u2212%lld п. п.", {four}, "he"), "\u2066\u22124\u2069 п. п."},
      {"signed number after words", format("Итого +%lld", {four}, "he"), "Итого \u2066+4\u2069"},
      {"sign before a number's text", format("записано +%@.", {std::string("1,5")}, "he"), "записано \u2066+1,5\u2069."},
      {"sign before a word", format("+%@", {std::string("Бег")}, "he"), "+\u2068Бег\u2069"},
      {"hyphen of a range", format("%lld-%lld дней", {one, four}, "he"), "\u20681\u2069-\u20684\u2069 дней"},
      {"signed number written in the template", format("+1: %@", {std::string("Бег")}, "ar@numbers=latn"),
       "\u2066+1\u2069: \u2068Бег\u2069"},
      {"signed number written after a value", format("%@: +1", {std::string("Бег")}, "he"),
       "\u2068Бег\u2069: \u2066+1\u2069"},
      {"signed decimal written among words", format("Бег \u22127.9 км", {}, "he"), "Бег \u2066\u22127.9\u2069 км"},
      {"hyphen written between numbers", format("%@ 3-5", {std::string("Бег")}, "he"), "\u2068Бег\u2069 3-5"},
      {"signed number written left to right", format("+1: %@", {std::string("Бег")}, "de"), "+1: Бег"},
      {"signed number left to right", format("\u2212%lld п. п.", {four}, "de"), "\u22124 п. п."},
      {"left to right", format("%lld/%lld", {one, eight}, "de"), "1/8"},
      {"percentage left to right", format("%lld%%", {half}, "de"), "50%"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.text, c.expected);
  }
}

// A pair of numbers reads in one order in a right-to-left line, the first
// number on the left, whatever its digits and the spaces around its sign:
// Arabic-Indic digits kept a right-to-left weight, and "٠ / ١" showed as
// "١ / ٠" beside a ring saying "٠/١".
TEST_F(LocalizationTest, APairOfNumbersReadsInOneOrderRightToLeft) {
  const auto english = languageBundle("en");
  const struct {
    const char* locale;
    const char* format;
    const char* shown;
  } kCases[] = {
      {"he", "%lld/%lld", "0/1"},          {"he", "%lld / %lld", "0 / 1"},
      {"ar_EG", "%lld/%lld", "٠/١"},       {"ar_EG", "%lld / %lld", "٠ / ١"},
      {"ar@numbers=latn", "%lld / %lld", "0 / 1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.locale) + " " + c.format);
    const std::string text = localizedFormat(c.format, {std::int64_t{0}, std::int64_t{1}}, *english, c.locale);
    // Compares the order seen in a right-to-left line, not the stored characters, so the check
    // does not depend on which marks produce that order.
    EXPECT_EQ(test::shownLeftToRight(text, true), c.shown);
  }
}

// A name reads in the order of its own first strong character wherever it
// is shown, on its own or inside a sentence, in a window of either
// direction; left to right, a name in Arabic inside a sentence turned round
// ("Отмечено: يوغا Yoga 10" showed the Latin part first).
TEST_F(LocalizationTest, NamesReadInTheirOwnDirectionOnTheirOwnAndInSentences) {
  // The rows mix languages and names of both directions, so a name meets lines that run its own
  // way and lines that run against it.
  const struct {
    const char* language;
    const char* name;
  } kCases[] = {
      {"ar", "Yoga يوغا 10"}, {"ar", "iPhone ١٦ برو"}, {"he", "10 Run"},  {"ar", "يوغا Yoga 10"},
      {"de", "يوغا Yoga 10"}, {"ru", "برو iPhone ١٦"},  {"de", "Yoga يوغا 10"}, {"ru", "Бег 5"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.name);
    setAppLanguage(c.language);
    // Compared as string views, since == on two const char* would compare addresses.
    const bool rightToLeftLine = std::string_view(c.language) == "ar" || std::string_view(c.language) == "he";
    // The reference is the bare name laid out in its own direction; both checks below look for
    // this same order in a line of the app language's direction.
    const std::string own = test::shownLeftToRight(c.name, test::readsRightToLeft(c.name));
    EXPECT_EQ(test::shownLeftToRight(displayedName(c.name), rightToLeftLine), own);
    const std::string sentence = localizedFormat("Отмечено: %@.", {std::string(c.name)});
    // Searched for within the sentence, because the words around the name land on different sides
    // of it depending on the line's direction.
    EXPECT_NE(test::shownLeftToRight(sentence, rightToLeftLine).find(own), std::string::npos)
        << test::shownLeftToRight(sentence, rightToLeftLine);
  }
  // What is not shown on its own is left as it is: a name in the language's
  // own direction takes no marks.
  setAppLanguage("ru");
  EXPECT_EQ(displayedName("Бег 5"), "Бег 5");
}

TEST_F(LocalizationTest, SwitchingTheLanguageChangesLocaleAndTexts) {
  EXPECT_EQ(appLocale(), "ru_RU");
  EXPECT_EQ(localized("Готово"), "Готово");

  setAppLanguage("en");
  // The language changes but the region stays that of the system's ru_RU, hence en_RU.
  EXPECT_EQ(appLocale(), "en_RU");
  EXPECT_EQ(localized("Готово"), "Done");
  EXPECT_EQ(localizedFormat("%lld раз", {std::int64_t{1}}), "1 time");
  EXPECT_EQ(localizedFormat("%lld раз", {std::int64_t{2}}), "2 times");
  // A text missing from the table stands as its own translation.
  EXPECT_EQ(localized("Нет перевода"), "Нет перевода");

  // A language without a folder shows the source texts, with its own locale.
  setAppLanguage("de");
  EXPECT_EQ(appLocale(), "de_RU");
  EXPECT_EQ(localized("Готово"), "Готово");
  // The plural form still comes from the Russian table, which serves as the fallback: filling in
  // the bare key would read "2 раз".
  EXPECT_EQ(localizedFormat("%lld раз", {std::int64_t{2}}), "2 раза");

  // Clearing the choice goes back to the system's preferred language, Russian in this fixture.
  setAppLanguage(std::nullopt);
  EXPECT_EQ(appLocale(), "ru_RU");
  EXPECT_EQ(localized("Готово"), "Готово");
}

// A place with a context takes its own translation; without one in the table
// it takes the text's translation without context, then the source.
TEST_F(LocalizationTest, ATextWithAContextFallsBackToTheTextWithout) {
  const struct {
    const char* language;
    const char* source;
    const char* context;
    const char* expected;
  } kCases[] = {
      {"en", "Готово", "goal reached", "Achieved"},
      {"en", "Готово", "sheet button", "Done"},
      {"en", "Нет перевода", "goal reached", "Нет перевода"},
      {"ru", "Готово", "goal reached", "Готово"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.context);
    EXPECT_EQ(localizedInContext(c.source, c.context, *languageBundle(c.language)), c.expected);
  }
  // Repeats the lookup without a bundle, which then comes from the current language: the same word
  // gives "Achieved" with the context and "Done" without it.
  setAppLanguage("en");
  EXPECT_EQ(localizedInContext("Готово", "goal reached"), "Achieved");
  EXPECT_EQ(localized("Готово"), "Done");
  setAppLanguage(std::nullopt);
}

TEST_F(LocalizationTest, GivenBundleIsUsedWithoutBecomingCurrent) {
  const auto english = languageBundle("en");
  EXPECT_EQ(localized("Готово", *english), "Done");
  EXPECT_EQ(localizedFormat("%lld раз", {std::int64_t{5}}, *english, "en_US"), "5 times");
  // Still Russian: passing a bundle and a locale must not touch the current language.
  EXPECT_EQ(localized("Готово"), "Готово");
}

// No thousands separator is put in, so 12345 stays "12345" in en_US. Digits follow the locale's
// numbering and isolation follows its direction: @numbers=latn turns ١٢ into 12 but keeps the
// marks.
TEST_F(LocalizationTest, NumbersUseTheLocaleDigitsWithoutGrouping) {
  const auto english = languageBundle("en");
  EXPECT_EQ(localizedFormat("%lld раз", {std::int64_t{12345}}, *english, "en_US"), "12345 times");
  // An Arabic locale lays out right to left: the number is isolated as well.
  EXPECT_EQ(localizedFormat("%lld раз", {std::int64_t{12}}, *english, "ar_EG"), "\u2068١٢\u2069 times");
  EXPECT_EQ(localizedFormat("%lld раз", {std::int64_t{12}}, *english, "ar_EG@numbers=latn"),
            "\u206812\u2069 times");
}

// With no language folders there is no table to read, so the source format itself is filled in.
// This test and the next stand outside the fixture, whose tables would hide both cases.
TEST(LocalizationWithoutTablesTest, SourceTextsAreShown) {
  const test::ScopedLprojFolder empty({});
  const test::ScopedLanguageEnvironment environment("en_US", {"en-US"});
  EXPECT_EQ(localized("Готово"), "Готово");
  EXPECT_EQ(localizedFormat("%lld из %lld", {std::int64_t{3}, std::int64_t{4}}), "3 из 4");
}

TEST(LocalizationWithoutTablesTest, DamagedTableIsTreatedAsAbsent) {
  // The JSON breaks off after one complete pair. That pair is dropped with the rest, so a
  // half-read table does not show "Done".
  const test::ScopedLprojFolder folder(std::map<std::string, std::string>{{"en.lproj/Localizable.json", "{\"Готово\": \"Done\", "}});
  const test::ScopedLanguageEnvironment environment("en_US", {"en-US"});
  EXPECT_EQ(localized("Готово"), "Готово");
}

}  // namespace
}  // namespace quelto

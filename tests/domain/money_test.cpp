/*
 * Checks how money and measured values are written for a locale and read back. Amounts are
 * integers in a currency's smallest unit and measured values are integers in thousandths, so no
 * test needs floating point. Tests whose result depends on the language call useLocale before
 * formatting, since the formatting functions take no locale argument and read the current
 * environment. The expected texts fix the sign, grouping, spacing and direction marks exactly,
 * because these characters look alike or are invisible on screen.
 */
#include "domain/money.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/localization.h"
#include "domain/number_pieces.h"
#include "support/language_test_environment.h"

namespace quelto {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// U+2212, U+00A0 and U+200F spelled out so that the expectations show them.
#define MINUS "\u2212"
// These are macros, not constants, because adjacent string literals join at compile time and the
// expectations are built that way.
#define NBSP "\u00A0"
#define RLM "\u200F"
// LRI opens a left-to-right isolate and PDI closes it, so the two must appear in pairs.
#define LRI "\u2066"
#define PDI "\u2069"

// Runs each case in the interface language of a system locale (its
// language, "ar" for "ar_SA@numbers=latn"), restoring the default after.
class MoneyTest : public ::testing::Test {
 protected:
  // Ends the previous environment before starting the next, so that two scoped environments never
  // overlap. It must return void, as ASSERT_EQ leaves the function with a plain return.
  void useLocale(const char* localeId) {
    environment_.reset();
    const std::string id(localeId);
    // The language is the part before the first "_" or "@". For "ar" neither is found, and substr
    // with npos keeps the whole string.
    environment_.emplace(id, std::vector<std::string>{id.substr(0, id.find_first_of("_@"))});
    ASSERT_EQ(appLocale(), id);
  }

  // Empty until useLocale is called. GoogleTest creates a new fixture for each test, so the last
  // environment ends with the test that set it.
  std::optional<test::ScopedLanguageEnvironment> environment_;
};

// The lookup is case-sensitive and does not fail: "usd" is not "USD", so it comes back with its
// own code as the symbol, two digits and no prefix placement.
TEST_F(MoneyTest, CurrencyLooksUpTheTableExactly) {
  EXPECT_EQ(Money::currencies().size(), 10u);
  EXPECT_EQ(Money::currency("JPY"), (MoneyCurrency{"JPY", "¥", 0, true}));
  EXPECT_EQ(Money::currency("RUB"), (MoneyCurrency{"RUB", "₽", 2, false}));
  EXPECT_EQ(Money::currency("usd"), (MoneyCurrency{"usd", "usd", 2, false}));
  EXPECT_EQ(Money::currency(""), (MoneyCurrency{"", "", 2, false}));
}

// A locale whose currency is not in the table falls back to USD, as does one with no currency:
// sv_SE gives USD although its krona is known elsewhere.
TEST_F(MoneyTest, DefaultCurrencyCodeKeepsListedCurrenciesOnly) {
  const struct {
    const char* name;
    const char* locale;
    const char* expected;
  } kCases[] = {
      {"listed", "ru_RU", "RUB"},
      {"euro", "de_DE", "EUR"},
      {"unlisted krona", "sv_SE", "USD"},
      {"no currency", "und", "USD"},
      {"empty", "", "USD"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(defaultCurrencyCode(c.locale), c.expected);
  }
}

// The result is a minimum and a maximum number of decimals. With two digits, trimming is all or
// nothing: 1200 is written without decimals, but 1250 keeps both, giving 12.50 and not 12.5. With
// three digits the range {0, 3} lets single trailing zeros go, so 1500 becomes 1.5. Zero or
// negative digits give no decimals at all.
TEST_F(MoneyTest, FractionDigitsShowAllOrNoneForMoneyAndTrimThousandths) {
  const struct {
    const char* name;
    std::int64_t value;
    std::int64_t digits;
    bool trim;
    Money::FractionDigits expected;
  } kCases[] = {
      {"no digits", 1234, 0, true, {0, 0}},
      {"negative digits", 1234, -2, false, {0, 0}},
      {"untrimmed", 1200, 2, false, {2, 2}},
      {"whole money", 1200, 2, true, {0, 0}},
      {"money with cents keeps both", 1250, 2, true, {2, 2}},
      {"thousandths drop zeros", 1500, 3, true, {0, 3}},
      {"smallest value", kMin, 3, true, {0, 3}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Money::fractionDigits(c.value, c.digits, c.trim), c.expected);
  }
}

// The currency decides where the decimals start: 125050 in RUB is 1 250.50, while 500 in JPY is
// 500 because the yen has none. The smallest amount ends in 08 where the largest ends in 07, so
// its magnitude does not fit in int64 and it cannot simply be negated before formatting. Zero
// takes no plus even when one is asked for.
TEST_F(MoneyTest, TextInEachInterfaceLanguage) {
  const struct {
    const char* name;
    const char* locale;
    std::int64_t amount;
    const char* code;
    bool showPlus;
    const char* expected;
  } kCases[] = {
      {"ru grouped", "ru_RU", 125000, "RUB", false, "1" NBSP "250 ₽"},
      {"ru cents", "ru_RU", 125050, "RUB", false, "1" NBSP "250,50 ₽"},
      {"ru prefix symbol", "ru_RU", 1999, "USD", false, "$19,99"},
      {"ru negative", "ru_RU", -500, "EUR", false, MINUS "€5"},
      {"ru yen", "ru_RU", 500, "JPY", false, "¥500"},
      {"ru plus", "ru_RU", 2500, "RUB", true, "+25 ₽"},
      {"ru zero has no sign", "ru_RU", 0, "RUB", true, "0 ₽"},
      {"ru unlisted code", "ru_RU", 1000, "SEK", false, "10 SEK"},
      {"ru largest", "ru_RU", kMax, "RUB", false,
       "92" NBSP "233" NBSP "720" NBSP "368" NBSP "547" NBSP "758,07 ₽"},
      {"ru smallest", "ru_RU", kMin, "RUB", false,
       MINUS "92" NBSP "233" NBSP "720" NBSP "368" NBSP "547" NBSP "758,08 ₽"},
      {"en", "en_US", 125050, "RUB", false, "₽1,250.50"},
      {"en negative", "en_US", -500, "EUR", false, MINUS "€5"},
      {"en plus", "en_US", 1999, "USD", true, "+$19.99"},
      {"en unlisted code", "en_US", 1000, "usd", false, "usd" NBSP "10"},
      {"de", "de_DE", 125050, "RUB", false, "1.250,50" NBSP "₽"},
      {"de yen", "de_DE", 500, "JPY", false, "500" NBSP "¥"},
      {"ar latin digits", "ar_SA@numbers=latn", 125050, "RUB", false, RLM "1,250.50" NBSP "₽"},
      // Right to left, a signed amount is one left-to-right piece, so its
      // sign stays before the digits.
      {"ar arabic digits", "ar", -1999, "USD", false, LRI MINUS RLM "١٩٫٩٩" NBSP "$" PDI},
      {"he plus", "he_IL", 1000, "USD", true, LRI "+" RLM "10" NBSP RLM "$" PDI},
      {"he unsigned", "he_IL", 1000, "USD", false, RLM "10" NBSP RLM "$"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    useLocale(c.locale);
    EXPECT_EQ(Money::text(c.amount, c.code, c.showPlus), c.expected);
  }
}

// Both functions write a minus; the signed one only adds a plus to positive values. In
// right-to-left languages the isolate wraps just the sign and number and leaves the unit outside
// it, unlike the money texts above, where it encloses the symbol too.
TEST_F(MoneyTest, ValueTexts) {
  const struct {
    const char* name;
    const char* locale;
    std::int64_t value;
    const char* unit;
    const char* plain;
    const char* signedText;
  } kCases[] = {
      {"no unit, no trailing space", "ru_RU", 1500, "", "1,5", "+1,5"},
      {"whole", "ru_RU", 72000, "кг", "72" NBSP "кг", "+72" NBSP "кг"},
      {"three decimals", "ru_RU", 1234, "", "1,234", "+1,234"},
      {"negative", "ru_RU", -1500, "кг", MINUS "1,5" NBSP "кг", MINUS "1,5" NBSP "кг"},
      {"zero", "ru_RU", 0, "", "0", "0"},
      {"grouped", "ru_RU", 1234500, "", "1" NBSP "234,5", "+1" NBSP "234,5"},
      {"smallest", "ru_RU", kMin, "",
       MINUS "9" NBSP "223" NBSP "372" NBSP "036" NBSP "854" NBSP "775,808",
       MINUS "9" NBSP "223" NBSP "372" NBSP "036" NBSP "854" NBSP "775,808"},
      {"en", "en_US", -2500, "km", MINUS "2.5" NBSP "km", MINUS "2.5" NBSP "km"},
      {"de", "de_DE", 1234500, "", "1.234,5", "+1.234,5"},
      {"ar", "ar", 2500, "", "٢٫٥", LRI "+٢٫٥" PDI},
      {"ar negative with unit", "ar_SA@numbers=latn", -7900, "ق", LRI MINUS "7.9" PDI NBSP "ق",
       LRI MINUS "7.9" PDI NBSP "ق"},
      {"he", "he_IL", 3000, "", "3", LRI "+3" PDI},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    useLocale(c.locale);
    EXPECT_EQ(milliValueText(c.value, c.unit), c.plain);
    EXPECT_EQ(signedMilliValueText(c.value, c.unit), c.signedText);
  }
}

// A value whose unit is a listed currency's symbol is an amount of money,
// written the way the locale writes money.
TEST_F(MoneyTest, UnitValueTextWritesMoneyAsMoney) {
  // The value is in thousandths of a unit and must convert to a whole number of the currency's
  // smallest units to count as money. 12500 is 1250 cents and becomes $12.50, but 12345 would be
  // 1234.5 cents, so it is written as a plain number with the symbol as its unit, and nothing is
  // rounded away.
  const struct {
    const char* name;
    const char* locale;
    std::int64_t value;
    const char* unit;
    bool showPlus;
    const char* expected;
  } kCases[] = {
      {"dollars in English", "en_US", 50000, "$", false, "$50"},
      {"plus dollars in English", "en_US", 10000, "$", true, "+$10"},
      {"cents", "en_US", 12500, "$", false, "$12.50"},
      {"finer than a cent stays a number", "en_US", 12345, "$", false, "12.345" NBSP "$"},
      {"roubles in Russian", "ru_RU", 50000, "₽", false, "50 ₽"},
      {"dollars in Russian", "ru_RU", 50000, "$", false, "$50"},
      {"yen", "en_US", 500000, "¥", false, "¥500"},
      {"another unit", "en_US", 50000, "km", false, "50" NBSP "km"},
      {"another unit with plus", "en_US", 50000, "km", true, "+50" NBSP "km"},
      {"no unit", "en_US", 50000, "", false, "50"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    useLocale(c.locale);
    EXPECT_EQ(unitValueText(c.value, c.unit, c.showPlus), c.expected);
  }
}

// Text for editing uses an ASCII hyphen, no grouping and no trailing zeros, unlike the display
// texts. The digits argument places the decimal sign: 1250 is 12,5 with two digits and 1250 with
// none.
TEST_F(MoneyTest, NumberTextForInputFields) {
  const struct {
    const char* name;
    const char* locale;
    std::int64_t value;
    std::int64_t digits;
    const char* expected;
  } kCases[] = {
      {"hyphen-minus", "ru_RU", -2500, 3, "-2,5"},
      {"whole", "ru_RU", 3000, 3, "3"},
      {"no grouping", "ru_RU", 1234000, 3, "1234"},
      {"trailing zero dropped", "ru_RU", 1250, 2, "12,5"},
      {"no digits", "ru_RU", 1250, 0, "1250"},
      {"smallest", "ru_RU", kMin, 2, "-92233720368547758,08"},
      {"en", "en_US", -2500, 3, "-2.5"},
      {"de", "de_DE", 1234500, 3, "1234,5"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    useLocale(c.locale);
    EXPECT_EQ(milliNumberText(c.value, c.digits), c.expected);
  }
}

// Writing a value and parsing it with the same digits must return the same integer, or opening and
// saving a field would change the data. The value 5 with three digits covers zeros right after the
// decimal sign, 0.005.
TEST_F(MoneyTest, NumberTextReadsBackInEveryLocale) {
  const std::int64_t kValues[] = {0, 5, -2500, 1234567, -999999999};
  for (const char* locale : {"ru_RU", "en_US", "de_DE", "ar", "ar_SA@numbers=latn"}) {
    useLocale(locale);
    for (std::int64_t digits : {0, 2, 3}) {
      for (std::int64_t value : kValues) {
        SCOPED_TRACE(std::string(locale) + " " + std::to_string(digits) + " " + std::to_string(value));
        EXPECT_EQ(Money::parseMinor(milliNumberText(value, digits), digits), value);
      }
    }
  }
}

}  // namespace
}  // namespace quelto

/*
 * Checks how typed text becomes a whole number scaled by a power of ten, or is refused with a
 * reason. Each row of the main table carries its own locale, text and number of decimals; the loop
 * puts that locale in force, calls readTypedAmount and compares the result with the expected
 * reading. Successes are built by read and refusals are two shared constants that hold 0 as their
 * value. Further tests feed in very long texts and check the message that tells the user the
 * largest amount.
 */
#include "domain/amount_reading.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/localization.h"
#include "support/language_test_environment.h"

namespace quelto {
namespace {

using Fault = AmountReading::Fault;

AmountReading read(std::int64_t value) { return {Fault::none, value}; }
// Bad form wins over size: "99999999999999a" expects this reading, though its digits alone are too
// large. More decimals than the scale holds end here too, and so does a scale of 19, even for "0",
// because ten to the 19th does not fit in 64 bits.
const AmountReading kNotANumber{Fault::notANumber, 0};
// The bound is one billion whole units, whatever the scale. "1 000 000 000" with three decimals
// still reads as 1000000000000, while "1000000000,001" is refused. The sign makes no difference to
// the bound, and leading zeros do not count towards it.
const AmountReading kTooLarge{Fault::tooLarge, 0};

// These are macros because only neighbouring string literals are joined by the compiler: MINUS
// "12,5" becomes one literal, which a named constant could not do. This one is the typographic
// minus, a different character from the ASCII hyphen that other rows use.
#define MINUS "\u2212"
// In an editor the no-break space looks just like a typed one, so the rows spell it out by name.
#define NBSP "\u00A0"
#define NNBSP "\u202F"
// The right-to-left mark has no width, so written directly it could not be seen in a row. The
// reader has to skip it: the Arabic row that starts with it, and ends with a no-break space and
// another invisible mark, still gives 1250.5.
#define RLM "\u200F"

// Every text a person may type into an amount, in the languages whose marks
// differ: read whole as the number meant there, or refused with the reason.
TEST(AmountReadingTest, ReadsTheWholeTextOrRefusesIt) {
  // Rows are best read against each other, as one text can mean different things. "1,250" with two
  // decimals is 125000 in en_US, where the comma groups thousands, but in ru_RU the comma is a
  // decimal mark, so the same text has one decimal too many and is refused.
  const struct {
    const char* name;
    // The region matters as well as the language: de_DE takes a point as grouping in "1.250",
    // while de_CH takes it as the decimal mark after an apostrophe group.
    const char* locale;
    // UTF-8 bytes, and not always valid ones: the row with \xFF after a digit checks that a broken
    // sequence refuses the text instead of ending it early as 1.
    const char* text;
    // Both the power of ten applied to the number and the most decimals that may be typed. Missing
    // decimals are filled with zeros, so "12." with 2 gives 1200, and a negative count works as 0.
    std::int64_t digits;
    AmountReading expected;
  } kCases[] = {
      // Russian: decimal comma, thousands grouped by a (no-break) space.
      {"ru grouped decimal", "ru_RU", "1 250,5", 2, read(125050)},
      {"ru no-break grouping", "ru_RU", "1" NBSP "250,5", 2, read(125050)},
      {"ru narrow and thin spaces group", "ru_RU", "1" NNBSP "000\u2009000", 3, read(1000000000)},
      {"ru whole", "ru_RU", "1250", 2, read(125000)},
      {"ru minus sign", "ru_RU", MINUS "12,5", 2, read(-1250)},
      {"ru grouped negative", "ru_RU", MINUS "1 000", 3, read(-1000000)},
      {"ru plus", "ru_RU", "+5", 2, read(500)},
      {"ru trailing point", "ru_RU", "12.", 2, read(1200)},
      {"ru trailing comma", "ru_RU", "2,", 3, read(2000)},
      {"ru leading comma", "ru_RU", ",5", 2, read(50)},
      {"ru leading point", "ru_RU", ".5", 2, read(50)},
      {"ru decimal point", "ru_RU", "2.5", 3, read(2500)},
      {"ru grouped with a decimal point", "ru_RU", "1 000.25", 3, read(1000250)},
      {"ru long grouped", "ru_RU", "12 345 678,5", 3, read(12345678500)},
      {"ru comma and three digits is a decimal", "ru_RU", "1,000", 3, read(1000)},
      {"ru three decimals of two", "ru_RU", "1,250", 2, kNotANumber},
      {"ru repeated commas", "ru_RU", "2,5,5", 3, kNotANumber},
      {"ru repeated commas again", "ru_RU", "1,5,5", 3, kNotANumber},
      {"ru points are no grouping", "ru_RU", "2.000.000", 3, kNotANumber},
      {"ru repeated points", "ru_RU", "1.2.3", 2, kNotANumber},
      {"ru point grouping, comma decimal", "ru_RU", "1.000,5", 3, kNotANumber},
      {"ru short group", "ru_RU", "1 00", 3, kNotANumber},
      {"ru long first group", "ru_RU", "1000 000", 3, kNotANumber},
      {"ru two blanks", "ru_RU", "1  000", 3, kNotANumber},
      {"ru blank between lone digits", "ru_RU", "1 5", 3, kNotANumber},
      {"ru zero group", "ru_RU", "0 500", 3, kNotANumber},
      {"ru blank and apostrophe mixed", "ru_RU", "1 000'000", 3, kNotANumber},
      {"ru white space and line breaks around", "ru_RU", " \n2,5\t ", 3, read(2500)},
      {"ru blank at the end", "ru_RU", "1 000 ", 3, read(1000000)},
      {"ru arabic-indic digits", "ru_RU", "١٢٣", 2, read(12300)},
      {"ru extended arabic-indic digits", "ru_RU", "۱۲۳", 2, read(12300)},
      {"ru full-width digits", "ru_RU", "１２", 3, read(12000)},
      {"ru full-width digits and comma", "ru_RU", "１２，５", 2, read(1250)},
      {"ru full-width grouped", "ru_RU", "１ ０００,５", 3, read(1000500)},
      {"ru full-width minus", "ru_RU", "－５", 2, read(-500)},
      {"ru devanagari digits", "ru_RU", "१२", 2, read(1200)},
      {"ru arabic decimal mark", "ru_RU", "٢٫٥", 2, read(250)},
      {"ru arabic-indic half", "ru_RU", "٠٫٥", 3, read(500)},
      {"ru signed number in an isolate", "ru_RU", "\u2068+٢\u2069", 3, read(2000)},
      {"ru full-width digits then letters", "ru_RU", "１２ab", 3, kNotANumber},
      {"ru broken utf-8 after a digit", "ru_RU", "1\xFF", 2, kNotANumber},
      {"ru lone point", "ru_RU", ".", 2, kNotANumber},
      {"ru sign alone", "ru_RU", "-", 3, kNotANumber},
      {"ru empty", "ru_RU", "", 2, kNotANumber},
      {"ru blank", "ru_RU", " \t\n", 2, kNotANumber},
      {"ru two minus signs", "ru_RU", "--5", 2, kNotANumber},
      {"ru trailing minus", "ru_RU", "5-", 2, kNotANumber},
      {"ru letters", "ru_RU", "12a", 2, kNotANumber},
      {"ru exponent", "ru_RU", "1e9", 3, kNotANumber},
      {"ru infinity", "ru_RU", "inf", 3, kNotANumber},
      {"ru not a number", "ru_RU", "nan", 3, kNotANumber},
      {"ru four decimals of three", "ru_RU", "0,0005", 3, kNotANumber},
      {"ru largest", "ru_RU", "1 000 000 000", 3, read(1000000000000)},
      {"ru largest negative", "ru_RU", "-1000000000", 2, read(-100000000000)},
      {"ru just above the largest", "ru_RU", "1000000000,001", 3, kTooLarge},
      {"ru fourteen nines", "ru_RU", "99999999999999", 3, kTooLarge},
      {"ru fourteen nines negative", "ru_RU", "-99999999999999", 3, kTooLarge},
      {"ru seventeen digits", "ru_RU", "12345678901234567", 2, kTooLarge},
      {"ru beyond 64 bits", "ru_RU", "99999999999999999999999", 2, kTooLarge},
      {"ru leading zeros", "ru_RU", "0001000000000", 3, read(1000000000000)},
      {"ru too large and letters", "ru_RU", "99999999999999a", 3, kNotANumber},
      // English: decimal point, thousands grouped by a comma.
      {"en grouping comma", "en_US", "1,250", 2, read(125000)},
      {"en decimal comma", "en_US", "1,25", 2, read(125)},
      {"en decimal comma of one digit", "en_US", "2,5", 3, read(2500)},
      {"en both marks", "en_US", "1,250.50", 2, read(125050)},
      {"en both marks swapped", "en_US", "1.250,50", 2, kNotANumber},
      {"en grouped millions", "en_US", "1,000,000.5", 3, read(1000000500)},
      {"en a leading zero group is a decimal", "en_US", "0,500", 3, read(500)},
      {"en a leading zero group again", "en_US", "0,250", 3, read(250)},
      {"en zeros then comma", "en_US", "00,500", 3, read(500)},
      {"en zero group then groups", "en_US", "0,500,000", 3, kNotANumber},
      {"en comma both groups and decimal", "en_US", "12,345,67", 3, kNotANumber},
      {"en four decimals", "en_US", "1,0000", 3, kNotANumber},
      {"en lakh groups", "en_US", "1,00,000", 3, kNotANumber},
      {"en blank groups", "en_US", "1 000", 3, read(1000000)},
      {"en blank groups with a decimal", "en_US", "1 000.5", 3, read(1000500)},
      {"en blank between lone digits", "en_US", "1 5", 3, kNotANumber},
      {"en blank then comma group", "en_US", "1 000,500", 3, kNotANumber},
      {"en fourteen nines", "en_US", "99999999999999", 3, kTooLarge},
      // German: decimal comma, thousands grouped by a point.
      {"de grouping point", "de_DE", "1.250", 2, read(125000)},
      {"de decimal point", "de_DE", "1.25", 2, read(125)},
      {"de grouped decimal", "de_DE", "1.000,5", 3, read(1000500)},
      {"de grouped millions", "de_DE", "2.000.000", 3, read(2000000000)},
      {"de a leading zero group is a decimal", "de_DE", "0.500", 3, read(500)},
      {"de point both groups and decimal", "de_DE", "1.000.5", 3, kNotANumber},
      {"de apostrophe groups", "de_DE", "1'000", 3, read(1000000)},
      {"de_CH apostrophe", "de_CH", "1'000", 3, read(1000000)},
      {"de_CH curly apostrophe and decimal point", "de_CH", "1\u2019000.5", 3, read(1000500)},
      // French groups with a narrow no-break space; a typed space stands for it.
      {"fr typed space", "fr_FR", "1 000,5", 3, read(1000500)},
      // Hindi groups lakhs: two digits before the last three.
      {"hi lakh", "hi_IN", "1,00,000", 3, read(100000000)},
      {"hi ten lakh", "hi_IN", "10,00,000", 3, read(1000000000)},
      {"hi thousands", "hi_IN", "1,000,000", 3, read(1000000000)},
      {"hi broken lakh", "hi_IN", "1,0,000", 3, kNotANumber},
      // Arabic: its own marks, read in either numbering.
      {"ar digit", "ar", "٢", 3, read(2000)},
      {"ar grouped decimal", "ar", "١٬٠٠٠٫٥", 3, read(1000500)},
      {"ar arabic grouping alone", "ar", "١٬٢٥٠", 2, read(125000)},
      {"ar separators and marks", "ar", RLM "١٬٢٥٠٫٥" NBSP "\u061C", 2, read(125050)},
      {"ar signed number in an isolate", "ar", "\u2066+٢\u2069", 2, read(200)},
      {"ar latin grouping comma", "ar", "1,000", 3, read(1000000)},
      {"ar latin decimal point", "ar", "2.5", 3, read(2500)},
      // "٫" is a decimal mark and "٬" groups in every language, whatever
      // "," and "." mean there.
      {"de arabic decimal mark", "de_DE", "٣٫٥٠٠", 3, read(3500)},
      {"de arabic one", "de_DE", "١٫٠٠٠", 3, read(1000)},
      {"de arabic grouping", "de_DE", "١٬٠٠٠", 3, read(1000000)},
      {"de arabic grouped decimal", "de_DE", "١٬٠٠٠٫٥", 3, read(1000500)},
      {"de arabic grouping then a point group", "de_DE", "1٬000.000", 3, kNotANumber},
      {"ar_MA arabic decimal mark", "ar_MA", "٣٫٥٠٠", 3, read(3500)},
      {"ar_MA arabic one", "ar_MA", "١٫٠٠٠", 3, read(1000)},
      {"ar_MA its own decimal comma", "ar_MA", "3,5", 3, read(3500)},
      {"ar_MA arabic grouping", "ar_MA", "١٬٠٠٠", 3, read(1000000)},
      {"ru arabic grouping", "ru_RU", "١٬٠٠٠", 3, read(1000000)},
      {"fr arabic grouping", "fr_FR", "١٬٠٠٠", 3, read(1000000)},
      {"de_CH arabic grouping", "de_CH", "١٬٠٠٠", 3, read(1000000)},
      {"en arabic decimal mark", "en_US", "٣٫٥٠٠", 3, read(3500)},
      {"en arabic grouping", "en_US", "١٬٠٠٠", 3, read(1000000)},
      {"ar arabic decimal mark as grouping", "ar", "١٫٠٠٠٫٥", 3, kNotANumber},
      {"ru arabic grouping out of place", "ru_RU", "١٬٠", 3, kNotANumber},
      {"ru two arabic decimal marks", "ru_RU", "2٫5٫5", 3, kNotANumber},
      // Scales.
      {"yen", "ru_RU", "500", 0, read(500)},
      {"yen decimals", "ru_RU", "500,5", 0, kNotANumber},
      {"negative digits count as none", "ru_RU", "7", -2, read(7)},
      {"eighteen digits", "ru_RU", "1", 18, read(1000000000000000000)},
      {"digits beyond 64 bits", "ru_RU", "0", 19, kNotANumber},
  };
  for (const auto& c : kCases) {
    // The first operand has to be a std::string, since two C strings cannot be added.
    SCOPED_TRACE(std::string(c.name) + " [" + c.text + "]");
    const std::string locale(c.locale);
    // The preferred language is the part before the region or options: "de_CH" gives "de". For
    // "ar" nothing is found, and substr up to npos keeps the whole text. The object lives for one
    // turn of the loop, so each row's environment ends before the next begins.
    const test::ScopedLanguageEnvironment language(locale, {locale.substr(0, locale.find_first_of("_@"))});
    EXPECT_EQ(readTypedAmount(c.text, c.digits), c.expected);
  }
}

// A pasted page of digits or marks is read in one pass, and refused.
TEST(AmountReadingTest, LongTextsAreRefused) {
  const test::ScopedLanguageEnvironment language("ru_RU", {"ru"});
  // The number leaves the 64-bit range after some twenty digits. The reader must notice that
  // instead of wrapping round to a value that looks acceptable.
  EXPECT_EQ(readTypedAmount(std::string(100000, '9'), 3), kTooLarge);
  std::string groups = "1";
  // Gives 1 followed by 30000 correct groups, 120001 characters in all. As the grouping is right,
  // the text must be refused for its size and not for its form.
  for (int i = 0; i < 30000; ++i) groups += " 000";
  EXPECT_EQ(readTypedAmount(groups, 3), kTooLarge);
  // There is no digit here at all, so this is a matter of form, however long the text.
  EXPECT_EQ(readTypedAmount(std::string(100000, ','), 3), kNotANumber);
}

TEST(AmountReadingTest, TooLargeSaysTheBound) {
  const test::ScopedLanguageEnvironment language("ru_RU", {"ru"});
  // The bound in the message is the same billion that the table accepts. Its groups are held
  // together by no-break spaces, so a plain space in the result would fail the comparison.
  EXPECT_EQ(amountTooLargeText(), "Слишком большое число: не больше 1" NBSP "000" NBSP "000" NBSP "000.");
}

}  // namespace
}  // namespace quelto

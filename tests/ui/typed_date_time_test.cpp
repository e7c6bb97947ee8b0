/*
 * Pins down how typed text becomes a day or a time, given a display format and a locale. Both
 * tests are tables: each row is one input with the value it must give, or nullopt where the reader
 * must refuse. The format decides the order of the parts, whether a month is a number or a name,
 * and which clock is used, while marks, spacing and digit script may vary. Incomplete or ambiguous
 * text is refused, not guessed at.
 */
#include "ui/components/typed_date_time.h"

#include <gtest/gtest.h>

#include <optional>

namespace quelto {
namespace {

// The rows below keep references to these locales, so they live at namespace scope and outlast
// every table.
const QLocale kRussian(QLocale::Russian, QLocale::Russia);
const QLocale kAmerican(QLocale::English, QLocale::UnitedStates);
const QLocale kChinese(QLocale::Chinese, QLocale::China);
// Here the day period comes before the hour, and both of its words begin with the same syllable.
const QLocale kKorean(QLocale::Korean, QLocale::SouthKorea);

TEST(TypedDateTimeTest, ADayIsReadWholeInTheOrderItsFormatShows) {
  const struct {
    const char* name;
    // The order is taken from here alone: "3/31/2027" is 31 March under M/d/yyyy, and "31/3/2027"
    // is refused there because 31 is no month, not swapped round.
    const char* format;
    const QLocale& locale;
    // Digits run together are cut two for the day, two for the month and four for the year, in the
    // format's order: "31032027" gives 31, 03, 2027 and "20270331" gives 2027, 03, 31. "3132027"
    // has seven digits, so the cut is unclear and it is refused.
    QString typed;
    // nullopt means refused. A year needs all four digits, so "27" is not filled out to 2027. The
    // day must exist: November has no 31st, and 29 February passes in 2028 but not in 2027. A
    // month's name may be cut short while it fits one month: "Mar" does, but "Ma" fits both March
    // and May.
    std::optional<QDate> day;
  } kCases[] = {
      {"as shown", "dd.MM.yyyy", kRussian, QStringLiteral("31.03.2027"), QDate(2027, 3, 31)},
      {"one-digit parts", "dd.MM.yyyy", kRussian, QStringLiteral("1.3.2027"), QDate(2027, 3, 1)},
      {"other marks and spaces", "dd.MM.yyyy", kRussian, QStringLiteral(" 31 / 03-2027 "), QDate(2027, 3, 31)},
      {"digits run together", "dd.MM.yyyy", kRussian, QStringLiteral("31032027"), QDate(2027, 3, 31)},
      {"Arabic-Indic digits", "dd.MM.yyyy", kRussian, QStringLiteral("٣١.٠٣.٢٠٢٧"), QDate(2027, 3, 31)},
      {"full-width digits", "dd.MM.yyyy", kRussian, QStringLiteral("３１.０３.２０２７"), QDate(2027, 3, 31)},
      {"two-digit year", "dd.MM.yyyy", kRussian, QStringLiteral("31.03.27"), std::nullopt},
      {"year not yet whole", "dd.MM.yyyy", kRussian, QStringLiteral("31.03.202"), std::nullopt},
      {"no year", "dd.MM.yyyy", kRussian, QStringLiteral("31.03"), std::nullopt},
      {"a number too many", "dd.MM.yyyy", kRussian, QStringLiteral("31.03.2027.1"), std::nullopt},
      {"a day the month lacks", "dd.MM.yyyy", kRussian, QStringLiteral("31.11.2026"), std::nullopt},
      {"29 February of a common year", "dd.MM.yyyy", kRussian, QStringLiteral("29.02.2027"), std::nullopt},
      {"29 February of a leap year", "dd.MM.yyyy", kRussian, QStringLiteral("29.02.2028"), QDate(2028, 2, 29)},
      {"three-digit day", "dd.MM.yyyy", kRussian, QStringLiteral("031.03.2027"), std::nullopt},
      {"digits run together, one short", "dd.MM.yyyy", kRussian, QStringLiteral("3132027"), std::nullopt},
      {"a word", "dd.MM.yyyy", kRussian, QStringLiteral("31 марта 2027"), std::nullopt},
      {"letters only", "dd.MM.yyyy", kRussian, QStringLiteral("завтра"), std::nullopt},
      {"empty", "dd.MM.yyyy", kRussian, QString(), std::nullopt},
      {"month first", "M/d/yyyy", kAmerican, QStringLiteral("3/31/2027"), QDate(2027, 3, 31)},
      {"day first where the month comes first", "M/d/yyyy", kAmerican, QStringLiteral("31/3/2027"), std::nullopt},
      {"year first", "yyyy/M/d", kChinese, QStringLiteral("2027/3/31"), QDate(2027, 3, 31)},
      {"year first, run together", "yyyy/M/d", kChinese, QStringLiteral("20270331"), QDate(2027, 3, 31)},
      {"month by name", "d MMM yyyy", kAmerican, QStringLiteral("31 march 2027"), QDate(2027, 3, 31)},
      {"month by its first letters", "d MMM yyyy", kAmerican, QStringLiteral("31 Mar 2027"), QDate(2027, 3, 31)},
      {"letters two months share", "d MMM yyyy", kAmerican, QStringLiteral("31 Ma 2027"), std::nullopt},
      {"a month's number where its name goes", "d MMM yyyy", kAmerican, QStringLiteral("31 3 2027"), std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Comparing optionals also tells a refusal from a wrapped but invalid QDate, which would not
    // equal nullopt.
    EXPECT_EQ(readTypedDay(c.typed, QString::fromLatin1(c.format), c.locale), c.day);
  }
}

TEST(TypedDateTimeTest, ATimeIsReadWholeOnTheClockItsFormatShows) {
  const struct {
    const char* name;
    // An "Ap" in the format makes it a 12-hour clock. Without it, a day period in the text is
    // refused, as in "9:00 pm".
    const char* format;
    const QLocale& locale;
    // Run-together digits work here too: "2115" is 21 and 15. Minutes need both digits, so "21:1"
    // counts as unfinished.
    QString typed;
    // On the 12-hour clock PM adds twelve, so 7:30 PM is 19:30, but 12:05 PM stays 12:05 and 12:05
    // AM becomes 0:05. With no day period, "7:30" could be either and is refused, while "19:30"
    // and "0:15" have one meaning and are accepted. "13:30 PM" contradicts itself and is refused.
    std::optional<QTime> time;
  } kCases[] = {
      {"as shown", "HH:mm", kRussian, QStringLiteral("07:30"), QTime(7, 30)},
      {"one-digit hour", "H:mm", kRussian, QStringLiteral("7:30"), QTime(7, 30)},
      {"evening", "H:mm", kRussian, QStringLiteral("21:15"), QTime(21, 15)},
      {"run together", "H:mm", kRussian, QStringLiteral("2115"), QTime(21, 15)},
      {"other mark", "H:mm", kRussian, QStringLiteral("21.15"), QTime(21, 15)},
      {"minutes not yet whole", "H:mm", kRussian, QStringLiteral("21:1"), std::nullopt},
      {"no minutes", "H:mm", kRussian, QStringLiteral("21"), std::nullopt},
      {"hour 24", "H:mm", kRussian, QStringLiteral("24:00"), std::nullopt},
      {"minute 60", "H:mm", kRussian, QStringLiteral("7:60"), std::nullopt},
      {"a day period on a 24-hour clock", "H:mm", kRussian, QStringLiteral("9:00 pm"), std::nullopt},
      {"evening on a 12-hour clock", "h:mm Ap", kAmerican, QStringLiteral("7:30 PM"), QTime(19, 30)},
      {"lower case", "h:mm Ap", kAmerican, QStringLiteral("7:30 pm"), QTime(19, 30)},
      {"its first letter", "h:mm Ap", kAmerican, QStringLiteral("7:30p"), QTime(19, 30)},
      {"midnight", "h:mm Ap", kAmerican, QStringLiteral("12:05 AM"), QTime(0, 5)},
      {"noon", "h:mm Ap", kAmerican, QStringLiteral("12:05 PM"), QTime(12, 5)},
      {"morning or evening not said", "h:mm Ap", kAmerican, QStringLiteral("7:30"), std::nullopt},
      {"24-hour time on a 12-hour clock", "h:mm Ap", kAmerican, QStringLiteral("19:30"), QTime(19, 30)},
      {"hour 0 on a 12-hour clock", "h:mm Ap", kAmerican, QStringLiteral("0:15"), QTime(0, 15)},
      {"13 in the evening", "h:mm Ap", kAmerican, QStringLiteral("13:30 PM"), std::nullopt},
      {"a word that is no day period", "h:mm Ap", kAmerican, QStringLiteral("7:30 xm"), std::nullopt},
      {"day period first", "Ap h:mm", kKorean, QStringLiteral("오후 7:30"), QTime(19, 30)},
      {"a letter both day periods begin with", "Ap h:mm", kKorean, QStringLiteral("오 7:30"), std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // One letter is enough for a day period if it settles the matter: "p" does, but the syllable
    // shared by both Korean words does not.
    EXPECT_EQ(readTypedTime(c.typed, QString::fromLatin1(c.format), c.locale), c.time);
  }
}

}  // namespace
}  // namespace quelto

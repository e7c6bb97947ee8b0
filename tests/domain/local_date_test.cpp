/*
 * Checks the calendar day type: month lengths and month arithmetic, the key made of year, month
 * and day digits, the count of days from 1 January 1970, JSON text, and instants in a time zone.
 * Day numbers are converted in both directions, so a day has to survive the round trip. The same
 * arithmetic is then pushed to the ends of the 64-bit range, where results must stay valid days.
 * Keys read back are limited to the years 1900 to 9999, while the type itself goes far beyond.
 */
#include "domain/local_date.h"

#include <limits>

#include <gtest/gtest.h>

#include "domain/decoding_error.h"

namespace quelto {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Century years are leap years only when 400 divides them: 2000 has a 29 February, 1900 does not.
TEST(LocalDateTest, MonthLengths) {
  const struct {
    std::int64_t year, month;
    int days;
  } kCases[] = {{2000, 2, 29}, {2024, 2, 29}, {1900, 2, 28}, {2023, 2, 28}, {2023, 4, 30}, {2023, 12, 31}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
    EXPECT_EQ(LocalDate::daysInMonth(c.year, c.month), c.days);
  }
}

// A day past the end of the target month becomes its last day and does not spill over: 31 January
// plus 1 gives 29 February 2024. Going back rounds years down: May is index 4, and 4 - 29 is -25,
// which is 3 years back and index 11, so May 2024 becomes December 2021.
TEST(LocalDateTest, AddingMonthsClampsToMonthLength) {
  const struct {
    LocalDate from;
    std::int64_t months;
    LocalDate expected;
  } kCases[] = {
      {{2024, 1, 31}, 1, {2024, 2, 29}},   {{2024, 2, 29}, 12, {2025, 2, 28}},
      {{2024, 3, 31}, -1, {2024, 2, 29}},  {{2024, 1, 15}, -1, {2023, 12, 15}},
      {{2023, 12, 31}, 2, {2024, 2, 29}},  {{2024, 5, 10}, -29, {2021, 12, 10}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.from.text() + " + " + std::to_string(c.months));
    EXPECT_EQ(c.from.addingMonths(c.months), c.expected);
  }
}

TEST(LocalDateTest, DayKeys) {
  EXPECT_EQ(LocalDate(2024, 3, 5).dayKey(), 20240305);
  EXPECT_EQ(LocalDate::fromDayKey(19000101), LocalDate(1900, 1, 1));
  EXPECT_EQ(LocalDate::fromDayKey(99991231), LocalDate(9999, 12, 31));
  // The element type is spelled out because int literals mixed with 64-bit constants cannot be
  // deduced as one list type. The rows lie outside the accepted years or name days that do not
  // exist, such as 29 February 2023.
  for (std::int64_t bad : std::initializer_list<std::int64_t>{18991231, 19000100, 20241301, 20230229, 0, 100000101, -20240101, kMax, kMin}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(LocalDate::fromDayKey(bad).has_value());
  }
}

// Day 0 is 1 January 1970 and earlier days are negative, so 31 December 1969 is -1. Weekdays run
// from 1 for Monday to 7 for Sunday.
TEST(LocalDateTest, DayNumbersRoundTrip) {
  const struct {
    LocalDate day;
    std::int64_t number;
  } kCases[] = {{{1970, 1, 1}, 0},      {{1969, 12, 31}, -1},    {{2000, 3, 1}, 11017},
                {{2024, 2, 29}, 19782}, {{1900, 1, 1}, -25567}, {{9999, 12, 31}, 2932896}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.day.text());
    EXPECT_EQ(c.day.dayNumber(), c.number);
    EXPECT_EQ(LocalDate::fromDayNumber(c.number), c.day);
  }
  EXPECT_EQ(LocalDate(2024, 3, 4).weekday(), 1);  // a Monday
  EXPECT_EQ(LocalDate(2024, 3, 10).weekday(), 7);
}

// Ordinary days take a quick 64-bit path, extreme ones a 128-bit path:
// keys and numbers run on without a seam where one path hands over to the
// other, and far from 1970 on both sides.
TEST(LocalDateTest, DayNumbersRunOnAcrossThePaths) {
  const struct {
    const char* name;
    LocalDate day;
  } kCases[] = {
      {"year 0", {-1, 12, 31}},
      {"before the year 0", {-401, 2, 28}},
      {"last quick year", {999'999'999'999, 12, 31}},
      {"first quick year going back", {-999'999'999'999, 12, 31}},
      {"first wide year going back", {-1'000'000'000'000, 12, 31}},
      {"around the quick day numbers", LocalDate::fromDayNumber(99'999'999'999'998)},
      {"around the quick day numbers going back", LocalDate::fromDayNumber(-100'000'000'000'001)},
  };
  // Steps to the next day by the calendar, without day numbers, so the expected value does not
  // come from the conversion being tested.
  const auto dayAfter = [](LocalDate d) {
    if (d.day() < LocalDate::daysInMonth(d.year(), d.month())) return LocalDate(d.year(), d.month(), d.day() + 1);
    if (d.month() < 12) return LocalDate(d.year(), d.month() + 1, 1);
    return LocalDate(d.year() + 1, 1, 1);
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const LocalDate next = dayAfter(c.day);
    EXPECT_EQ(next.dayNumber(), c.day.dayNumber() + 1);
    EXPECT_EQ(LocalDate::fromDayNumber(c.day.dayNumber()), c.day);
    EXPECT_EQ(LocalDate::fromDayNumber(c.day.dayNumber() + 1), next);
    // Month and day are added to a negative year as well: -401-02-28 gives -4010000 + 228 =
    // -4009772. The next day, 1 March, gives -4009699, so keys still rise with the days.
    EXPECT_EQ(c.day.dayKey(), c.day.year() * 10000 + c.day.month() * 100 + c.day.day());
    EXPECT_LT(c.day.dayKey(), next.dayKey());
  }
  EXPECT_EQ(LocalDate(0, 3, 1).dayNumber(), -719468);
  EXPECT_EQ(LocalDate::fromDayNumber(100'000'000'000'000).dayNumber(), 100'000'000'000'000);
}

TEST(LocalDateTest, ExtremeDayNumbersNeitherOverflowNorBreakTheDay) {
  // 719468 is the number of days from 1 March of year 0 to 1 January 1970, so kMax - 719468 is the
  // largest number to which that shift can be added without overflow.
  for (std::int64_t n : {kMax, kMin, kMax - 719468, kMin + 1}) {
    SCOPED_TRACE(n);
    const LocalDate d = LocalDate::fromDayNumber(n);
    EXPECT_TRUE(LocalDate::isValid(d.year(), d.month(), d.day()));
    EXPECT_EQ((n > 0), d.year() > 1970);
    // Keys and numbers of such days saturate instead of wrapping.
    EXPECT_EQ(n > 0, d.dayKey() > 0);
    EXPECT_EQ(n > 0, d.dayNumber() > 0);
  }
  // The year stays at the limit when the months would carry it past, instead of wrapping to the
  // other sign.
  EXPECT_EQ(LocalDate(kMax, 12, 31).addingMonths(kMax).year(), kMax);
  EXPECT_EQ(LocalDate(kMin, 1, 1).addingMonths(kMin).year(), kMin);
}

// Parts may have odd widths: the accepted texts here are ten characters long, with a plus sign, an
// extra zero or a second hyphen making up the length. "2024-3-05" has nine and is refused.
TEST(LocalDateTest, JsonText) {
  EXPECT_EQ(LocalDate(987, 1, 2).text(), "0987-01-02");
  const struct {
    const char* text;
    std::optional<LocalDate> expected;
  } kCases[] = {
      {"2024-03-05", LocalDate(2024, 3, 5)}, {"2024-003-5", LocalDate(2024, 3, 5)},
      {"+2024-3-05", LocalDate(2024, 3, 5)}, {"2024-3-05", std::nullopt},
      {"2024-02-30", std::nullopt},          {"1899-12-31", std::nullopt},
      {"20240305xx", std::nullopt},          {"abc", std::nullopt},
      {"2024--3-05", LocalDate(2024, 3, 5)}, {"99999-1-01", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    if (c.expected) {
      EXPECT_EQ(LocalDate::fromJsonText(c.text), *c.expected);
    } else {
      // Written out instead of EXPECT_THROW, since the message is checked too: it has to end with
      // the text that was refused.
      try {
        LocalDate::fromJsonText(c.text);
        ADD_FAILURE() << "decoded";
      } catch (const DecodingError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("Неверная дата: ") + c.text);
      }
    }
  }
}

TEST(LocalDateTest, InstantsInTimeZones) {
  // 2024-03-05 00:00 in Moscow (UTC+3) is 2024-03-04 21:00 UTC.
  const Instant start = LocalDate(2024, 3, 5).date("Europe/Moscow");
  EXPECT_DOUBLE_EQ(start.unixSeconds(), 1709586000.0);
  EXPECT_EQ(LocalDate::fromDate(start, "Europe/Moscow"), LocalDate(2024, 3, 5));
  EXPECT_EQ(LocalDate::fromDate(start, "UTC"), LocalDate(2024, 3, 4));
  // One second before the start belongs to the day before, so date() gives the first second of its
  // day.
  EXPECT_EQ(LocalDate::fromDate(start - 1, "Europe/Moscow"), LocalDate(2024, 3, 4));
  // Proleptic Gregorian before 1582.
  EXPECT_EQ(LocalDate::fromDate(LocalDate(1500, 3, 1).date("UTC"), "UTC"), LocalDate(1500, 3, 1));
}

TEST(LocalDateTest, OrderingAndHashing) {
  EXPECT_LT(LocalDate(2023, 12, 31), LocalDate(2024, 1, 1));
  // Equal days must hash alike, or unordered containers would miss them.
  EXPECT_EQ(std::hash<LocalDate>()(LocalDate(2024, 1, 1)), std::hash<LocalDate>()(LocalDate(2024, 1, 1)));
}

}  // namespace
}  // namespace quelto

/*
 * Checks the calendar arithmetic behind day, week and month periods. PeriodCalendar holds the
 * first weekday and cuts weeks with it, DayRange is a span with both ends included, and Period
 * joins a kind with the range that contains a day and can move by a number of periods. The
 * calendar is passed to containing and again to shifted. Many cases use the ends of the 64-bit
 * range, where the results must saturate or come back empty without overflow or endless loops.
 */
#include "domain/period_calendar.h"

#include <limits>
#include <string>
#include <unordered_set>

#include <gtest/gtest.h>

#include "domain/day_range.h"
#include "domain/decoding_error.h"
#include "domain/period.h"
#include "domain/period_kind.h"
#include "support/domain_printers.h"

namespace quelto {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

LocalDate day(std::int64_t y, std::int64_t m, std::int64_t d) { return LocalDate(y, m, d); }

// Weekdays run from 1 for Monday to 7 for Sunday, and a week starts on the nearest first weekday
// at or before the day. With Wednesday weeks, Tuesday 2 January 2024 goes back six days, to 27
// December 2023.
TEST(PeriodCalendarTest, WeekIsCutAtTheFirstWeekday) {
  const struct {
    const char* name;
    std::int64_t firstWeekday;
    LocalDate day;
    LocalDate start;
  } kCases[] = {
      {"Monday weeks, Sunday", 1, day(2024, 3, 10), day(2024, 3, 4)},
      {"Monday weeks, Monday", 1, day(2024, 3, 4), day(2024, 3, 4)},
      {"Sunday weeks, Sunday", 7, day(2024, 3, 10), day(2024, 3, 10)},
      {"Sunday weeks, Saturday", 7, day(2024, 3, 16), day(2024, 3, 10)},
      {"Saturday weeks, Friday", 6, day(2024, 3, 15), day(2024, 3, 9)},
      {"before 1970", 1, day(1969, 12, 31), day(1969, 12, 29)},
      {"across a year", 3, day(2024, 1, 2), day(2023, 12, 27)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const PeriodCalendar calendar(c.firstWeekday);
    EXPECT_EQ(calendar.weekStart(c.day), c.start);
    const DayRange week = calendar.weekRange(c.day);
    EXPECT_EQ(week.start(), c.start);
    // Both ends are included, so a seven-day week has its ends 6 apart.
    EXPECT_EQ(week.end().dayNumber() - c.start.dayNumber(), 6);
    EXPECT_EQ(week.start().weekday() % 7, c.firstWeekday % 7);
  }
}

TEST(PeriodCalendarTest, WeekdayOrderStartsAtTheFirstWeekday) {
  EXPECT_EQ(PeriodCalendar(1).weekdayOrder(), (std::array<int, 7>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(PeriodCalendar(7).weekdayOrder(), (std::array<int, 7>{7, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(PeriodCalendar(3).weekdayOrder(), (std::array<int, 7>{3, 4, 5, 6, 7, 1, 2}));
}

// A week that crosses the edge of a range belongs to the side holding its fourth day, so adjoining
// months never both claim it. With Monday weeks that day is Thursday: the week of 26 February 2024
// has it on 29 February and is left out of March. With Sunday weeks, the one starting on 31 March
// is left out too, as its fourth day is 3 April.
TEST(PeriodCalendarTest, WeeksBelongToTheRangeOfTheirFourthDay) {
  const struct {
    const char* name;
    std::int64_t firstWeekday;
    DayRange range;
    std::vector<LocalDate> starts;
  } kCases[] = {
      {"March 2024, Monday weeks", 1, DayRange(day(2024, 3, 1), day(2024, 3, 31)),
       {day(2024, 3, 4), day(2024, 3, 11), day(2024, 3, 18), day(2024, 3, 25)}},
      {"March 2024, Sunday weeks", 7, DayRange(day(2024, 3, 1), day(2024, 3, 31)),
       {day(2024, 3, 3), day(2024, 3, 10), day(2024, 3, 17), day(2024, 3, 24)}},
      {"one day that is the fourth", 1, DayRange(day(2024, 3, 7)), {day(2024, 3, 4)}},
      {"one day that is not the fourth", 1, DayRange(day(2024, 3, 8)), {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<LocalDate> starts;
    for (const DayRange& week : PeriodCalendar(c.firstWeekday).weeks(c.range)) {
      EXPECT_EQ(week.end().dayNumber() - week.start().dayNumber(), 6);
      starts.push_back(week.start());
    }
    EXPECT_EQ(starts, c.starts);
  }
}

// A first weekday outside 1 to 7 must still give a usable calendar: the week start is 0 to 6 days
// back, and the order holds valid weekdays only.
TEST(PeriodCalendarTest, ExtremeSettingsAndDaysNeitherOverflowNorLoop) {
  for (std::int64_t first : {kMin, kMax, std::int64_t{0}, std::int64_t{-6}}) {
    SCOPED_TRACE(first);
    const PeriodCalendar calendar(first);
    const LocalDate d = day(2024, 3, 10);
    const std::int64_t back = d.dayNumber() - calendar.weekStart(d).dayNumber();
    EXPECT_GE(back, 0);
    EXPECT_LE(back, 6);
    for (int w : calendar.weekdayOrder()) {
      EXPECT_GE(w, 1);
      EXPECT_LE(w, 7);
    }
  }
  const PeriodCalendar calendar;
  const LocalDate lowest = LocalDate::fromDayNumber(kMin);
  const LocalDate highest = LocalDate::fromDayNumber(kMax);
  // The results are not compared; these calls must simply return when the week would reach past
  // the lowest or highest day number.
  calendar.weekRange(lowest);
  calendar.weekRange(highest);
  // The range spans 21 days, which can hold at most three fourth days.
  EXPECT_LE(calendar.weeks(DayRange(LocalDate::fromDayNumber(kMax - 20), highest)).size(), 3u);
  EXPECT_LE(calendar.weeks(DayRange(lowest, LocalDate::fromDayNumber(kMin + 20))).size(), 3u);
}

// 2024 is a leap year, so 29 February must be among the days, and both bounds belong to the range.
TEST(DayRangeTest, DaysAndContainment) {
  const DayRange range(day(2024, 2, 27), day(2024, 3, 2));
  EXPECT_EQ(range.days(), (std::vector<LocalDate>{day(2024, 2, 27), day(2024, 2, 28), day(2024, 2, 29),
                                                  day(2024, 3, 1), day(2024, 3, 2)}));
  EXPECT_EQ(range.dayCount(), 5);
  EXPECT_EQ(DayRange(day(2024, 3, 1)).days(), std::vector<LocalDate>{day(2024, 3, 1)});
  EXPECT_TRUE(range.contains(day(2024, 2, 27)));
  EXPECT_TRUE(range.contains(day(2024, 3, 2)));
  EXPECT_FALSE(range.contains(day(2024, 2, 26)));
  EXPECT_FALSE(range.contains(day(2024, 3, 3)));
  // The last day number is reached without stepping past it.
  EXPECT_EQ(DayRange(LocalDate::fromDayNumber(kMax - 1), LocalDate::fromDayNumber(kMax)).days().size(), 2u);
}

// The prefix is the first n days, ending at start + n - 1: four days from 1 March end on 4 March.
// An n of zero or less gives nullopt, since a range cannot be empty, and an n beyond the length
// gives the whole range. Computing n - 1 for kMin or adding kMax to the start would overflow.
TEST(DayRangeTest, Prefix) {
  const DayRange range(day(2024, 3, 1), day(2024, 3, 10));
  const struct {
    const char* name;
    std::int64_t n;
    std::optional<DayRange> expected;
  } kCases[] = {
      {"zero", 0, std::nullopt},
      {"negative", -3, std::nullopt},
      {"lowest", kMin, std::nullopt},
      {"one", 1, DayRange(day(2024, 3, 1))},
      {"part", 4, DayRange(day(2024, 3, 1), day(2024, 3, 4))},
      {"exact", 10, range},
      {"longer", 11, range},
      {"highest", kMax, range},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(range.prefix(c.n), c.expected);
  }
}

// Equal bounds make a valid one-day range. Reversed ones throw, and the try block is used so that
// the message can be checked as well as the type.
TEST(DayRangeTest, DecodedBoundsMustBeOrdered) {
  EXPECT_EQ(DayRange::fromDecodedBounds(day(2024, 3, 1), day(2024, 3, 1)), DayRange(day(2024, 3, 1)));
  try {
    DayRange::fromDecodedBounds(day(2024, 3, 10), day(2024, 3, 1));
    FAIL() << "reversed bounds decoded";
  } catch (const DecodingError& e) {
    EXPECT_STREQ(e.what(), "Invalid date range");
  }
}

// A shift moves whole periods, not the day they were made from: the month of 31 January plus one
// is all of February 2024, with no spill into March. Thirteen months back from January 2024
// crosses two year ends and lands in December 2022.
TEST(PeriodTest, ContainingAndShifted) {
  const PeriodCalendar monday(1);
  const struct {
    const char* name;
    PeriodKind kind;
    LocalDate day;
    std::int64_t n;
    DayRange expected;
  } kCases[] = {
      {"month of Jan 31 plus one", PeriodKind::month, day(2024, 1, 31), 1, DayRange(day(2024, 2, 1), day(2024, 2, 29))},
      {"month minus thirteen", PeriodKind::month, day(2024, 1, 15), -13, DayRange(day(2022, 12, 1), day(2022, 12, 31))},
      {"week minus one", PeriodKind::week, day(2024, 3, 6), -1, DayRange(day(2024, 2, 26), day(2024, 3, 3))},
      {"week plus zero", PeriodKind::week, day(2024, 3, 6), 0, DayRange(day(2024, 3, 4), day(2024, 3, 10))},
      {"day across a month", PeriodKind::day, day(2024, 2, 28), 2, DayRange(day(2024, 3, 1))},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const Period period = Period::containing(c.kind, c.day, monday);
    EXPECT_TRUE(period.range().contains(c.day));
    EXPECT_EQ(period.shifted(c.n, monday), Period(c.kind, c.expected));
  }
  // Shifts by any 64-bit count saturate instead of overflowing.
  for (PeriodKind kind : kAllPeriodKinds) {
    for (std::int64_t n : {kMin, kMax}) {
      const Period shifted = Period::containing(kind, day(2024, 3, 6), monday).shifted(n, monday);
      // Only the kind is checked, as the saturated range depends on the limits of the date type.
      EXPECT_EQ(shifted.kind(), kind);
    }
  }
}

// 6 and 8 March fall in the same week, so the two periods must be equal and hash equally;
// otherwise unordered containers would store the same period twice. The set of ranges checks this
// for DayRange.
TEST(PeriodTest, EqualPeriodsHashEqually) {
  const PeriodCalendar calendar;
  const Period a = Period::containing(PeriodKind::week, day(2024, 3, 6), calendar);
  const Period b = Period::containing(PeriodKind::week, day(2024, 3, 8), calendar);
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::hash<Period>()(a), std::hash<Period>()(b));
  EXPECT_NE(a, Period::containing(PeriodKind::day, day(2024, 3, 4), calendar).shifted(0, calendar));
  const std::unordered_set<DayRange> ranges = {a.range(), b.range()};
  EXPECT_EQ(ranges.size(), 1u);
}

// The round trip over kAllPeriodKinds catches a kind in that list whose raw value cannot be read
// back. Other text, including a different case, gives nullopt.
TEST(PeriodKindTest, RawValues) {
  for (PeriodKind kind : kAllPeriodKinds) EXPECT_EQ(periodKindFromRawValue(rawValue(kind)), kind);
  EXPECT_EQ(periodKindFromRawValue("week"), PeriodKind::week);
  EXPECT_EQ(periodKindFromRawValue("Week"), std::nullopt);
  EXPECT_EQ(periodKindFromRawValue(""), std::nullopt);
}

}  // namespace
}  // namespace quelto

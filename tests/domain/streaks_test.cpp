/*
 * Checks streak counting and award keys on hand-written input, without plans, marks or an engine.
 * A pattern string becomes a list of steps, and Streaks::scan turns the list into the current run,
 * the best run and the milestone hits. Keys are built from such hits and read back, including
 * older and malformed forms. The milestones for totals are tested separately, as they depend on a
 * plain count and not on runs.
 */
#include "domain/streaks.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/localization.h"
#include "support/domain_printers.h"

namespace quelto {
namespace {

// Written in capitals, the form in which the key further down is expected to contain it.
const Uuid kHabit = *Uuid::parse("8E1F0C2A-1B3C-4D5E-8F90-A1B2C3D4E5F6");

// Steps of consecutive days from `first`: 'd' done, '.' neutral, 'x' broken.
std::vector<StreakStep> daySteps(LocalDate first, std::string_view pattern) {
  // Neutral and broken steps carry no date, but each still uses up one position, so a 'd' after
  // them gets its true calendar day.
  std::vector<StreakStep> steps;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const LocalDate day = LocalDate::fromDayNumber(first.dayNumber() + static_cast<std::int64_t>(i));
    if (pattern[i] == 'd') steps.push_back(StreakStep::doneOn(day));
    if (pattern[i] == '.') steps.push_back(StreakStep::neutralStep());
    if (pattern[i] == 'x') steps.push_back(StreakStep::brokenStep());
  }
  return steps;
}

LocalDate plus(LocalDate day, std::int64_t n) { return LocalDate::fromDayNumber(day.dayNumber() + n); }

TEST(StreaksTest, TenKeptDaysGiveThreeMilestones) {
  const LocalDate start(2024, 3, 1);
  const StreakSummary s = Streaks::scan(daySteps(start, "dddddddddd"), PeriodKind::day);
  EXPECT_EQ(s.current, 10);
  EXPECT_EQ(s.best, 10);
  const std::vector<StreakHit> expected = {{3, plus(start, 2), start, PeriodKind::day},
                                           {7, plus(start, 6), start, PeriodKind::day},
                                           {10, plus(start, 9), start, PeriodKind::day}};
  EXPECT_EQ(s.hits, expected);
  EXPECT_EQ(Streaks::Award::key(kHabit, s.hits[2]), "streak|8E1F0C2A-1B3C-4D5E-8F90-A1B2C3D4E5F6|day|10|20240301");
  // Ten in a row has a title of its own for days only. Seven days and ten weeks fall back to the
  // ordinary title, so both the number and the unit decide.
  EXPECT_EQ(StreakHit::displayTitle(10, PeriodKind::day), localized("Хет-трик"));
  EXPECT_EQ(StreakHit::displayTitle(7, PeriodKind::day), StreakHit::title(7, PeriodKind::day));
  EXPECT_EQ(StreakHit::displayTitle(10, PeriodKind::week), StreakHit::title(10, PeriodKind::week));
}

// A neutral step leaves the run as it is and a broken one sets it to 0, while the best run and
// earlier hits remain. In "ddddxddd" the second run begins at offset 5 and earns the milestone 3
// again, with current 3 and best 4.
TEST(StreaksTest, ScanRuns) {
  const LocalDate start(2024, 1, 1);
  const struct {
    const char* name;
    std::string pattern;
    std::int64_t current, best;
    // The start offset tells apart two hits of the same milestone. Six days give only the hit for
    // 3, since the next milestone is 7.
    std::vector<std::pair<std::int64_t, std::int64_t>> hits;  // milestone, run start offset
  } kCases[] = {
      {"open day keeps the run", "dddddd.", 6, 6, {{3, 0}}},
      {"neutral days inside a run", "dd..d.dd", 5, 5, {{3, 0}}},
      {"broken resets, second run has its own start", "ddddxddd", 3, 4, {{3, 0}, {3, 5}}},
      {"broken at the end", "dddx", 0, 3, {{3, 0}}},
      {"nothing", "", 0, 0, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const StreakSummary s = Streaks::scan(daySteps(start, c.pattern), PeriodKind::day);
    EXPECT_EQ(s.current, c.current);
    EXPECT_EQ(s.best, c.best);
    // The sizes must match before the loop indexes both lists.
    ASSERT_EQ(s.hits.size(), c.hits.size());
    for (std::size_t i = 0; i < c.hits.size(); ++i) {
      EXPECT_EQ(s.hits[i].milestone, c.hits[i].first);
      EXPECT_EQ(s.hits[i].runStart, plus(start, c.hits[i].second));
    }
  }
}

TEST(StreaksTest, NoHitsBeyondAHundred) {
  // The steps are single days but the unit passed is week: scan counts steps and copies the unit
  // into the hits without checking the distance between dates.
  const StreakSummary s = Streaks::scan(daySteps(LocalDate(2024, 1, 1), std::string(150, 'd')), PeriodKind::week);
  EXPECT_EQ(s.current, 150);
  EXPECT_EQ(s.best, 150);
  std::vector<std::int64_t> milestones;
  for (const StreakHit& hit : s.hits) {
    milestones.push_back(hit.milestone);
    EXPECT_EQ(hit.unit, PeriodKind::week);
  }
  EXPECT_EQ(milestones, (std::vector<std::int64_t>{3, 7, 10, 30, 60, 100}));
}

TEST(StreaksTest, AwardKeysReadBack) {
  using Parts = Streaks::Award::KeyParts;
  const std::string id = "8E1F0C2A-1B3C-4D5E-8F90-A1B2C3D4E5F6";
  const struct {
    const char* name;
    std::string key;
    // An empty value means the key is rejected as a whole. Accepted forms are five pieces, four
    // pieces without a unit, and either of these with empty pieces between doubled bars, which are
    // skipped. A leading shown marker is dropped, and a plus sign before the date is allowed. The
    // number 9223372036854775808 is one above the 64-bit maximum, so it is refused instead of
    // wrapping.
    std::optional<Parts> expected;
  } kCases[] = {
      {"five pieces", "streak|" + id + "|week|7|20240304", Parts{kHabit, PeriodKind::week, 7, {2024, 3, 4}}},
      {"shown marker", "_shown|streak|" + id + "|week|7|20240304", Parts{kHabit, PeriodKind::week, 7, {2024, 3, 4}}},
      {"older four pieces", "streak|" + id + "|10|20240301", Parts{kHabit, std::nullopt, 10, {2024, 3, 1}}},
      {"lower-case identifier, doubled bars", "streak||" + std::string("8e1f0c2a-1b3c-4d5e-8f90-a1b2c3d4e5f6") +
       "|day||3|+20240301", Parts{kHabit, PeriodKind::day, 3, {2024, 3, 1}}},
      {"unknown unit", "streak|" + id + "|year|3|20240301", std::nullopt},
      {"unit in capitals", "streak|" + id + "|Day|3|20240301", std::nullopt},
      {"milestone not a number", "streak|" + id + "|day|ten|20240301", std::nullopt},
      {"milestone overflows", "streak|" + id + "|day|9223372036854775808|20240301", std::nullopt},
      {"month 13", "streak|" + id + "|day|3|20241301", std::nullopt},
      {"other first piece", "trophy|" + id + "|day|3|20240301", std::nullopt},
      {"bad identifier", "streak|not-an-id|day|3|20240301", std::nullopt},
      {"too few pieces", "streak|" + id + "|3", std::nullopt},
      {"too many pieces", "streak|" + id + "|day|3|20240301|x", std::nullopt},
      {"empty", "", std::nullopt},
      {"shown marker alone", "_shown|", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Streaks::Award::fromKey(c.key), c.expected);
  }
  // A key made from a hit reads back to the hit's parts.
  const StreakHit hit{30, {2024, 5, 30}, {2024, 5, 1}, PeriodKind::month};
  EXPECT_EQ(Streaks::Award::fromKey(Streaks::Award::key(kHabit, hit)),
            (Parts{kHabit, PeriodKind::month, 30, {2024, 5, 1}}));
}

TEST(StreaksTest, AwardsWithoutAUnitDifferFromEveryUnit) {
  // The copy below changes nothing but the unit, so the inequality can come only from the missing
  // unit. Awards read from older four-piece keys have none and must not equal a day award.
  const Streaks::Award withUnit{kHabit, PeriodKind::day, 3, {2024, 3, 1}, {2024, 3, 3}};
  Streaks::Award without = withUnit;
  without.unit = std::nullopt;
  EXPECT_NE(withUnit, without);
}

TEST(StreaksTest, TotalMilestonesUpTo) {
  EXPECT_TRUE(Streaks::totalMilestonesUpTo(9).empty());
  // The bound is inclusive of milestones reached so far: 49 has passed 10 and 25 but not 50, and 9
  // has passed none. The list ends at 500 however large the total, and a negative total gives an
  // empty list.
  EXPECT_EQ(Streaks::totalMilestonesUpTo(49), (std::vector<std::int64_t>{10, 25}));
  EXPECT_EQ(Streaks::totalMilestonesUpTo(INT64_MAX), (std::vector<std::int64_t>{10, 25, 50, 100, 250, 500}));
  EXPECT_TRUE(Streaks::totalMilestonesUpTo(INT64_MIN).empty());
}

}  // namespace
}  // namespace quelto

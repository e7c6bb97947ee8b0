/*
 * Checks the progress arithmetic of goals: totals of logged amounts, the quarter milestones of a
 * savings goal, what is left to save before a deadline, and which milestone is congratulated. Log
 * items are added to a start amount, milestones are dated from that running total, and the outlook
 * builds on the next milestone not yet reached. Amounts at the ends of the 64-bit range run
 * through most of these steps to show that results are clamped and do not overflow.
 */
#include "domain/goal_milestone.h"

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/celebration_event.h"
#include "domain/localization.h"
#include "domain/savings_outlook.h"

namespace quelto {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Each item gets a fresh id and the same default instant, so expectations can rest only on date
// and value.
GoalLogItem item(LocalDate date, std::int64_t value) { return {Uuid::generate(), date, value, Instant()}; }

TEST(GoalMilestoneTest, SavedTotalIsExact) {
  EXPECT_EQ(savedTotal(10000, {item({2024, 3, 1}, 2500), item({2024, 3, 2}, -1000)}), 11500);
  EXPECT_EQ(savedTotal(10000, {}), 10000);
  // The intermediate sum leaves the 64-bit range and comes back.
  EXPECT_EQ(savedTotal(kMax, {item({2024, 3, 1}, kMax), item({2024, 3, 2}, kMin), item({2024, 3, 3}, kMin)}), -2);
  // The total clamps to a symmetric range, so its lowest value is -kMax and not kMin.
  EXPECT_EQ(savedTotal(kMin, {item({2024, 3, 1}, -1)}), -kMax);
}

TEST(GoalMilestoneTest, SavedInRangeCountsOnlyItemsInside) {
  const DayRange march(LocalDate(2024, 3, 1), LocalDate(2024, 3, 31));
  const std::vector<GoalLogItem> items = {item({2024, 2, 29}, 100), item({2024, 3, 1}, 2000),
                                          item({2024, 3, 31}, -500), item({2024, 4, 1}, 7)};
  // Both ends of the range belong to it: 2000 on the first day and -500 on the last make 1500,
  // while the days just outside add nothing.
  EXPECT_EQ(savedInRange(march, items), 1500);
  EXPECT_EQ(savedInRange(DayRange(LocalDate(2024, 5, 1)), items), 0);
  EXPECT_EQ(savedInRange(march, {item({2024, 3, 2}, kMax), item({2024, 3, 3}, kMax)}), kMax);
}

TEST(GoalMilestoneTest, SavingsMilestones) {
  // The later item comes first on purpose of the check: milestones are dated in date order. 3000
  // on 1 March passes 2500, and 6000 on 5 March passes 5000.
  const std::vector<GoalLogItem> items = {item({2024, 3, 5}, 3000), item({2024, 3, 1}, 3000)};
  const std::vector<GoalMilestone> expected = {{0.25, LocalDate(2024, 3, 1), 2500},
                                               {0.5, LocalDate(2024, 3, 5), 5000},
                                               {0.75, std::nullopt, 7500},
                                               {1.0, std::nullopt, 10000}};
  EXPECT_EQ(savingsMilestones(10000, 0, items), expected);

  const auto odd = savingsMilestones(10001, 0, {});
  ASSERT_EQ(odd.size(), 4u);
  // Quarters that are not whole round up: 10001 / 4 is 2500.25, so the milestone stands at 2501
  // and is never reached too early.
  EXPECT_EQ(odd[0].value, 2501);
  EXPECT_EQ(odd[1].value, 5001);
  EXPECT_EQ(odd[2].value, 7501);
  EXPECT_EQ(odd[3].value, 10001);

  // A target of zero or below has no milestones at all, so callers must not index the result
  // unchecked.
  EXPECT_TRUE(savingsMilestones(0, 0, items).empty());
  EXPECT_TRUE(savingsMilestones(kMin, 0, items).empty());
  // The last milestone is the target itself. Computed through a double, this value would be
  // rounded out of the 64-bit range.
  EXPECT_EQ(savingsMilestones(kMax, 0, {})[3].value, kMax);
}

TEST(GoalMilestoneTest, StartAmountAloneDatesNothing) {
  for (const GoalMilestone& m : savingsMilestones(10000, 5000, {})) EXPECT_FALSE(m.reachedOn.has_value());
  // The start of 5000 already covers two quarters, but they get a date only from the first logged
  // item, here the one that brings the total to 5001.
  const auto m = savingsMilestones(10000, 5000, {item({2024, 3, 2}, 1)});
  EXPECT_EQ(m[0].reachedOn, LocalDate(2024, 3, 2));
  EXPECT_EQ(m[1].reachedOn, LocalDate(2024, 3, 2));
  EXPECT_FALSE(m[2].reachedOn.has_value());
  // A write-off after reaching a quarter does not undate it.
  const auto down = savingsMilestones(100, 0, {item({2024, 3, 1}, 30), item({2024, 3, 2}, -30)});
  EXPECT_EQ(down[0].reachedOn, LocalDate(2024, 3, 1));
}

TEST(GoalMilestoneTest, SavingsOutlook) {
  const LocalDate today(2024, 3, 10);
  const std::vector<GoalLogItem> sixThousand = {item({2024, 3, 1}, 3000), item({2024, 3, 5}, 3000)};
  const struct {
    const char* name;
    std::int64_t target, start;
    std::vector<GoalLogItem> items;
    std::optional<LocalDate> deadline;
    std::optional<double> nextFraction;
    // toNext aims at the next milestone, perWeek at the whole target. With 6000 saved of 10000,
    // toNext is 7500 - 6000 = 1500. Weeks are days divided by seven, rounded up and at least one:
    // eight days give 2, so perWeek is 4000 / 2 = 2000.
    std::optional<std::int64_t> toNext, weeks, perWeek;
    // The deadline day itself still counts as one week. From the day after, this is true and both
    // weekly figures are absent.
    bool passed;
  } kCases[] = {
      {"no deadline", 10000, 0, sixThousand, std::nullopt, 0.75, 1500, std::nullopt, std::nullopt, false},
      {"eight days", 10000, 0, sixThousand, LocalDate(2024, 3, 18), 0.75, 1500, 2, 2000, false},
      {"today", 10000, 0, sixThousand, today, 0.75, 1500, 1, 4000, false},
      {"three days", 10000, 1, sixThousand, LocalDate(2024, 3, 13), 0.75, 1499, 1, 3999, false},
      {"seven days", 10000, 0, sixThousand, LocalDate(2024, 3, 17), 0.75, 1500, 1, 4000, false},
      {"per week rounds up", 10000, 0, {item({2024, 3, 1}, 1)}, LocalDate(2024, 3, 31), 0.25, 2499, 3, 3333, false},
      {"yesterday", 10000, 0, sixThousand, LocalDate(2024, 3, 9), 0.75, 1500, std::nullopt, std::nullopt, true},
      {"already saved", 10000, 12000, {}, LocalDate(2024, 4, 1), std::nullopt, std::nullopt, 4, 0, false},
      {"extreme amounts", kMax, kMin, {item({2024, 3, 1}, kMin)}, LocalDate(2024, 3, 10), 0.25, kMax, 1, kMax,
       false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const SavingsOutlook o = savingsOutlook(c.target, c.start, c.items, c.deadline, today);
    EXPECT_EQ(o.nextMilestone ? std::optional<double>(o.nextMilestone->fraction) : std::nullopt, c.nextFraction);
    EXPECT_EQ(o.toNext, c.toNext);
    EXPECT_EQ(o.weeks, c.weeks);
    EXPECT_EQ(o.perWeek, c.perWeek);
    EXPECT_EQ(o.deadlinePassed, c.passed);
  }
}

TEST(GoalMilestoneTest, Celebrations) {
  using Keys = std::set<std::string>;
  const std::string title = "Марафон";
  const std::string reached = localizedFormat("«%@»: результат достигнут", {title});
  const struct {
    const char* name;
    // A step counts as reached within one millionth: 0.7499995 passes for 0.75, but 0.749 does
    // not.
    std::optional<double> fraction;
    Keys celebrated;
    std::optional<std::string> eventKey;
    std::string text;
    // Holds each step reached but not yet celebrated, also those passed over in silence. A jump to
    // 0.8 gives one event, for m75, yet returns m25 and m50 too, so that a caller who keeps them
    // will not see them again. If the highest step is already celebrated there is no event, though
    // lower keys may still be new.
    Keys newKeys;
  } kCases[] = {
      {"no fraction", std::nullopt, {}, std::nullopt, "", {}},
      {"below the first step", 0.2, {}, std::nullopt, "", {}},
      {"jump to 80%: only 75 congratulated", 0.8, {}, "m75",
       localizedFormat("«%@»: пройдено %lld%%", {title, 75}), {"m25", "m50", "m75"}},
      {"within one millionth", 0.7499995, {"m25", "m50"}, "m75",
       localizedFormat("«%@»: пройдено %lld%%", {title, 75}), {"m75"}},
      {"a quarter within one millionth", 0.2499995, {}, "m25",
       localizedFormat("«%@»: пройдено %lld%%", {title, 25}), {"m25"}},
      {"a quarter not reached", 0.2499, {}, std::nullopt, "", {}},
      {"just below", 0.749, {"m25"}, "m50", localizedFormat("«%@»: пройдено %lld%%", {title, 50}), {"m50"}},
      {"done, nothing celebrated", 1.0, {}, "m100", reached, {"m25", "m50", "m75", "m100"}},
      {"done, only m100 celebrated", 1.0, {"m100"}, std::nullopt, "", {"m25", "m50", "m75"}},
      {"done, everything celebrated", 1.0, {"m25", "m50", "m75", "m100"}, std::nullopt, "", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto result = CelebrationEvent::make(title, c.fraction, c.celebrated);
    EXPECT_EQ(result.newKeys, c.newKeys);
    if (!c.eventKey) {
      EXPECT_TRUE(result.celebrations.empty());
      continue;
    }
    // Stops the test before an empty list is indexed.
    ASSERT_EQ(result.celebrations.size(), 1u);
    EXPECT_EQ(result.celebrations[0], (CelebrationEvent{*c.eventKey, c.text, std::nullopt}));
  }
  // The expected texts come from the same formatting call as the rows, so this literal is what
  // pins the wording.
  EXPECT_EQ(reached, "«Марафон»: результат достигнут");
}

TEST(GoalMilestoneTest, PercentOfTheQuarters) {
  // Only the first element names std::pair; the type of the list is deduced from it, and the bare
  // braces follow.
  for (const auto& [fraction, percent] : {std::pair{0.25, 25}, {0.5, 50}, {0.75, 75}, {1.0, 100}}) {
    EXPECT_EQ((GoalMilestone{fraction, std::nullopt, 0}).percent(), percent);
  }
}

}  // namespace
}  // namespace quelto

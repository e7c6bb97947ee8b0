/*
 * Checks the goal enumerations as they are stored: each raw value must lead back to its case, and
 * anything else must give no case or, when decoding, an exception. Four of the types use text as
 * raw value and share one template; priority uses a number and is checked apart. Titles and the
 * wording of log actions are compared with their Russian texts.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "domain/change_direction.h"
#include "domain/decoding_error.h"
#include "domain/goal_kind.h"
#include "domain/goal_priority.h"
#include "domain/goal_status.h"
#include "domain/life_sphere.h"

namespace quelto {
namespace {

// Every case's raw value reads back as that case, and the order of all
// cases is the stored order.
template <typename Enum>
void expectRoundTrip() {
  for (Enum e : Enum::allCases()) {
    SCOPED_TRACE(std::string(e.rawValue()));
    const auto back = Enum::fromRawValue(e.rawValue());
    // ASSERT leaves only this helper, before the empty optional would be read; the caller then
    // goes on with the next type.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, e);
  }
}

TEST(GoalEnumsTest, RawValuesReadBack) {
  expectRoundTrip<GoalStatus>();
  expectRoundTrip<LifeSphere>();
  expectRoundTrip<GoalKind>();
  expectRoundTrip<ChangeDirection>();
  // The raw value is an integer here, which the std::string in the shared helper could not be
  // built from.
  for (GoalPriority p : GoalPriority::allCases()) EXPECT_EQ(GoalPriority::fromRawValue(p.rawValue()), p);
  // Pins both ends of the stored order, which the round trip alone would not notice changing.
  EXPECT_EQ(GoalStatus::allCases().front(), GoalStatus::notStarted);
  EXPECT_EQ(GoalStatus::allCases().back(), GoalStatus::paused);
  EXPECT_EQ(LifeSphere::allCases().front(), LifeSphere::health);
  EXPECT_EQ(LifeSphere::allCases().back(), LifeSphere::custom);
  EXPECT_EQ(GoalKind(GoalKind::change).rawValue(), "change");
  EXPECT_EQ(GoalPriority(GoalPriority::high).rawValue(), 2);
}

TEST(GoalEnumsTest, TextsThatNameNoCaseGiveNone) {
  // Matching is exact, with no trimming and no change of case. Each text is tried on all four
  // types, so a new row must not be a raw value of any of them.
  const struct {
    const char* name;
    const char* raw;
  } kCases[] = {{"capitalised", "Paused"}, {"trailing space", "paused "}, {"empty", ""}, {"other word", "football"},
                {"kind capitalised", "Steps"}, {"leading space", " growth"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(GoalStatus::fromRawValue(c.raw).has_value());
    EXPECT_FALSE(LifeSphere::fromRawValue(c.raw).has_value());
    EXPECT_FALSE(GoalKind::fromRawValue(c.raw).has_value());
    EXPECT_FALSE(ChangeDirection::fromRawValue(c.raw).has_value());
  }
  EXPECT_EQ(LifeSphere::fromRawValue("relationships"), LifeSphere::relationships);
  EXPECT_EQ(GoalStatus::fromRawValue("paused"), GoalStatus::paused);
}

TEST(GoalEnumsTest, PriorityOnlyFromZeroToTwo) {
  const struct {
    // The extremes catch a value narrowed before it is compared: the lowest 64-bit integer cut to
    // 32 bits is 0, which would pass for low priority.
    std::int64_t raw;
    std::optional<GoalPriority> expected;
  } kCases[] = {{0, GoalPriority::low},
                {1, GoalPriority::medium},
                {2, GoalPriority::high},
                {3, std::nullopt},
                {-1, std::nullopt},
                {std::numeric_limits<std::int64_t>::min(), std::nullopt},
                {std::numeric_limits<std::int64_t>::max(), std::nullopt}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.raw);
    EXPECT_EQ(GoalPriority::fromRawValue(c.raw), c.expected);
  }
}

TEST(GoalEnumsTest, DecodingAnUnknownRawValueFails) {
  EXPECT_EQ(GoalStatus::decode("achieved"), GoalStatus::achieved);
  // Where fromRawValue gives an empty optional, decode throws, so an unknown stored value cannot
  // go on as some default case.
  EXPECT_THROW(GoalStatus::decode("done"), DecodingError);
  EXPECT_THROW(LifeSphere::decode("Health"), DecodingError);
  EXPECT_THROW(GoalPriority::decode(-1), DecodingError);
  EXPECT_EQ(GoalPriority::decode(2), GoalPriority::high);
}

TEST(GoalEnumsTest, RussianTitles) {
  EXPECT_EQ(GoalStatus(GoalStatus::inProgress).title(), "В процессе");
  EXPECT_EQ(GoalPriority(GoalPriority::medium).title(), "Средний");
  EXPECT_EQ(LifeSphere(LifeSphere::growth).title(), "Личностный рост");
  EXPECT_EQ(LifeSphere(LifeSphere::custom).title(), "Своя категория");
  EXPECT_EQ(GoalKind(GoalKind::manual).title(), "Подтвержу сам");
  EXPECT_EQ(ChangeDirection(ChangeDirection::increase).title(), "Увеличить");
}

TEST(GoalEnumsTest, OnlyLoggedKindsHaveALogAction) {
  const struct {
    GoalKind kind;
    std::optional<std::string> action;
    // Separate from having an action: savings are logged but not measured, so one column cannot be
    // derived from the other.
    bool measured;
  } kCases[] = {{GoalKind::steps, std::nullopt, false},
                {GoalKind::savings, "Добавить взнос", false},
                {GoalKind::change, "Записать замер", true},
                {GoalKind::target, "Записать замер", true},
                {GoalKind::manual, std::nullopt, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.kind.rawValue()));
    EXPECT_EQ(c.kind.logActionTitle(), c.action);
    EXPECT_EQ(c.kind.isMeasured(), c.measured);
  }
}

}  // namespace
}  // namespace quelto

/*
 * Checks how the block orders of the goal and statistics screens are read from stored text,
 * written back, and chosen for one goal. A stored order is a comma-separated list of raw names;
 * parsing completes it to a full order, while joining writes just the blocks it is given. On top
 * of that sits a map from goal key to order text, kept as one JSON object, whose entry for a goal
 * wins over the common order. Most tests run a table of named cases and compare space-separated
 * names, so a missing, repeated or misplaced block fails the comparison.
 */
#include "ui/components/screen_blocks.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quelto {
namespace {

// The text holds digits and no letters, so its upper-case and lower-case forms are the same; the
// cases about letter case need a different id.
const Uuid kGoal = *Uuid::parse("11111111-2222-4333-8444-555555555555");
const std::string kGoalKey = "11111111-2222-4333-8444-555555555555";
const std::string kOtherKey = "99999999-2222-4333-8444-555555555555";

// A space goes in before each name except the first, which is found by the text still being empty.
std::string names(const std::vector<GoalBlock>& blocks) {
  std::string text;
  for (GoalBlock block : blocks) text += std::string(text.empty() ? "" : " ") + std::string(rawValue(block));
  return text;
}

const char* const kDefault = "reminders maintenance pace review plan steps history notes";

// Pieces are matched exactly, without trimming: in "steps, notes" the second piece is " notes",
// which matches nothing, so steps leads and notes stays last, where the default puts it. Unknown
// and repeated pieces are dropped, and the blocks not named follow in default order.
TEST(GoalBlockOrderTest, AnyStoredOrderGivesEveryBlockOnce) {
  const struct {
    const char* name;
    const char* stored;
    const char* blocks;
  } kCases[] = {
      {"empty", "", kDefault},
      {"two blocks", "steps,notes", "steps notes reminders maintenance pace review plan history"},
      {"repeats and empty pieces", ",notes,,notes,steps,",
       "notes steps reminders maintenance pace review plan history"},
      {"other case", "History", kDefault},
      {"spaces", "steps, notes", "steps reminders maintenance pace review plan history notes"},
      {"unknown names", "chart,pace", "pace reminders maintenance review plan steps history notes"},
      {"a stats block name", "now", kDefault},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(names(parseGoalBlockOrder(c.stored)), c.blocks);
  }
}

std::string names(const std::vector<StatsBlock>& blocks) {
  std::string text;
  for (StatsBlock block : blocks) text += std::string(text.empty() ? "" : " ") + std::string(rawValue(block));
  return text;
}

TEST(StatsBlockOrderTest, AnyStoredOrderGivesEveryBlockOnce) {
  // Also the result for "now,,comparison", since those two already lead the default order and the
  // empty piece adds nothing.
  const char* const kStatsDefault = "now comparison daily habits stable changes";
  const struct {
    const char* name;
    const char* stored;
    const char* blocks;
  } kCases[] = {
      {"empty", "", kStatsDefault},
      {"one block", "changes", "changes now comparison daily habits stable"},
      {"empty piece", "now,,comparison", kStatsDefault},
      {"other case", "Now", kStatsDefault},
      {"leading space", " daily", kStatsDefault},
      {"repeat and unknown name", "stable,stable,x,now", "stable now comparison daily habits changes"},
      {"two blocks", "daily,now", "daily now comparison habits stable changes"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(names(parseStatsBlockOrder(c.stored)), c.blocks);
  }
  const auto defaults = parseStatsBlockOrder("");
  EXPECT_EQ(joinStatsBlockOrder(defaults), "now,comparison,daily,habits,stable,changes");
  EXPECT_EQ(parseStatsBlockOrder(joinStatsBlockOrder(defaults)), defaults);
  // An empty list does not survive a round trip: it is written as empty text, which parses to the
  // full default order.
  EXPECT_EQ(joinStatsBlockOrder({}), "");
}

TEST(GoalBlockOrderTest, EveryOrderReadsBackAsWritten) {
  // next_permutation ends after the last ordering in ascending sequence, so the loop covers all
  // 40320 orders of the eight blocks only if the list starts sorted by enum value.
  std::vector<GoalBlock> order(kAllGoalBlocks.begin(), kAllGoalBlocks.end());
  do {
    // ASSERT leaves the test at the first order that fails, instead of reporting thousands of
    // them.
    ASSERT_EQ(parseGoalBlockOrder(joinGoalBlockOrder(order)), order) << joinGoalBlockOrder(order);
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(joinGoalBlockOrder({GoalBlock::steps, GoalBlock::notes}), "steps,notes");
  EXPECT_EQ(joinGoalBlockOrder({}), "");
}

TEST(GoalBlockOrderTest, RawValuesMatchExactly) {
  for (GoalBlock block : kAllGoalBlocks) EXPECT_EQ(goalBlockFromRawValue(rawValue(block)), block);
  for (StatsBlock block : kAllStatsBlocks) EXPECT_EQ(statsBlockFromRawValue(rawValue(block)), block);
  EXPECT_EQ(goalBlockFromRawValue("history"), GoalBlock::history);
  EXPECT_EQ(goalBlockFromRawValue("History"), std::nullopt);
  EXPECT_EQ(statsBlockFromRawValue("habits"), StatsBlock::habits);
  EXPECT_EQ(statsBlockFromRawValue("habits "), std::nullopt);
  // A statistics name is not accepted as a goal block; the two sets of names are looked up
  // separately.
  EXPECT_EQ(goalBlockFromRawValue("habits"), std::nullopt);
}

TEST(GoalBlockOrderTest, AGoalFollowsItsOwnEntryElseTheCommonOrder) {
  const struct {
    const char* name;
    GoalBlockOwnOrders own;
    const char* common;
    const char* blocks;
    bool hasOwn;
    // Counts entries under keys other than this goal's, even a key that is no id: kOtherKey and
    // "junk" give 2.
    std::size_t others;
  } kCases[] = {
      {"nothing stored", {}, "", kDefault, false, 0},
      {"common only", {}, "steps,notes", "steps notes reminders maintenance pace review plan history", false, 0},
      {"own entry",
       {{kGoalKey, "notes"}},
       "steps",
       "notes reminders maintenance pace review plan steps history",
       true,
       0},
      {"own empty entry beats the common order", {{kGoalKey, ""}}, "steps,notes", kDefault, true, 0},
      {"lower-case key is another goal's",
       {{"11111111-2222-4333-8444-555555555555", "pace"}, {"11111111-2222-4333-8444-55555555555a", "plan"}},
       "steps",
       "pace reminders maintenance review plan steps history notes",
       true,
       1},
      {"lower-case key only",
       {{"abcdef00-2222-4333-8444-555555555555", "pace"}},
       "steps",
       "steps reminders maintenance pace review plan history notes",
       false,
       1},
      {"own and others",
       {{kGoalKey, "plan"}, {kOtherKey, "pace"}, {"junk", "x"}},
       "",
       "plan reminders maintenance pace review steps history notes",
       true,
       2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The common order is not merged into an own entry: with own "notes" and common "steps", notes
    // leads and steps keeps its default place near the end.
    EXPECT_EQ(names(orderFor(kGoal, c.common, c.own)), c.blocks);
    // Presence of the key decides, not its text, so an empty entry still counts as an own order.
    EXPECT_EQ(hasOwnOrder(kGoal, c.own), c.hasOwn);
    EXPECT_EQ(otherOrderCount(kGoal, c.own), c.others);
  }
  // A lower-case key never matches: the goal's key is its upper-case text.
  const Uuid lowerGoal = *Uuid::parse("abcdef00-2222-4333-8444-555555555555");
  EXPECT_FALSE(hasOwnOrder(lowerGoal, {{"abcdef00-2222-4333-8444-555555555555", "pace"}}));
  EXPECT_TRUE(hasOwnOrder(lowerGoal, {{"ABCDEF00-2222-4333-8444-555555555555", "pace"}}));
}

TEST(GoalBlockOwnOrdersTest, DamagedTextDecodesToNoOwnOrders) {
  const struct {
    const char* name;
    std::string stored;
    GoalBlockOwnOrders orders;
  } kCases[] = {
      {"empty", "", {}},
      {"broken JSON", "{\"" + kGoalKey + "\":\"steps\"", {}},
      {"array", "[\"steps\"]", {}},
      {"text", "\"steps\"", {}},
      {"a value that is a number", "{\"" + kGoalKey + "\":\"steps\",\"" + kOtherKey + "\":3}", {}},
      {"a value that is null", "{\"" + kGoalKey + "\":null}", {}},
      {"trailing garbage", "{}x", {}},
      {"invalid UTF-8", "{\"" + kGoalKey + "\":\"\xff\"}", {}},
      {"empty object", "{}", {}},
      {"two goals",
       "{\"" + kOtherKey + "\":\"pace\",\"" + kGoalKey + "\":\"\"}",
       {{kGoalKey, ""}, {kOtherKey, "pace"}}},
      {"spaces around", " {\"" + kGoalKey + "\" : \"notes,steps\"} ", {{kGoalKey, "notes,steps"}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Decoding is all or nothing: one value that is a number discards the valid "steps" entry
    // beside it as well.
    EXPECT_EQ(decodeOrders(c.stored), c.orders);
  }
}

TEST(GoalBlockOwnOrdersTest, EncodingIsCompactWithSortedKeysAndReadsBack) {
  const GoalBlockOwnOrders orders = {{kOtherKey, "pace,plan"}, {kGoalKey, ""}};
  const std::string stored = encodeOrders(orders);
  // The key starting with 1 comes first although it was listed second, and its empty value is
  // written out, because an empty entry differs from none.
  EXPECT_EQ(stored, "{\"" + kGoalKey + "\":\"\",\"" + kOtherKey + "\":\"pace,plan\"}");
  EXPECT_EQ(decodeOrders(stored), orders);
  // No entries give empty text rather than "{}"; decoding reads either as an empty map.
  EXPECT_EQ(encodeOrders({}), "");
  // A value that is not valid UTF-8 makes the whole result empty.
  EXPECT_EQ(encodeOrders({{kGoalKey, "\xff"}}), "");
}

}  // namespace
}  // namespace quelto

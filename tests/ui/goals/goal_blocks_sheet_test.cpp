/*
 * Checks how the model behind the block-order sheet reads and writes two settings: a common order
 * and a map from goal id to that goal's own order. The tests build a GoalBlocksSheetModel over an
 * InMemorySettings, pick a scope, change the draft, save and read the settings back, so the
 * settings object carries results from one model to the next and to the assertions. The last test
 * hands the stored text to Python, which checks its exact form from outside the program.
 */
#include <cstdlib>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/in_memory_settings.h"
#include "support/files.h"
#include "ui/components/screen_blocks.h"
#include "ui/goals/editor/goal_blocks_sheet_model.h"

namespace quelto {
namespace {

using Scope = GoalBlocksSheetModel::Scope;

const Uuid kGoal = *Uuid::parse("11111111-1111-1111-1111-111111111111");
const Uuid kOther = *Uuid::parse("22222222-2222-2222-2222-222222222222");
// Left out of each list of existing goals given to a model, which is what makes its stored order a
// deleted goal's.
const Uuid kDeleted = *Uuid::parse("33333333-3333-3333-3333-333333333333");

std::string key(const Uuid& id) { return id.toString(); }

TEST(GoalBlocksSheetTest, SavingForOneGoalOrForAll) {
  const std::string others =
      "{\"" + key(kOther) + "\":\"notes\",\"" + key(kDeleted) + "\":\"plan\"}";
  const struct {
    const char* name;
    std::string own;
    bool main;
    Scope scope;
    bool reorder;
    // For the common order, "" stands for the default order; an own entry spells the default out
    // in full, since an entry must exist to set the goal apart.
    std::string expectedCommon;
    GoalBlockOwnOrders expectedOwn;
  } kCases[] = {
      {"all goals with the default order store \"\" and drop this goal's entry",
       "{\"" + key(kGoal) + "\":\"notes\"}", true, Scope::all, false, "", {}},
      {"this goal keeps an entry even in the default order",
       "", true, Scope::goal, false, "steps",
       {{key(kGoal), "reminders,maintenance,pace,review,plan,steps,history,notes"}}},
      {"the main store drops deleted goals' orders", others, true, Scope::all, true, "notes,reminders,maintenance,pace,review,plan,steps,history",
       {{key(kOther), "notes"}}},
      {"the demo store keeps them", others, false, Scope::all, true, "notes,reminders,maintenance,pace,review,plan,steps,history",
       {{key(kOther), "notes"}, {key(kDeleted), "plan"}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    InMemorySettings settings;
    settings.set(kGoalBlockOrder, std::string("steps"));
    settings.set(kGoalBlockOwnOrders, c.own);
    GoalBlocksSheetModel model(settings, kGoal, "Бег", {}, {kGoal, kOther}, c.main);
    model.setScope(c.scope);
    // Puts the draft back to the default whatever was loaded, so the common "steps" stored above
    // does not leak into the expected orders.
    model.reset();
    // In the default order index 7 is notes, so this gives
    // "notes,reminders,maintenance,...,history".
    if (c.reorder) model.moveBlocks({7}, 0);
    model.save();
    EXPECT_EQ(settings.get(kGoalBlockOrder), c.expectedCommon);
    EXPECT_EQ(decodeOrders(settings.get(kGoalBlockOwnOrders)), c.expectedOwn);
  }
}

TEST(GoalBlocksSheetTest, OpensInTheStoredScopeAndExplainsIt) {
  InMemorySettings settings;
  GoalBlocksSheetModel plain(settings, kGoal, "Бег", {GoalBlock::steps}, {}, true);
  EXPECT_EQ(plain.scope(), Scope::all);
  EXPECT_FALSE(plain.hasOwnOrder());
  EXPECT_FALSE(plain.canReset());
  EXPECT_EQ(plain.scopeNote(), "Порядок сохранится для всех целей. У целей со своим порядком он не изменится.");
  EXPECT_FALSE(plain.isVisible(GoalBlock::pace));

  // Written before the next model is built, because the test looks at the scope a model opens in.
  settings.set(kGoalBlockOwnOrders, "{\"" + key(kGoal) + "\":\"notes\",\"" + key(kDeleted) + "\":\"plan\"}");
  GoalBlocksSheetModel own(settings, kGoal, "Бег", {}, {kGoal}, true);
  EXPECT_EQ(own.scope(), Scope::goal);
  EXPECT_EQ(own.draft().front(), GoalBlock::notes);
  EXPECT_EQ(own.scopeNote(), "Порядок сохранится только для цели «Бег». Общий порядок на неё действовать не будет.");
  own.setScope(Scope::all);
  EXPECT_EQ(own.scopeNote(),
            "Порядок сохранится для всех целей. У целей со своим порядком он не изменится. Целей со своим порядком: 1. "
            "Свой порядок этой цели будет убран.");
  // Takes effect in the settings without save(), and drops this goal's entry alone: the deleted
  // goal's order stays, unlike after a save in the main store.
  own.removeOwnOrder();
  EXPECT_EQ(decodeOrders(settings.get(kGoalBlockOwnOrders)), (GoalBlockOwnOrders{{key(kDeleted), "plan"}}));
}

TEST(GoalBlocksSheetTest, PythonReadsTheStoredOwnOrdersAsTheirCompactSortedForm) {
  if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  InMemorySettings settings;
  // The larger id is saved first, so sorted keys cannot come from insertion order. The second
  // model must also keep the entry written by the first.
  for (const Uuid& goal : {kOther, kGoal}) {
    GoalBlocksSheetModel model(settings, goal, "Цель", {}, {kGoal, kOther}, true);
    model.setScope(Scope::goal);
    model.moveBlocks({5}, 0);
    model.save();
  }
  test::TempFolder folder;
  test::writeText(folder.path() / "orders.json", settings.get(kGoalBlockOwnOrders));
  // Dumping the parsed data again with sorted keys and no spaces has to give the same text. A
  // failed assert makes Python exit with a non-zero status, which the test sees below.
  test::writeText(folder.path() / "check.py", R"(
import json, sys
text = open(sys.argv[1], encoding="utf-8").read()
data = json.loads(text)
assert isinstance(data, dict) and len(data) == 2, data
assert text == json.dumps(data, sort_keys=True, separators=(",", ":"), ensure_ascii=False), text
)");
  const std::string command = "python3 '" + (folder.path() / "check.py").string() + "' '" +
                              (folder.path() / "orders.json").string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace quelto

/*
 * Checks which card a goal page shows once a goal is complete or being maintained, and what the
 * maintenance card says. The fixture saves a goal with a fixed start, range and check interval,
 * and a MaintenanceBlockModel reads it through a GoalDetailModel whose day is set by hand. Most
 * checks look at the model's content, while the last test lays out the real MaintenanceBlock and
 * compares positions on screen.
 */
#include <memory>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include "store/goal.h"
#include "store/goal_log.h"
#include "support/services_fixture.h"
#include "ui/components/app_router.h"
#include "ui/goals/goal_detail_model.h"
#include "ui/components/stat_line.h"
#include "ui/goals/maintenance_block.h"
#include "ui/goals/maintenance_block_model.h"
#include "ui/qt_app.h"

namespace quelto {
namespace {

class MaintenanceBlockTest : public test::StoreTest {
 protected:
  // The figures fit together: a start of 80 with a wanted change of 5, and a range from 74 to 76
  // to hold afterwards. Checks are due every 7 days from 1 March, so by 12 March, the day used in
  // the tests, one is overdue.
  std::shared_ptr<Goal> saveGoal(const std::string& kind, const std::string& status, bool maintenance) {
    auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель", clock.now());
    goal->setKindRaw(kind);
    goal->setStatusRaw(status);
    goal->setMaintenanceOn(maintenance);
    goal->setStartMilli(80000);
    goal->setGoalMilli(5000);
    goal->setMaintLowMilli(74000);
    goal->setMaintHighMilli(76000);
    goal->setMaintStartKey(20250301);
    goal->setMaintEveryDays(7);
    context->insert(goal);
    context->save();
    return goal;
  }
  void saveLog(const Goal& goal, std::int64_t key, std::int64_t value) {
    context->insert(std::make_shared<GoalLog>(Uuid::generate(), goal.id(), day(key), value, "", clock.now()));
    context->save();
  }
  // Titles are matched by their beginning, so a line whose title goes on with more text is still
  // found. The first match wins.
  static std::string value(const MaintenanceContent& content, const std::string& titleStart) {
    for (const auto& [title, lineValue] : content.lines) {
      if (title.starts_with(titleStart)) return lineValue;
    }
    return "(none)";
  }

  AppRouter router{settings};
};

TEST_F(MaintenanceBlockTest, CompletionCardForCompleteOrAchievedGoals) {
  const struct {
    const char* name;
    const char* kind;
    const char* status;
    bool maintenance;
    // For the first case 74 lies 6 below the start of 80, more than the wanted change of 5, so the
    // goal is complete although its status still says in progress.
    std::optional<std::int64_t> log;
    MaintenanceContent::Card card;
    const char* title;
    bool finish;
  } kCases[] = {
      {"complete but in progress", "change", "inProgress", false, 74000, MaintenanceContent::Card::completion,
       "Результат достигнут", true},
      {"achieved", "manual", "achieved", false, std::nullopt, MaintenanceContent::Card::completion, "Цель достигнута",
       false},
      {"in maintenance never shows completion", "change", "achieved", true, 74000,
       MaintenanceContent::Card::maintenance, "", false},
      {"neither", "change", "inProgress", false, std::nullopt, MaintenanceContent::Card::none, "", false},
  };
  // Completion can come from the measurements or from the status alone, as the achieved manual
  // goal has no log. Finishing is offered only while the status is not yet achieved. Maintenance
  // goes first: the third goal is complete and achieved as well, but shows the other card.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto goal = saveGoal(c.kind, c.status, c.maintenance);
    if (c.log) saveLog(*goal, 20250310, *c.log);
    GoalDetailModel page(goal, *context, services, router);
    page.setToday(day(20250312));
    const MaintenanceContent content = MaintenanceBlockModel(page).content("UTC");
    EXPECT_EQ(content.card, c.card);
    EXPECT_EQ(content.completionTitle, c.title);
    EXPECT_EQ(content.offersFinish, c.finish);
  }
}

// Both ends belong to the range: 74000 and 76000 are inside, and 76001, one thousandth more, is
// outside. Without a measurement there is nothing to judge and the line says so.
TEST_F(MaintenanceBlockTest, RangeBoundsAreInclusiveAndAnOverdueCheckReadsToday) {
  const struct {
    const char* name;
    std::optional<std::int64_t> latest;
    const char* range;
  } kCases[] = {
      {"no measurement", std::nullopt, "Нет данных"},
      {"the lower bound", 74000, "в пределах: "},
      {"the upper bound", 76000, "в пределах: "},
      {"above", 76001, "вне диапазона: "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto goal = saveGoal("target", "achieved", true);
    if (c.latest) saveLog(*goal, 20250302, *c.latest);
    GoalDetailModel page(goal, *context, services, router);
    page.setToday(day(20250312));  // the check was due on 9 March
    const MaintenanceContent content = MaintenanceBlockModel(page).content("UTC");
    EXPECT_TRUE(value(content, "Диапазон").starts_with(c.range)) << value(content, "Диапазон");
    // A check whose day has passed is shown as due today, not with its old date.
    EXPECT_EQ(value(content, "Следующая проверка"), "сегодня");
  }

  auto goal = saveGoal("target", "achieved", true);
  GoalDetailModel page(goal, *context, services, router);
  page.setToday(day(20250312));
  MaintenanceBlockModel model(page);
  // The check is recorded under the page's day, which takes the next check off today. The page is
  // not reloaded in between, so the model has to see the change on the goal itself.
  model.markMaintenanceCheck();
  EXPECT_EQ(goal->maintLastCheckKey(), 20250312);
  EXPECT_NE(value(model.content("UTC"), "Следующая проверка"), "сегодня");
  model.stopMaintenance();
  // The goal is read back through reopen() to show that stopping was saved and not just set in
  // memory. Taking front() relies on the goal still being stored.
  EXPECT_FALSE(reopen()->fetch<Goal>([&](const Goal& g) { return g.id() == goal->id(); }).front()->maintenanceOn());
}

// The maintenance card reads top to bottom: achieved, start, the owner's
// rule, the range, the next check.
TEST_F(MaintenanceBlockTest, TheRuleStandsBetweenTheStartAndTheRange) {
  test::ensureQApplication();
  auto goal = saveGoal("target", "achieved", true);
  goal->setAchievedAt(Instant(760'000'000));
  goal->setMaintRule("Взвешиваться по понедельникам");
  context->save();
  GoalDetailModel page(goal, *context, services, router);
  page.setToday(day(20250312));
  MaintenanceBlockModel model(page);
  MaintenanceBlock block(model, [] { return std::string("UTC"); });
  block.refresh();
  block.refresh();  // a second look keeps the order
  // Child positions are settled only after the block has a size, is shown and its events have run.
  // Reading them earlier could give the same y for everything.
  block.resize(480, block.sizeHint().height());
  block.show();
  QCoreApplication::processEvents();
  // Positions are mapped into the block, so widgets with different parents can be compared.
  const auto top = [&](QWidget* widget) { return widget->mapTo(&block, QPoint(0, 0)).y(); };
  std::vector<std::pair<std::string, int>> shown;
  for (StatLine* line : block.findChildren<StatLine*>()) {
    // Hidden lines are left out, since they have no meaningful place in the order. Visibility
    // counts only once the block itself is shown.
    if (line->isVisible()) shown.emplace_back(line->accessibleName().toStdString(), top(line));
  }
  // Stays -1 if no label carries the rule, which the assertion below turns into a clear failure
  // before any position is compared.
  int rule = -1;
  for (QLabel* label : block.findChildren<QLabel*>()) {
    if (label->text() == QStringLiteral("Взвешиваться по понедельникам")) rule = top(label);
  }
  ASSERT_GE(rule, 0);
  ASSERT_EQ(shown.size(), 4u);
  for (const auto& [name, y] : shown) {
    SCOPED_TRACE(name);
    const bool beforeRule = name.starts_with("Цель достигнута") || name.starts_with("Поддержание с");
    // Tested in both directions: the achieved and start lines must lie above the rule, and the
    // other two, the range and the next check, must not.
    EXPECT_EQ(y < rule, beforeRule);
  }
}

}  // namespace
}  // namespace quelto

/*
 * Checks the history section of a goal page, from its summary lines down to its row widgets,
 * against goals and log records saved in a test store. The fixture saves records through context,
 * and the data then runs from a GoalDetailModel through a HistoryBlockModel to the content or the
 * HistoryBlock under test. Tests that change records after building the page call reload() on it
 * before they look again. Deletions go through the fixture's UndoCenter, which is then asked to
 * bring the record back.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "operations/undo_center.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/components/app_router.h"
#include "ui/goals/goal_detail_model.h"
#include "ui/goals/history_block.h"
#include "ui/goals/history_block_model.h"
#include "ui/qt_app.h"

namespace quelto {
namespace {

class HistoryBlockTest : public test::StoreTest {
 protected:
  // The goal comes back already saved, so a test that sets more fields on it has to call
  // context->save() again.
  std::shared_ptr<Goal> saveGoal(const std::string& kind) {
    auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель", clock.now());
    goal->setKindRaw(kind);
    goal->setCurrencyCode("RUB");
    context->insert(goal);
    context->save();
    return goal;
  }
  std::shared_ptr<GoalLog> saveLog(const Goal& goal, std::int64_t dayKey, std::int64_t value,
                                   const std::string& source = "", const std::string& note = "") {
    // The creation time is a base plus the number of logs already stored, so logs saved one after
    // another get rising times: 700000000 for the first, 700000001 for the second. This holds as
    // long as nothing is deleted between two calls.
    auto log = std::make_shared<GoalLog>(Uuid::generate(), goal.id(), day(dayKey), value, note,
                                         Instant(700'000'000 + static_cast<double>(context->count<GoalLog>())));
    log->setSourceRaw(source);
    context->insert(log);
    context->save();
    return log;
  }
  // Both models live only for this call. A test that changes records between two looks builds its
  // own page and history model instead.
  HistoryContent contentOf(const std::shared_ptr<Goal>& goal, std::int64_t todayKey) {
    GoalDetailModel page(goal, *context, services, router);
    page.setToday(day(todayKey));
    page.setCalendar(PeriodCalendar(1));  // weeks start on Monday
    return HistoryBlockModel(page, undo).content();
  }
  // An absent line gives "(none)", which keeps it apart from a line that is there with an empty
  // value. If a title occurred twice, the first would win.
  static std::string line(const HistoryContent& content, const char* title) {
    for (const auto& [lineTitle, value] : content.lines) {
      if (lineTitle == title) return value;
    }
    return "(none)";
  }

  AppRouter router{settings};
  UndoCenter undo{services};
};

TEST_F(HistoryBlockTest, SavingsLines) {
  const struct {
    const char* name;
    std::int64_t target;
    std::vector<std::pair<std::int64_t, std::int64_t>> logs;  // day key, amount
    bool weekNegative;
    bool weekZero;
    bool overPlan;
  } kCases[] = {
      // 2025-03-10 is a Monday; today is Wednesday the 12th.
      {"a contribution on the week's first day counts", 100000, {{20250310, 500}}, false, false, false},
      {"the day before the week does not", 100000, {{20250309, 500}}, false, true, false},
      {"a week with only a write-off", 100000, {{20250311, -300}}, true, false, false},
      {"a total over the target", 1000, {{20250301, 1500}}, false, true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto goal = saveGoal("savings");
    goal->setTargetMinor(c.target);
    context->save();
    // Every case saves its own goal into the same store, so the single row expected below also
    // shows that records of earlier cases stay out.
    for (const auto& [key, amount] : c.logs) saveLog(*goal, key, amount);
    const HistoryContent content = contentOf(goal, 20250312);
    EXPECT_EQ(content.header, "Взносы и списания");
    const std::string week = line(content, "За эту неделю");
    // Both the typographic minus and the plain hyphen are accepted, because the sign matters here
    // and not the character used for it.
    EXPECT_EQ(week.find("−") != std::string::npos || week.find('-') != std::string::npos, c.weekNegative) << week;
    // The week counts as zero when its text holds neither a 5 nor a 3, the leading digits of the
    // 500 and -300 used above. A case with other amounts needs other digits here.
    EXPECT_EQ(week.find('5') == std::string::npos && week.find('3') == std::string::npos, c.weekZero) << week;
    EXPECT_EQ(line(content, "Стартовый остаток"), "(none)");
    EXPECT_EQ(content.footer == "Собрано больше плана: шкала заполнена, фактическая сумма сохранена.", c.overPlan);
    // With 1500 collected against a target of 1000 nothing is left to save, so the text must not
    // hold a 1, which either of the two amounts would bring in.
    if (c.overPlan) {
      EXPECT_EQ(line(content, "Осталось").find('1'), std::string::npos);
    }
    EXPECT_FALSE(content.emptyText);
    ASSERT_EQ(content.rows.size(), 1u);
    EXPECT_EQ(content.rows[0].valueInk, c.logs[0].second < 0 ? GoalInk::negative : GoalInk::positive);
  }
}

TEST_F(HistoryBlockTest, MeasurementLines) {
  // The expected numbers use a decimal comma, as in 78,5, so the language is fixed for the whole
  // test.
  const test::ScopedLanguageEnvironment language("ru_RU", {"ru"});
  const struct {
    const char* name;
    std::vector<std::pair<std::int64_t, std::int64_t>> logs;
    // These three are compared as beginnings, so whatever follows the number in the line is not
    // checked.
    std::string last;
    std::string fromPrevious;
    std::string week;
  } kCases[] = {
      {"none", {}, "Нет данных", "(none)", "(none)"},
      {"one item", {{20250311, 80000}}, "80", "Это первый замер", "Недостаточно данных"},
      {"eight days ago and today", {{20250304, 80000}, {20250312, 78500}}, "78,5", "−1,5", "−1,5"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto goal = saveGoal("change");
    goal->setMetricName("Вес");
    context->save();
    for (const auto& [key, value] : c.logs) saveLog(*goal, key, value);
    // In the last case 78500 - 80000 gives -1500 thousandths, shown as −1,5. The reading of 4
    // March lies before the last seven days, yet it serves as the base for the weekly change,
    // since the window itself holds a single reading.
    const HistoryContent content = contentOf(goal, 20250312);
    EXPECT_EQ(content.header, "Замеры: Вес");
    EXPECT_TRUE(line(content, "Последний замер").starts_with(c.last)) << line(content, "Последний замер");
    EXPECT_TRUE(line(content, "От предыдущего").starts_with(c.fromPrevious)) << line(content, "От предыдущего");
    EXPECT_TRUE(line(content, "За последние 7 дней").starts_with(c.week)) << line(content, "За последние 7 дней");
  }
}

TEST_F(HistoryBlockTest, DeletingARecordAndUndoingBringsItBackWhole) {
  auto goal = saveGoal("savings");
  auto health = saveLog(*goal, 20250310, 700, "health");
  auto mine = saveLog(*goal, 20250311, 500, "", "премия");
  GoalDetailModel page(goal, *context, services, router);
  page.setToday(day(20250312));
  HistoryBlockModel history(page, undo);

  // A record whose source is "health" is refused: it is not marked deleted, no undo entry appears,
  // and openLog() does not open it for editing either.
  history.deleteLog(health->id());
  EXPECT_FALSE(health->isDeleted());
  EXPECT_FALSE(undo.entry());
  history.openLog(health->id());
  EXPECT_FALSE(page.sheets().editingLog);

  // Taken before the deletion, so the comparison at the end covers every value that fields()
  // carries and not just the id.
  const GoalLogFields before = mine->fields();
  history.deleteLog(mine->id());
  page.reload();
  EXPECT_EQ(page.goalLogs().size(), 1u);
  ASSERT_TRUE(undo.entry());
  EXPECT_EQ(undo.entry()->message, "Запись удалена");
  undo.perform(*context);
  // Reading through reopen() checks what the undo stored rather than the objects context still
  // holds.
  const auto logs = reopen()->fetchAll<GoalLog>();
  const auto back = std::find_if(logs.begin(), logs.end(), [&](const auto& l) { return l->id() == before.id; });
  ASSERT_NE(back, logs.end());
  EXPECT_EQ((*back)->fields(), before);
}

// Rows of unchanged records are reused between refreshes; every change a
// row shows must still reach it.
TEST_F(HistoryBlockTest, RowsFollowEveryChangeBetweenRefreshes) {
  // The record of 10 March is never edited. Rows run from the newest day down, so it stays at
  // index 1 while the other one changes.
  auto goal = saveGoal("savings");
  auto kept = saveLog(*goal, 20250310, 700);
  auto changed = saveLog(*goal, 20250311, 500);
  GoalDetailModel page(goal, *context, services, router);
  page.setToday(day(20250312));
  HistoryBlockModel history(page, undo);
  const HistoryContent first = history.content();
  ASSERT_EQ(first.rows.size(), 2u);
  const LogRowContent keptRow = first.rows[1];

  // The cases run in order on the same record and their changes add up. The "−$" expected after
  // the currency change relies on the amount of -250 set by the first case, so the order matters.
  const struct {
    const char* name;
    std::function<void()> change;
    std::function<void(const LogRowContent&)> check;
  } kCases[] = {
      {"a new amount", [&] { changed->setValue(-250); },
       [](const LogRowContent& row) { EXPECT_EQ(row.valueInk, GoalInk::negative); }},
      {"a new note", [&] { changed->setNote("премия"); },
       [](const LogRowContent& row) { EXPECT_EQ(row.note, "премия"); }},
      {"a new day", [&] { changed->setDateKey(20250312); },
       [&](const LogRowContent& row) { EXPECT_NE(row.dayText, keptRow.dayText); }},
      {"another currency", [&] { goal->setCurrencyCode("USD"); },
       [](const LogRowContent& row) { EXPECT_EQ(row.valueText.rfind("−$", 0), 0u); }},
      {"a measured goal", [&] { goal->setKindRaw("target"); },
       [](const LogRowContent& row) { EXPECT_EQ(row.valueInk, std::nullopt); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const HistoryContent before = history.content();
    c.change();
    context->save();
    page.reload();
    const HistoryContent after = history.content();
    ASSERT_EQ(after.rows.size(), 2u);
    const auto row = std::find_if(after.rows.begin(), after.rows.end(),
                                  [&](const LogRowContent& r) { return r.id == changed->id(); });
    ASSERT_NE(row, after.rows.end());
    // The whole row is looked up among the earlier ones. Finding no equal row proves that at least
    // one shown value changed, where a stale reused row would be found.
    EXPECT_EQ(std::find(before.rows.begin(), before.rows.end(), *row), before.rows.end());
    c.check(*row);
  }
  // Only the day is compared, because the new currency and kind may alter the amount of the
  // untouched record as well.
  EXPECT_EQ(history.content().rows.back().dayText, keptRow.dayText);
}

TEST_F(HistoryBlockTest, RowsKeepTheirWidgetsAndOrderAcrossDeletionAndUndo) {
  // Qt needs an application object before the first widget is built.
  test::ensureQApplication();
  auto goal = saveGoal("savings");
  auto oldest = saveLog(*goal, 20250309, 100);
  auto middle = saveLog(*goal, 20250310, 200);
  auto newest = saveLog(*goal, 20250311, 300);
  GoalDetailModel page(goal, *context, services, router);
  page.setToday(day(20250312));
  page.reload();
  HistoryBlockModel model(page, undo);
  HistoryBlock block(model);
  block.refresh();
  // The address is kept for comparison: the same pointer after a refresh means the row widget was
  // reused and not rebuilt. The oldest record is never deleted here, so its row has to survive
  // every step.
  LogRow* kept = block.row(oldest->id());
  const struct {
    const char* name;
    std::function<void()> act;
    std::vector<Uuid> order;
  } kCases[] = {
      {"the middle record deleted", [&] { model.deleteLog(middle->id()); }, {newest->id(), oldest->id()}},
      {"the deletion undone", [&] { undo.perform(*context); }, {newest->id(), middle->id(), oldest->id()}},
      {"the newest deleted", [&] { model.deleteLog(newest->id()); }, {middle->id(), oldest->id()}},
  };
  // Each step starts from the state the last one left. The undo has to bring the middle record
  // back before the newest is deleted, or the last expected order would not hold.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    c.act();
    // The page reloads before the block refreshes, since the block gets its records from the page
    // through the model.
    page.reload();
    block.refresh();
    EXPECT_EQ(block.shownRecords(), c.order);
    EXPECT_EQ(block.row(oldest->id()), kept);
  }
}

}  // namespace
}  // namespace quelto

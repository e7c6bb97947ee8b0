/*
 * Drives the entry forms for goal amounts and tracker values through load, field edits, and save
 * or remove, then checks what was written. Goals and trackers are saved first through the working
 * context, which the forms also write to; results are mostly read back through reopen(), so a
 * change left only in the working context does not pass as stored. The undo center receives an
 * entry from each successful operation, and the tests check its message or perform it to prove the
 * earlier state returns.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "domain/money.h"
#include "operations/log_restore.h"
#include "operations/mark_stamps.h"
#include "operations/undo_center.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_tracker.h"
#include "store/mark_clock.h"
#include "store/tracker_log.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/goals/logs/goal_log_form.h"
#include "ui/goals/logs/tracker_log_form.h"

namespace quelto {
namespace {

class GoalLogsTest : public test::StoreTest {
 protected:
  // Sets both a currency and a unit so the same goal serves money and measurement kinds. Kind and
  // status are raw strings, which lets the tests pass values such as "someday" that the app does
  // not recognise.
  std::shared_ptr<Goal> saveGoal(const std::string& kind, const std::string& status = "notStarted") {
    auto goal = std::make_shared<Goal>(Uuid::generate(), "Отпуск", clock.now());
    goal->setKindRaw(kind);
    goal->setCurrencyCode("RUB");
    goal->setUnit("кг");
    goal->setStatusRaw(status);
    context->insert(goal);
    context->save();
    return goal;
  }
  std::shared_ptr<GoalTracker> saveTracker(const Uuid& goalID) {
    auto tracker = std::make_shared<GoalTracker>(Uuid::generate(), goalID, "Занятия", "мин", 0, clock.now());
    context->insert(tracker);
    context->save();
    return tracker;
  }
  // Counts logs of all goals in the store, so it suits only tests that work with a single goal.
  std::size_t storedLogs() const { return reopen()->count<GoalLog>(); }

  // The comma decimals and the Russian messages expected below depend on this language setting.
  test::ScopedLanguageEnvironment environment_{"ru_RU", {"ru-RU"}};
  // Fixed date, so the cap on later dates can be checked against a known value.
  const LocalDate today = day(20250611);
  UndoCenter undo{services};
};

TEST_F(GoalLogsTest, AmountIsReadByKindAndSaveFollowsIt) {
  // Savings amounts are held in hundredths, so "12,5" and "12,50" both give 1250; other kinds use
  // thousandths, so "79,5" gives 79500. The hint is expected only when the text cannot be parsed:
  // zero or negative money parses, yet blocks saving without that hint.
  const struct {
    const char* name;
    const char* kind;
    const char* text;
    std::optional<std::int64_t> amount;
    bool canSave;
    bool hint;
  } kCases[] = {
      {"two decimals", "savings", "12,50", 1250, true, false},
      {"one decimal", "savings", "12,5", 1250, true, false},
      {"too many decimals", "savings", "12,3456", std::nullopt, false, true},
      {"letters", "savings", "abc", std::nullopt, false, true},
      {"zero money", "savings", "0", 0, false, false},
      {"negative money", "savings", "-5", -500, false, false},
      {"measurement", "change", "79,5", 79500, true, false},
      {"zero measurement", "target", "0", 0, true, false},
      {"negative measurement", "change", "-3", -3000, true, false},
      {"unknown kind measures", "someday", "1", 1000, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    GoalLogForm form(saveGoal(c.kind), nullptr, today);
    form.load();
    form.amountText = c.text;
    EXPECT_EQ(form.parsedAmount(), c.amount);
    EXPECT_EQ(form.canSave(), c.canSave);
    EXPECT_EQ(form.footer().starts_with(form.isSavings() ? "Сумма — число" : "Значение — число"), c.hint);
  }
}

TEST_F(GoalLogsTest, FirstRecordStartsTheGoalInTheSameSave) {
  // Only a goal that is not started, or whose status is unknown, moves to inProgress; achieved and
  // paused must survive a new record.
  const struct {
    const char* name;
    const char* status;
    const char* expected;
  } kCases[] = {
      {"not started moves", "notStarted", "inProgress"},
      {"unknown status moves", "someday", "inProgress"},
      {"achieved stays", "achieved", "achieved"},
      {"paused stays", "paused", "paused"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto goal = saveGoal("savings", c.status);
    GoalLogForm form(goal, nullptr, today);
    form.load();
    form.amountText = "200";
    // The sign comes from this flag, not from the text: "200" becomes 20000 hundredths and is
    // stored as -20000.
    form.isWithdrawal = true;
    form.note = "  \n ";
    ASSERT_TRUE(form.save(*context, services, undo));
    const auto stored = reopen();
    // Goals from earlier rows stay in the same store, so the logs are filtered by this goal's id.
    const auto logs = stored->fetch<GoalLog>([&](const GoalLog& log) { return log.goalID() == goal->id(); });
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]->value(), -20000);
    EXPECT_EQ(logs[0]->note(), "");
    EXPECT_EQ(stored->fetch<Goal>([&](const Goal& g) { return g.id() == goal->id(); }).front()->statusRaw(), c.expected);
    ASSERT_TRUE(undo.entry().has_value());
    // The message uses the typographic minus sign, not the ASCII hyphen.
    EXPECT_TRUE(undo.entry()->message.starts_with("Записано: −"));
  }
}

TEST_F(GoalLogsTest, FailedSaveKeepsTheFormAndARetryAddsOne) {
  auto goal = saveGoal("change");
  GoalLogForm form(goal, nullptr, today);
  form.load();
  form.amountText = "79,5";
  failWrites(true);
  EXPECT_FALSE(form.save(*context, services, undo));
  EXPECT_EQ(storedLogs(), 0u);
  // The failed insert must also leave the working context, or the retry would store two logs.
  EXPECT_EQ(context->count<GoalLog>(), 0u);
  EXPECT_FALSE(undo.entry().has_value());
  // The status change belongs to the same save, so it has to be rolled back with the log.
  EXPECT_EQ(goal->statusRaw(), "notStarted");
  EXPECT_EQ(form.amountText, "79,5");
  failWrites(false);
  EXPECT_TRUE(form.save(*context, services, undo));
  EXPECT_EQ(storedLogs(), 1u);
  EXPECT_EQ(undo.entry()->message, "Замер: 79,5\u00a0кг");
}

TEST_F(GoalLogsTest, CorrectionAndDeletionComeBackWithUndo) {
  auto goal = saveGoal("savings", "inProgress");
  auto log = std::make_shared<GoalLog>(Uuid::generate(), goal->id(), day(20250601), -3000, "кафе", Instant{1000});
  context->insert(log);
  context->save();
  // Snapshot taken before the correction changes the log; both undo checks compare against it.
  const GoalLogFields before = log->fields();

  GoalLogForm correction(goal, log, today);
  correction.load();
  // A stored -3000 is split for editing into the withdrawal flag and the unsigned text "30".
  EXPECT_TRUE(correction.isWithdrawal);
  EXPECT_EQ(correction.amountText, "30");
  EXPECT_EQ(correction.date, day(20250601));
  correction.note = "обед";
  correction.date = day(20250701);  // after today: saved as today
  ASSERT_TRUE(correction.save(*context, services, undo));
  EXPECT_EQ(log->dateKey(), 20250611);
  EXPECT_EQ(log->value(), -3000);
  EXPECT_EQ(undo.entry()->message, "Запись исправлена: " + Money::text(-3000, "RUB", true));
  undo.perform(*context);
  EXPECT_EQ(log->fields(), before);

  GoalLogForm deletion(goal, log, today);
  deletion.load();
  ASSERT_TRUE(deletion.remove(*context, services, undo));
  EXPECT_EQ(storedLogs(), 0u);
  EXPECT_EQ(undo.entry()->message, "Запись удалена");
  undo.perform(*context);
  // Undo has to bring back the same record, with its id and creation time, not a fresh copy with
  // equal content.
  const auto back = reopen()->fetchAll<GoalLog>();
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0]->id(), before.id);
  EXPECT_EQ(back[0]->dateKey(), before.dateKey);
  EXPECT_EQ(back[0]->value(), before.value);
  EXPECT_EQ(back[0]->note(), before.note);
  EXPECT_EQ(back[0]->createdAt(), before.createdAt);
}

TEST_F(GoalLogsTest, ActionEntryDeletionLeavesItsMarkAndUndoLiftsIt) {
  auto tracker = saveTracker(saveGoal("steps")->id());
  TrackerLogForm adding(tracker, nullptr, today);
  adding.load();
  EXPECT_FALSE(adding.canSave());
  // Unlike savings amounts, tracker values may be negative; -1 is stored as -1000 thousandths.
  adding.valueText = "-1";
  ASSERT_TRUE(adding.save(*context, services, undo));
  EXPECT_EQ(undo.entry()->message, "Занятия: −1\u00a0мин");
  const auto log = reopen()->fetchAll<TrackerLog>().front();
  EXPECT_EQ(log->valueMilli(), -1000);

  // Fetched again from the working context, because the log above came from a reopened store while
  // remove() acts on *context.
  const auto entry = fetchTrackerLog(log->id(), *context);
  TrackerLogForm deleting(tracker, entry, today);
  deleting.load();
  EXPECT_EQ(deleting.valueText, "-1");
  ASSERT_TRUE(deleting.remove(*context, services, undo));
  // Deletion leaves a mark keyed by the log's id. Undo must clear it as well as restore the entry.
  EXPECT_TRUE(fetchMarkClock(trackerLogMarkKey(log->id()), *reopen()));
  EXPECT_EQ(undo.entry()->message, "Запись удалена");
  undo.perform(*context);
  const auto stored = reopen();
  EXPECT_FALSE(fetchMarkClock(trackerLogMarkKey(log->id()), *stored));
  ASSERT_EQ(stored->count<TrackerLog>(), 1u);
  EXPECT_EQ(stored->fetchAll<TrackerLog>().front()->fields(), entry->fields());
}

}  // namespace
}  // namespace quelto

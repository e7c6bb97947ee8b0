/*
 * Drives a goal's page, the goals tab and the today screen as real widgets over a test store. Each
 * test saves a goal, opens a sheet or pushes a history, types or clicks as a person would, then
 * reads the result back through reopen() so that it sees stored data and not the objects in
 * memory. The fixture's router and undo center are shared by the screens of one test, which is how
 * an entry made in a sheet shows up as an undo message. No event loop runs, so closing a sheet or
 * page takes effect fully only after the deferred deletes are sent by hand.
 */
#include <memory>
#include <string>

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "operations/log_restore.h"
#include "operations/undo_center.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_tracker.h"
#include "store/tracker_log.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/components/app_router.h"
#include "ui/components/save_error_notice.h"
#include "ui/components/navigation_stack.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/goals/goals_screen.h"
#include "ui/goals/logs/goal_log_sheet.h"
#include "ui/goals/logs/tracker_log_sheet.h"
#include "ui/goals/maintenance/maintenance_editor.h"
#include "ui/goals/plan/plan_tracker_row.h"
#include "ui/goals/plan/tracker_editor_model.h"
#include "ui/goals/plan/tracker_history_view.h"
#include "ui/goals/plan_block.h"
#include "ui/goals/review/weekly_review_section.h"
#include "ui/qt_app.h"
#include "ui/today/today_screen.h"

namespace quelto {
namespace {

// Holds the router and undo center that the pages refer to; as fixture members they outlive the
// pages, which are locals of the test bodies.
class GoalPageSheetsTest : public test::StoreTest {
 protected:
  // Widgets need a QApplication, so it has to exist before a test body builds its first page.
  GoalPageSheetsTest() { test::ensureQApplication(); }
  // Returns the same object that was inserted, so a test hands the page the goal the context
  // already tracks.
  std::shared_ptr<Goal> saveGoal(const std::string& kind) {
    auto goal = std::make_shared<Goal>(Uuid::generate(), "Отпуск", clock.now());
    goal->setKindRaw(kind);
    goal->setCurrencyCode("RUB");
    context->insert(goal);
    context->save();
    return goal;
  }
  // Quick values are in thousandths of the unit: 30000 is the button that later reports "+30 мин".
  std::shared_ptr<GoalTracker> saveTracker(const Goal& goal) {
    auto tracker = std::make_shared<GoalTracker>(Uuid::generate(), goal.id(), "Занятия", "мин", 0, clock.now());
    TrackerSpec spec;
    spec.style = TrackerStyle::number;
    spec.period = PeriodKind::week;
    spec.unit = "мин";
    tracker->setSpec(spec);
    tracker->setQuickValues({30000, 60000});
    context->insert(tracker);
    context->save();
    return tracker;
  }

  test::ScopedLanguageEnvironment environment_{"ru_RU", {"ru-RU"}};
  AppRouter router{settings};
  UndoCenter undo{services};
};

TEST_F(GoalPageSheetsTest, TheLogButtonRecordsAContributionWithUndo) {
  auto goal = saveGoal("savings");
  GoalDetailView page(goal, *context, services, undo, router, day(20250611));
  page.show();
  // Setting the flag opens the sheet at once, so openSheet() can be read on the next line without
  // processing events.
  page.model().updateSheets([](auto& s) { s.addingLog = true; });
  auto* sheet = qobject_cast<GoalLogSheet*>(page.openSheet());
  ASSERT_NE(sheet, nullptr);
  EXPECT_FALSE(sheet->saveButton()->isEnabled());
  // The comma is the decimal mark of the ru_RU environment, and the log stores minor units: 12,50
  // becomes 1250.
  QTest::keyClicks(sheet->amountField(), QStringLiteral("12,50"));
  EXPECT_TRUE(sheet->saveButton()->isEnabled());
  sheet->saveButton()->click();
  EXPECT_EQ(reopen()->fetchAll<GoalLog>().front()->value(), 1250);
  ASSERT_TRUE(undo.entry().has_value());
  EXPECT_TRUE(undo.entry()->message.starts_with("Записано: +"));
  // The closed sheet is still waiting for its deferred delete; without this call openSheet() could
  // still find it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(page.openSheet(), nullptr);
  EXPECT_FALSE(page.model().sheets().addingLog);
}

TEST_F(GoalPageSheetsTest, PlanRowsWriteAndOpenTheHistory) {
  auto goal = saveGoal("steps");
  auto tracker = saveTracker(*goal);
  GoalDetailView page(goal, *context, services, undo, router, day(20250611));
  page.show();
  auto* plan = page.findChild<PlanBlock*>();
  ASSERT_NE(plan, nullptr);
  PlanTrackerRow* row = plan->trackerRow(tracker->id());
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->quickButtons().size(), 2u);
  // Each click writes a log of its own; the second must not replace the first. The row pointer
  // compared below shows that the saves did not rebuild the row.
  row->quickButtons()[0]->click();
  row->quickButtons()[0]->click();
  EXPECT_EQ(reopen()->count<TrackerLog>(), 2u);
  EXPECT_EQ(plan->trackerRow(tracker->id()), row);  // updated in place
  EXPECT_EQ(undo.entry()->message, "Занятия: +30\u00a0мин");

  row->openHistory();
  auto* history = page.findChild<TrackerHistoryView*>();
  ASSERT_NE(history, nullptr);
  QListWidget* list = history->entryList();
  ASSERT_EQ(list->count(), 2);
  // One key press deletes the whole selection, and a single undo brings both logs back. The open
  // list follows both changes, going from 2 to 0 and back to 2.
  list->selectAll();
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Delete);
  EXPECT_EQ(reopen()->count<TrackerLog>(), 0u);
  EXPECT_EQ(list->count(), 0);
  EXPECT_EQ(undo.entry()->message, "Запись удалена");
  undo.perform(*context);
  EXPECT_EQ(reopen()->count<TrackerLog>(), 2u);
  EXPECT_EQ(list->count(), 2);

  // Deleting the action returns from its history to the goal.
  TrackerEditorModel editor(goal, fetchGoalTracker(tracker->id(), *context));
  // The removal goes through a separate editor model and not through the page, so the open history
  // has to react to the saved change by itself.
  ASSERT_TRUE(editor.remove(*context, services));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(page.findChild<TrackerHistoryView*>(), nullptr);
}

// 11 June 2025 is a Wednesday, so the page starts on the week of Monday 9 June, and one step back
// is the week of 2 June.
TEST_F(GoalPageSheetsTest, TheReviewKeepsEachWeeksNextStep) {
  auto goal = saveGoal("steps");
  GoalDetailView page(goal, *context, services, undo, router, day(20250611));
  page.show();
  WeeklyReviewSection* review = page.reviewSection();
  ASSERT_NE(review, nullptr);
  // The current week is the last one that can be shown, so the way forward opens only after a step
  // back.
  EXPECT_FALSE(review->nextButton()->isEnabled());
  review->previousButton()->click();
  EXPECT_TRUE(review->nextButton()->isEnabled());
  review->nextStepField()->setFocus();
  QTest::keyClicks(review->nextStepField(), QStringLiteral("Call"));
  // A click made from code does not move the focus, so no focus change stores the text. The switch
  // itself has to save "Call" under the week being left, 2 June, before it loads the empty note of
  // 9 June.
  review->nextButton()->click();  // the field still has the focus
  EXPECT_EQ(review->nextStepField()->toPlainText(), QString());
  review->previousButton()->click();
  EXPECT_EQ(review->nextStepField()->toPlainText(), QStringLiteral("Call"));
  EXPECT_EQ(reopen()->fetchAll<Goal>().front()->reviewNote(day(20250602)), "Call");
  EXPECT_EQ(reopen()->fetchAll<Goal>().front()->reviewNote(day(20250609)), "");

  // Another goal replaces the page while the field still has the focus.
  {
    // The inner block destroys this page with the text typed but the focus never lost, so the note
    // can only be stored on the way out.
    GoalDetailView replaced(goal, *context, services, undo, router, day(20250611));
    replaced.show();
    replaced.reviewSection()->nextStepField()->setFocus();
    QTest::keyClicks(replaced.reviewSection()->nextStepField(), QStringLiteral("Next"));
  }
  EXPECT_EQ(reopen()->fetchAll<Goal>().front()->reviewNote(day(20250609)), "Next");
}

TEST_F(GoalPageSheetsTest, MaintenanceClosesAndLeavesAFailureToTheWindow) {
  auto goal = saveGoal("change");
  GoalDetailView page(goal, *context, services, undo, router, day(20250611));
  page.show();
  page.model().updateSheets([](auto& s) { s.editingMaintenance = true; });
  auto* editor = qobject_cast<MaintenanceEditor*>(page.openSheet());
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->findChildren<SaveErrorNotice*>().isEmpty());
  // Writes fail only during the save; they work again before the store is reopened to check that
  // maintenance stayed off.
  failWrites(true);
  editor->save();
  failWrites(false);
  EXPECT_FALSE(editor->isVisible());
  EXPECT_FALSE(reopen()->fetchAll<Goal>().front()->maintenanceOn());
}

TEST_F(GoalPageSheetsTest, TheGoalsTabStackTakesTheHistory) {
  auto goal = saveGoal("steps");
  auto tracker = saveTracker(*goal);
  // At 600 wide the tab is below the 640 from which a list column is given, so the goal's page is
  // pushed onto the card stack.
  GoalsScreen screen(*context, services, undo, router);
  screen.resize(600, 760);
  screen.show();
  router.openGoal(goal->id(), std::nullopt);
  GoalDetailView* page = screen.pushedPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(screen.cardStack()->depth(), 2);
  // The history becomes a third card on the tab's own stack, above the goal's page.
  page->pushTrackerHistory(tracker);
  EXPECT_EQ(screen.cardStack()->depth(), 3);
  EXPECT_NE(qobject_cast<TrackerHistoryView*>(screen.cardStack()->top()), nullptr);

  // Only the history card may go: the depth drops from 3 to 2 and the goal's page stays the same
  // object.
  ASSERT_TRUE(TrackerEditorModel(goal, tracker).remove(*context, services));
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(screen.cardStack()->depth(), 2);
  EXPECT_EQ(screen.pushedPage(), page);
}

TEST_F(GoalPageSheetsTest, PinnedGoalsOnTodayOpenTheLogSheets) {
  auto goal = saveGoal("savings");
  auto tracker = saveTracker(*goal);
  TodayScreen screen(*context, services, undo, router, settings);
  screen.setInputs(day(20250611), StatsEngine(), PeriodCalendar());
  screen.model().openResultEntry(goal);
  auto* sheet = screen.findChild<GoalLogSheet*>();
  ASSERT_NE(sheet, nullptr);
  QTest::keyClicks(sheet->amountField(), QStringLiteral("500"));
  sheet->saveButton()->click();
  EXPECT_EQ(reopen()->fetchAll<GoalLog>().front()->value(), 50000);
  // The fixture sets no status, yet after the contribution the stored goal reads as in progress.
  EXPECT_EQ(reopen()->fetchAll<Goal>().front()->statusRaw(), "inProgress");

  screen.model().openTrackerEntry(tracker);
  auto* entry = screen.findChild<TrackerLogSheet*>();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->windowTitle(), QStringLiteral("Занятия"));
}

}  // namespace
}  // namespace quelto

/*
 * Exercises the plan section of a goal page at three levels: PlanBlockModel over a
 * GoalDetailModel, a whole GoalDetailView with its dialogs, and the health link form by itself.
 * Goals and habits are saved through the fixture's context, changed through the models, and the
 * stored goal id is then read back through reopen() instead of from the object in hand. Questions
 * and editors pass through the page's sheets state: a model or test sets a field there,
 * openSheet() gives the matching dialog, and closing the dialog must clear the field again.
 */
#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "domain/habit_measure.h"
#include "store/goal.h"
#include "store/habit.h"
#include "support/services_fixture.h"
#include "operations/undo_center.h"
#include "store/health_link.h"
#include "ui/components/app_router.h"
#include "ui/goal_export/goal_export_section.h"
#include "ui/goals/editor/health_link_editor.h"
#include "ui/components/ink_label.h"
#include "ui/goals/editor/health_link_fields_form.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/habits/habit_editor_dialog.h"
#include "ui/qt_app.h"
#include "ui/goals/goal_detail_model.h"
#include "ui/goals/plan_block_model.h"

namespace quelto {
namespace {

class PlanBlockTest : public test::StoreTest {
 protected:
  // The kind is a raw string, not an enum, so a test can also store a value the application
  // doesn't know, such as "someday".
  std::shared_ptr<Goal> saveGoal(const std::string& title, const std::string& kind = "steps") {
    auto goal = std::make_shared<Goal>(Uuid::generate(), title, clock.now());
    goal->setKindRaw(kind);
    context->insert(goal);
    context->save();
    return goal;
  }
  // The sort order is the number of habits already stored, so habits made one after another get 0,
  // 1, 2 and a stable order. The goal id is set on the finished habit, which is why a second save
  // is needed. It may be nullopt for a free habit.
  std::shared_ptr<Habit> habitLinkedTo(const std::string& title, std::optional<Uuid> goal) {
    auto habit = saveHabit(title, static_cast<std::int64_t>(context->count<Habit>()), HabitMeasure::check,
                           Cadence::daily, {}, std::nullopt, std::nullopt);
    habit->setGoalID(goal);
    context->save();
    return habit;
  }

  AppRouter router{settings};
  UndoCenter undo{services};
};

TEST_F(PlanBlockTest, FooterNamesWhatThePercentCounts) {
  const struct {
    const char* kind;
    const char* ending;
  } kCases[] = {{"savings", "взносам."},
                {"change", "замерам."},
                {"target", "замерам."},
                {"manual", "вашему подтверждению."},
                {"steps", "обязательным этапам."},
                {"someday", "обязательным этапам."}};
  // Only the ending of the footer is compared, since that is the part that depends on the kind.
  // The unknown kind "someday" must read like "steps".
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kind);
    GoalDetailModel page(saveGoal("Цель", c.kind), *context, services, router);
    EXPECT_TRUE(PlanBlockModel(page).footer().ends_with(c.ending));
  }
}

TEST_F(PlanBlockTest, LinkingMovingAndUnlinkingHabits) {
  auto goal = saveGoal("Марафон");
  auto other = saveGoal("Вес");
  auto gone = saveGoal("Удалённая");
  auto free = habitLinkedTo("Зарядка", std::nullopt);
  auto elsewhere = habitLinkedTo("Бег", other->id());
  auto orphan = habitLinkedTo("Йога", gone->id());
  auto archived = habitLinkedTo("Старое", std::nullopt);
  // This habit has no goal, so the archive key alone is what can keep it out of the offered list.
  archived->setArchivedFromKey(20250101);
  // The goal is removed only after "Йога" was linked to it, which leaves that habit holding the id
  // of a goal that no longer exists.
  context->remove(gone);
  context->save();

  GoalDetailModel page(goal, *context, services, router);
  PlanBlockModel plan(page);
  std::vector<std::string> offered;
  for (const auto& habit : plan.linkableHabits()) offered.push_back(habit.title);
  // A free habit shows its bare title and one held by another goal adds that goal's title. "Йога"
  // also shows its bare title, because its goal can't be looked up any more.
  EXPECT_EQ(offered, (std::vector<std::string>{"Зарядка", "Бег — сейчас: Вес", "Йога"}));

  const struct {
    const char* name;
    std::shared_ptr<Habit> habit;
    bool asks;
    std::string title;
  } kCases[] = {
      {"a free habit links at once", free, false, ""},
      {"another goal's habit asks first", elsewhere, true, "«Бег» уже связана с целью «Вес»"},
      {"a deleted goal's habit names no goal", orphan, true, "«Йога» уже связана с другой целью"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // linkHabit() has two outcomes: a free habit is linked at once, while one that already carries
    // a goal id is parked in pendingLink until transferHabitLink() confirms the move. Even a
    // dangling id counts as taken, so "Йога" asks too.
    plan.linkHabit(c.habit->id());
    EXPECT_EQ(page.sheets().pendingLink != nullptr, c.asks);
    EXPECT_EQ(plan.transferDialogTitle(), c.title);
    if (c.asks) plan.transferHabitLink();
    EXPECT_EQ(reopen()->fetch<Habit>([&](const Habit& h) { return h.id() == c.habit->id(); }).front()->goalID(),
              goal->id());
    // Holds on both paths: nothing was parked for the free habit, and the confirmed transfer has
    // used up its pending link.
    EXPECT_FALSE(page.sheets().pendingLink);
  }
  // The three links were made after the page was built, so it reloads before its rows are counted.
  // The archived habit was not linked and adds no row.
  page.reload();
  EXPECT_EQ(plan.rows().size(), 3u);
  plan.unlinkHabit(free->id());
  EXPECT_FALSE(free->goalID());
}

TEST_F(PlanBlockTest, CancellingTheMoveChangesNothing) {
  test::ensureQApplication();
  auto goal = saveGoal("Марафон");
  auto other = saveGoal("Вес");
  auto habit = habitLinkedTo("Бег", other->id());
  GoalDetailView page(goal, *context, services, undo, router, LocalDate(2025, 6, 20));
  int saves = 0;
  // Subscribing after the setup saves keeps them out of the count, so a nonzero value can only
  // come from asking and cancelling.
  auto counter = notifications.subscribe("progressDataSaved", [&saves](const Notification&) { ++saves; });
  page.planModel().linkHabit(habit->id());
  auto* question = qobject_cast<QMessageBox*>(page.openSheet());
  ASSERT_NE(question, nullptr);
  QPushButton* cancel = nullptr;
  for (QAbstractButton* button : question->buttons()) {
    // The button is found by its visible Russian caption, so this lookup depends on the wording of
    // the dialog.
    if (button->text() == QStringLiteral("Отмена")) cancel = qobject_cast<QPushButton*>(button);
  }
  ASSERT_NE(cancel, nullptr);
  cancel->click();
  // deleteLater() works through a posted event and no event loop runs here, so deferred deletions
  // have to be delivered by hand before the state after closing is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(page.model().sheets().pendingLink);
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(reopen()->fetch<Habit>([&](const Habit& h) { return h.id() == habit->id(); }).front()->goalID(),
            other->id());
  // Reloading rebuilds the rows from the store, so an empty list shows that the habit didn't join
  // this goal.
  page.model().reload();
  EXPECT_TRUE(page.planModel().rows().empty());
}

TEST_F(PlanBlockTest, PageOpensTheHabitAndHealthLinkEditors) {
  test::ensureQApplication();
  auto goal = saveGoal("Шаги", "target");
  auto link = std::make_shared<HealthLink>(Uuid::generate(), goal->id(), HealthMetric::steps, HealthRole::result,
                                           clock.now());
  context->insert(link);
  context->save();
  GoalDetailView page(goal, *context, services, undo, router, LocalDate(2025, 6, 20));
  EXPECT_NE(page.blockSlot(GoalBlock::reminders)->findChild<GoalExportSection*>(), nullptr);

  // Setting the flag through updateSheets() is enough for the view to open the dialog; no button
  // has to be clicked.
  page.model().updateSheets([](auto& s) { s.creatingHabit = true; });
  auto* habitEditor = qobject_cast<HabitEditorDialog*>(page.openSheet());
  ASSERT_NE(habitEditor, nullptr);
  // The new habit starts out tied to the page's goal and on the page's date, the one given to the
  // view's constructor, not the system date.
  EXPECT_EQ(habitEditor->model().goalID, goal->id());
  EXPECT_EQ(habitEditor->model().startDate, LocalDate(2025, 6, 20));
  // Rejecting stands for the user's cancel. The flag has to drop with the dialog, or the page
  // would still count the editor as open.
  habitEditor->reject();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(page.model().sheets().creatingHabit);

  page.model().updateSheets([&link](auto& s) { s.editingHealth = link; });
  auto* healthEditor = qobject_cast<HealthLinkEditor*>(page.openSheet());
  ASSERT_NE(healthEditor, nullptr);
  // The goal's own result link keeps the result role on offer.
  QComboBox* roles = healthEditor->fields()->rolePicker();
  EXPECT_EQ(roles->count(), 3);
  EXPECT_EQ(roles->currentData().toInt(), static_cast<int>(HealthRole::result));
  // isVisibleTo() asks whether the picker would show if the form were shown. Plain isVisible()
  // would be false for any child of an unshown window and would prove nothing.
  EXPECT_FALSE(healthEditor->fields()->periodPicker()->isVisibleTo(healthEditor->fields()));
  healthEditor->reject();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(page.model().sheets().editingHealth);
}

TEST_F(PlanBlockTest, FieldsWithholdTheResultRole) {
  test::ensureQApplication();
  HealthLinkDraft shown;
  // The callback keeps the latest draft the form reports, which lets the test see what an edit
  // hands to the owner.
  HealthLinkFieldsForm form(HealthMetric::steps, [&shown](const HealthLinkDraft& draft) { shown = draft; });
  HealthLinkDraft result = HealthLinkDraft::forMetric(HealthMetric::steps);
  result.role = HealthRole::result;
  // Passing a problem text withdraws the result role, leaving two roles instead of the three seen
  // in the editor test. The draft still asks for that role, so no entry matches and the index is
  // -1.
  form.showDraft(result, std::string("У цели уже есть результат из «Здоровья». Сначала уберите его."));
  EXPECT_EQ(form.rolePicker()->count(), 2);
  EXPECT_EQ(form.rolePicker()->currentIndex(), -1);
  EXPECT_FALSE(form.resultProblemLabel()->isVisibleTo(&form));
  EXPECT_FALSE(form.periodPicker()->isVisibleTo(&form));

  HealthLinkDraft week = HealthLinkDraft::forMetric(HealthMetric::steps);
  week.period = PeriodKind::week;
  // "Last" is not among the aggregations offered for weekly steps, so the picker is expected to
  // select nothing instead of falling back to another entry.
  week.aggregation = TrackerAggregation::last;
  week.threshold = TrackerThreshold::range;
  // The bounds are deliberately reversed, 6 above 5, to bring up the message about the lower bound
  // exceeding the upper one.
  week.lowText = "6";
  week.highText = "5";
  form.showDraft(week, std::nullopt);
  EXPECT_EQ(form.aggregationPicker()->currentIndex(), -1);
  EXPECT_TRUE(form.lowField()->isVisibleTo(&form));
  EXPECT_TRUE(form.highField()->isVisibleTo(&form));
  EXPECT_EQ(form.thresholdMessage()->text().toStdString(), "Нижняя граница больше верхней.");
  form.thresholdPicker()->setCurrentIndex(form.thresholdPicker()->findData(static_cast<int>(TrackerThreshold::max)));
  // QComboBox emits activated() only for a user's choice, not for setCurrentIndex(), so the signal
  // is raised by hand to make the form treat the change as an edit.
  Q_EMIT form.thresholdPicker()->activated(form.thresholdPicker()->currentIndex());
  EXPECT_EQ(shown.threshold, TrackerThreshold::max);
  EXPECT_EQ(shown.lowText, "6");  // a hidden bound keeps its text
}

}  // namespace
}  // namespace quelto

/*
 * Checks the actions of a goal's plan in three places: the editor that creates and changes them,
 * the history of their entries, and the row with its controls for today. The fixture saves one
 * goal, and trackers and entries are attached to it by id. Models write through context and
 * services, and the results are often read back with reopen() to see what was really stored.
 * Deletions and row controls also report to the UndoCenter, whose message and effect are checked.
 */
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/amount_reading.h"
#include "operations/log_restore.h"
#include "operations/mark_stamps.h"
#include "operations/undo_center.h"
#include "store/goal.h"
#include "store/goal_tracker.h"
#include "store/mark_clock.h"
#include "store/tracker_log.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/goals/plan/plan_tracker_row_model.h"
#include "ui/goals/plan/tracker_editor_model.h"
#include "ui/goals/plan/tracker_history_model.h"

namespace quelto {
namespace {

class PlanActionsTest : public test::StoreTest {
 protected:
  PlanActionsTest() {
    goal = std::make_shared<Goal>(Uuid::generate(), "Экзамен", clock.now());
    context->insert(goal);
    context->save();
  }
  // The unit goes in twice, through the constructor and again with the rest of the spec. The sort
  // order defaults to 0, so tests that care about order pass their own.
  std::shared_ptr<GoalTracker> saveTracker(TrackerSpec spec, std::int64_t sortOrder = 0) {
    auto tracker = std::make_shared<GoalTracker>(Uuid::generate(), goal->id(), "Занятия", spec.unit, sortOrder,
                                                 clock.now());
    tracker->setSpec(spec);
    context->insert(tracker);
    context->save();
    return tracker;
  }
  std::shared_ptr<TrackerLog> saveEntry(const GoalTracker& tracker, std::int64_t key, std::int64_t value,
                                        double createdAt = 0) {
    auto log = std::make_shared<TrackerLog>(Uuid::generate(), tracker.id(), day(key), value, "", Instant{createdAt});
    context->insert(log);
    context->save();
    return log;
  }
  // A summed number in minutes. The bound is in thousandths, so 30000 means 30 minutes; the upper
  // bound is left at its default.
  static TrackerSpec numberSpec(PeriodKind period, TrackerThreshold threshold = TrackerThreshold::none,
                                std::int64_t low = 0) {
    TrackerSpec spec;
    spec.style = TrackerStyle::number;
    spec.aggregation = TrackerAggregation::sum;
    spec.period = period;
    spec.threshold = threshold;
    spec.low = low;
    spec.unit = "мин";
    return spec;
  }

  test::ScopedLanguageEnvironment environment_{"ru_RU", {"ru-RU"}};
  std::shared_ptr<Goal> goal;
  UndoCenter undo{services};
};

TEST_F(PlanActionsTest, QuickValuesAreSplitReadAndStored) {
  const struct {
    const char* name;
    const char* text;
    std::vector<std::string> pieces;
  } kCases[] = {
      {"empty", "", {}},
      {"only separators", " ;; ; ", {}},
      {"semicolon and space", "2; 5", {"2", "5"}},
      {"a tab does not split", "2\t5", {"2\t5"}},
      {"decimal comma stays", "1,5 2", {"1,5", "2"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Spaces and semicolons split the text, and a run of them gives no empty pieces. A tab stays
    // inside its piece, and so does a comma, which is needed for decimals.
    EXPECT_EQ(TrackerEditorModel::splitQuickValues(c.text), c.pieces);
  }

  TrackerEditorModel editor(goal, nullptr);
  editor.load();
  editor.name = "Занятия";
  editor.quickText = "2 5;10 x;;0 -3";
  // quickValues() skips x, which is no number, but keeps 0 and -3. Reading is thus more lenient
  // than saving, which refuses the same text on the next line.
  EXPECT_EQ(editor.quickValues(), (std::vector<std::int64_t>{2000, 5000, 10000, 0, -3000}));
  EXPECT_FALSE(editor.save(*context, services)) << "a value that is no quick value is not dropped without a word";
  // Digits of other scripts are read too: the Arabic-Indic ١٢ is stored as 12000. 0,5 becomes 500.
  editor.quickText = "2 5;10 ١٢ 0,5";
  ASSERT_TRUE(editor.save(*context, services));
  const auto stored = reopen()->fetchAll<GoalTracker>();
  // One tracker in the store shows that the refused attempt before it left nothing behind.
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0]->quickValues(), (std::vector<std::int64_t>{2000, 5000, 10000, 12000, 500}));
}

// A quick value that is no number, not above zero or too large is named and
// keeps the action from being saved, rather than being left out.
TEST_F(PlanActionsTest, QuickValuesThatCannotBeUsedAreRefusedAloud) {
  const std::string notPositive = "Количество должно быть больше нуля.";
  const struct {
    const char* name;
    const char* text;
    std::string message;
  } kCases[] = {
      {"letters", "2 abc", "«abc» — не число. Назовите количество цифрами, например 2,5."},
      {"repeated commas", "1,5,5", "«1,5,5» — не число. Назовите количество цифрами, например 2,5."},
      {"negative", "-5 2", notPositive},
      {"zero", "0", notPositive},
      {"too large", "99999999999999", amountTooLargeText()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TrackerEditorModel editor(goal, nullptr);
    editor.load();
    editor.name = "Занятия";
    editor.quickText = c.text;
    // The name is filled in, so the message can only concern the quick values. One bad piece is
    // enough: "2 abc" and "-5 2" are refused despite the usable 2 in each.
    EXPECT_EQ(editor.shownValidationMessage(), c.message);
    EXPECT_FALSE(editor.save(*context, services));
  }
  // Counted after all the cases, so no refused save may have inserted a tracker, not even an
  // unsaved one in context.
  EXPECT_EQ(context->count<GoalTracker>(), 0u);
}

TEST_F(PlanActionsTest, ValidationTrimsWhatTheSaveTrims) {
  const struct {
    const char* name;
    const char* title;
    // The threshold decides which bounds are looked at: the maximum case has a readable lower
    // text, but only its unreadable upper one counts. Text that cannot be read is treated like a
    // missing bound, as with 1,2345, which has more decimals than thousandths can hold.
    TrackerThreshold threshold;
    const char* low;
    const char* high;
    std::optional<std::string> message;
  } kCases[] = {
      {"empty name", "", TrackerThreshold::none, "", "", "Введите название."},
      {"spaces and line breaks", " \n\t\r ", TrackerThreshold::none, "", "", "Введите название."},
      {"no threshold", " Бег ", TrackerThreshold::none, "", "", std::nullopt},
      {"minimum missing", "Бег", TrackerThreshold::min, "1,2345", "", "Укажите минимум."},
      {"negative minimum", "Бег", TrackerThreshold::min, "-2", "", std::nullopt},
      {"maximum missing", "Бег", TrackerThreshold::max, "5", "x", "Укажите максимум."},
      {"range missing upper", "Бег", TrackerThreshold::range, "5", "", "Укажите обе границы диапазона."},
      {"range reversed", "Бег", TrackerThreshold::range, "6", "5", "Нижняя граница больше верхней."},
      {"equal bounds", "Бег", TrackerThreshold::range, "5", "5", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TrackerEditorModel editor(goal, nullptr);
    editor.load();
    editor.name = c.title;
    editor.threshold = c.threshold;
    editor.lowText = c.low;
    editor.highText = c.high;
    EXPECT_EQ(editor.validationMessage(), c.message);
    // Ties the two together: a save succeeds exactly when validationMessage() has nothing to
    // report.
    EXPECT_EQ(editor.save(*context, services), !c.message.has_value());
  }
  // The name " Бег " was accepted above and has to be stored without its spaces.
  for (const auto& tracker : reopen()->fetchAll<GoalTracker>()) EXPECT_EQ(tracker->title(), "Бег");
}

TEST_F(PlanActionsTest, HiddenRowsKeepTheirTextAndTheSaveFollowsTheStyle) {
  TrackerEditorModel fresh(goal, nullptr);
  EXPECT_FALSE(fresh.shownValidationMessage().has_value());  // before the load
  fresh.load();
  EXPECT_EQ(fresh.title(), "Новое действие");
  EXPECT_FALSE(fresh.shownValidationMessage().has_value());  // nothing typed yet
  // A single space counts as typed, so the message appears now, although the name is still empty
  // once trimmed.
  fresh.name = " ";
  EXPECT_EQ(fresh.shownValidationMessage(), "Введите название.");

  // The tracker has no quick values of its own, which is why the editor fills in the defaults for
  // minutes below. It has no threshold either, so the lower bound shows as empty and not as 0.
  auto tracker = saveTracker(numberSpec(PeriodKind::week, TrackerThreshold::none));
  TrackerEditorModel editor(goal, tracker);
  editor.load();
  EXPECT_EQ(editor.title(), "Действие");
  EXPECT_EQ(editor.quickText, "15 30");  // the unit's defaults fill the field
  EXPECT_TRUE(editor.lowText.empty());
  // Changing the style hides the unit, aggregation and quick value fields without clearing them.
  // The save then follows the style: the unit becomes empty and the aggregation a count, whatever
  // the hidden fields held.
  editor.style = TrackerStyle::check;
  EXPECT_FALSE(editor.showsUnitAndAggregation());
  EXPECT_FALSE(editor.showsQuickValues());
  EXPECT_EQ(editor.boundUnit(), "раз");
  ASSERT_TRUE(editor.save(*context, services));
  const auto stored = reopen()->fetchAll<GoalTracker>().front();
  EXPECT_EQ(stored->unit(), "");
  EXPECT_EQ(stored->aggregationRaw(), "count");
  EXPECT_FALSE(stored->quickValuesData().empty());  // the hidden field is still saved
}

TEST_F(PlanActionsTest, NewActionsTakeTheNextSortOrderAndSaturate) {
  const struct {
    const char* name;
    std::vector<std::int64_t> orders;
    std::int64_t expected;
  } kCases[] = {
      {"first action", {}, 0},
      {"after the largest", {0, 1, 4}, 5},
      {"at the largest integer", {std::numeric_limits<std::int64_t>::max()}, std::numeric_limits<std::int64_t>::max()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Trackers of the last case are removed first, as they would raise the largest order and leave
    // a second action with the same new name.
    for (const auto& tracker : context->fetchAll<GoalTracker>()) context->remove(tracker);
    for (const std::int64_t order : c.orders) saveTracker(numberSpec(PeriodKind::week), order);
    TrackerEditorModel editor(goal, nullptr);
    editor.load();
    editor.name = "Новое";
    ASSERT_TRUE(editor.save(*context, services));
    const auto made = context->fetch<GoalTracker>([](const GoalTracker& t) { return t.title() == "Новое"; });
    ASSERT_EQ(made.size(), 1u);
    // The order is the largest one plus 1 and not the number of actions: 0, 1 and 4 give 5, where
    // counting would give 3.
    EXPECT_EQ(made[0]->sortOrder(), c.expected);
  }
}

TEST_F(PlanActionsTest, SixPeriodsFollowTheWeekRuleAndMonths) {
  const struct {
    const char* name;
    PeriodKind period;
    std::int64_t firstWeekday;
    std::int64_t today;
    // Result 0 is the period holding today and result 5 the one five periods earlier. 11 June 2025
    // is a Wednesday, so its week starts on the 9th from Monday or on the 8th from Sunday, and
    // five weeks back gives 5 or 4 May. Months go from June to January, and days from 1 March to
    // 24 February.
    std::int64_t firstStart, firstEnd, lastStart, lastEnd;
  } kCases[] = {
      {"weeks from Monday", PeriodKind::week, 1, 20250611, 20250609, 20250615, 20250505, 20250511},
      {"weeks from Sunday", PeriodKind::week, 7, 20250611, 20250608, 20250614, 20250504, 20250510},
      {"months with today on the first", PeriodKind::month, 1, 20250601, 20250601, 20250630, 20250101, 20250131},
      {"days", PeriodKind::day, 1, 20250301, 20250301, 20250301, 20250224, 20250224},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto tracker = saveTracker(numberSpec(c.period));
    saveEntry(*tracker, c.today, 30000);
    // One month on lies beyond the current period for days, weeks and months alike, so the entry
    // can reach no result.
    saveEntry(*tracker, day(c.today).addingMonths(1).dayKey(), 99000);  // after today
    TrackerHistoryModel history(tracker, *context, services);
    // The day and the calendar are set before reload(), so the periods are built from them and not
    // from the real date.
    history.setToday(day(c.today));
    history.setCalendar(PeriodCalendar(c.firstWeekday));
    history.reload();
    const auto results = history.periodResults();
    ASSERT_EQ(results.size(), 6u);
    EXPECT_EQ(results[0].range, DayRange(day(c.firstStart), day(c.firstEnd)));
    EXPECT_EQ(results[5].range, DayRange(day(c.lastStart), day(c.lastEnd)));
    EXPECT_EQ(results[0].value, 30000);
    ASSERT_EQ(history.logRows().size(), 2u);
    EXPECT_EQ(history.logs()[0]->valueMilli(), 99000);  // listed first, counted nowhere
  }
}

TEST_F(PlanActionsTest, SeveralEntriesAreDeletedTogetherOrNotAtAll) {
  auto tracker = saveTracker(numberSpec(PeriodKind::week));
  // Newest entries come first, so index 0 is 3 June and index 2 is 1 June. Removing both leaves
  // out the middle one, which checks that the indices are not shifted by the first removal.
  for (std::int64_t key : {20250601, 20250602, 20250603}) saveEntry(*tracker, key, 1000);
  TrackerHistoryModel history(tracker, *context, services);
  history.setToday(day(20250611));
  history.reload();
  const Uuid newest = history.logs()[0]->id();
  const Uuid oldest = history.logs()[2]->id();

  // With writes failing, the removal must leave no trace: all three entries stay in the store and
  // in the list, nothing is offered to undo, and no mark clock is written for the entry.
  failWrites(true);
  EXPECT_FALSE(history.remove({0, 2}, undo));
  failWrites(false);
  EXPECT_EQ(reopen()->count<TrackerLog>(), 3u);
  EXPECT_EQ(history.logs().size(), 3u);
  EXPECT_FALSE(undo.entry().has_value());
  EXPECT_FALSE(fetchMarkClock(trackerLogMarkKey(newest), *context));

  ASSERT_TRUE(history.remove({0, 2}, undo));
  auto stored = reopen();
  EXPECT_EQ(stored->count<TrackerLog>(), 1u);
  // A successful removal leaves a mark clock for each deleted entry, stored along with the
  // deletion itself.
  EXPECT_TRUE(fetchMarkClock(trackerLogMarkKey(newest), *stored));
  EXPECT_TRUE(fetchMarkClock(trackerLogMarkKey(oldest), *stored));
  EXPECT_EQ(undo.entry()->message, "Запись удалена");
  // One undo brings both entries back, as they were deleted in one action.
  undo.perform(*context);
  EXPECT_EQ(reopen()->count<TrackerLog>(), 3u);
}

TEST_F(PlanActionsTest, FooterAndTitleNameThePlanAndGoal) {
  // The minimum of 120000 thousandths is 120 minutes a week. Its wording in the footer is left
  // open, since only the beginning and the end are compared.
  auto tracker = saveTracker(numberSpec(PeriodKind::week, TrackerThreshold::min, 120000));
  TrackerHistoryModel history(tracker, *context, services);
  history.reload();
  EXPECT_EQ(history.title(), "Занятия, мин");
  EXPECT_TRUE(history.planFooter().starts_with("План: не меньше "));
  EXPECT_TRUE(history.planFooter().ends_with(" в неделю · Цель: Экзамен"));
  EXPECT_TRUE(history.canConfigure());
}

TEST_F(PlanActionsTest, RowControlsWriteTodayWithUndo) {
  const LocalDate today = day(20250611);
  TrackerSpec check;
  check.style = TrackerStyle::check;
  auto ticked = saveTracker(check);
  saveEntry(*ticked, 20250611, 1000, 1);
  saveEntry(*ticked, 20250611, 1000, 2);
  // The row gets one made-up entry for today, while the store holds two with other ids. The entry
  // makes the row read as marked, and unticking must still delete both stored ones, so it cannot
  // rely on the list it was given.
  PlanTrackerRowModel row(ticked, {{Uuid::generate(), today, 1000, {}}}, today, PeriodCalendar());
  EXPECT_TRUE(row.markedToday());
  row.toggleToday(*context, services, undo);
  EXPECT_EQ(reopen()->count<TrackerLog>(), 0u);
  EXPECT_EQ(undo.entry()->message, "Отметка снята: Занятия");
  // A single undo restores both entries that the one untick removed.
  undo.perform(*context);
  EXPECT_EQ(reopen()->count<TrackerLog>(), 2u);

  auto minutes = saveTracker(numberSpec(PeriodKind::week));
  minutes->setQuickValues({15000, 30000, 45000, 60000});
  context->save();
  PlanTrackerRowModel number(minutes, {}, today, PeriodCalendar());
  const auto buttons = number.quickValueButtons();
  // Four quick values are stored, but the row has room for two buttons, here 15 and 30.
  ASSERT_EQ(buttons.size(), 2u);
  // The number and its unit are joined by a no-break space, so the label does not wrap between
  // them. The undo message repeats the label as it stands.
  EXPECT_EQ(buttons[1].label, "+30\u00a0мин");
  ASSERT_TRUE(number.addValue(buttons[1].value, buttons[1].label, *context, services, undo));
  EXPECT_EQ(undo.entry()->message, "Занятия: +30\u00a0мин");
  // Quick buttons go away once the values are averaged instead of summed. The quick values
  // themselves are still set on the tracker.
  TrackerSpec average = numberSpec(PeriodKind::week);
  average.aggregation = TrackerAggregation::average;
  minutes->setSpec(average);
  EXPECT_TRUE(PlanTrackerRowModel(minutes, {}, today, PeriodCalendar()).quickValueButtons().empty());
}

// The row's status and ink are read at every paint: the period is judged
// once, when the model is made after a save, and stays until the next one
// (an unsaved edit of the action does not show through a repaint).
TEST_F(PlanActionsTest, RowModelJudgesThePeriodOnceWhenMade) {
  const LocalDate today = day(20250611);
  // The entry of 60 minutes meets the minimum of 30, so the row is green. Raising the minimum to
  // 90 would turn the same entry into a shortfall, which makes a status judged again easy to tell
  // from the kept one.
  auto tracker = saveTracker(numberSpec(PeriodKind::week, TrackerThreshold::min, 30000));
  const PlanTrackerRowModel row(tracker, {{Uuid::generate(), today, 60000, {}}}, today, PeriodCalendar());
  const std::string text = row.statusText();
  ASSERT_EQ(row.statusInk(), PlanTrackerRowModel::StatusInk::green) << text;
  tracker->setSpec(numberSpec(PeriodKind::week, TrackerThreshold::min, 90000));
  EXPECT_EQ(row.statusInk(), PlanTrackerRowModel::StatusInk::green);
  EXPECT_EQ(row.statusText(), text);
  // Same tracker, amount, day and calendar as before. Only the edited minimum differs, so a
  // changed text must come from judging the period anew.
  EXPECT_NE(PlanTrackerRowModel(tracker, {{Uuid::generate(), today, 60000, {}}}, today, PeriodCalendar()).statusText(),
            text)
      << "a model made after the edit judges it";
}

}  // namespace
}  // namespace quelto

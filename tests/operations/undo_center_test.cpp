/*
 * Tests the undo offer from the moment it is recorded to the moment it is used, withdrawn or timed
 * out. Habit marks are recorded before their change and offered once that change is saved, while
 * goal, tracker and step entries are shown directly with the data needed to reverse them. perform
 * carries out the current entry through the store and clears it, but keeps it when the save fails,
 * so that it can be tried again. Time comes from a manual scheduler, and reopened stores show what
 * was really written.
 */
#include "operations/undo_center.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "operations/goal_step_marking.h"
#include "operations/goal_trackers.h"
#include "operations/log_restore.h"
#include "operations/log_snapshot.h"
#include "operations/habit_day_marking.h"
#include "operations/habit_lifecycle.h"
#include "operations/habit_timer_center.h"
#include "operations/mark_stamps.h"
#include "operations/operations_fixture.h"
#include "operations/period_marks.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/mark_clock.h"
#include "store/tracker_log.h"

namespace quelto::test {
namespace {

using Rows = std::vector<std::pair<bool, std::int64_t>>;

class UndoCenterTest : public OperationsTest {
 protected:
  const LocalDate today = day(20250320);
  // Built from the services alone. The test about other writers makes its own centres, which are
  // given the context as well.
  UndoCenter undo{services};
};

// Each case starts from a different state of the day, and the undo has to bring back exactly those
// rows, including none at all and rows that are not done.
TEST_F(UndoCenterTest, UndoingATickGivesBackTheDayExactlyAndStampsIt) {
  const struct {
    const char* name;
    HabitMeasure measure;
    Rows before;
  } kCases[] = {
      {"empty day", HabitMeasure::check, {}},
      {"done day", HabitMeasure::check, {{true, 0}}},
      {"partial amount", HabitMeasure::atLeast, {{false, 400}}},
      {"relapse", HabitMeasure::atMost, {{false, 1000}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto habit = addHabit(c.measure);
    for (const auto& [isDone, amount] : c.before) addRow(*habit, today, isDone, amount);
    // Has to come before the toggle: it records the day's rows as they are now, and recording
    // afterwards would make the undo restore the toggled state.
    undo.showHabitMarks(*habit, DayRange(today), "Выполнено: Зарядка", *context);
    toggleHabitDay(*habit, today, today, *context, services);
    // Guards the test itself: if the toggle changed nothing, the comparison after the undo would
    // pass without proving anything.
    ASSERT_NE(rowsOf(*habit, today), c.before);
    // Sets the time of the undo apart from that of the toggle, so the stamp check shows that the
    // undo stamps the day anew instead of putting an old stamp back.
    clock.advance(1);

    undo.perform(*context);

    EXPECT_FALSE(undo.entry());
    EXPECT_EQ(rowsOf(*habit, today), c.before);
    EXPECT_EQ(stampOf(*habit, today), clock.now());
    // Read from the disk: restored rows carry an empty source.
    for (const auto& row : fetchCompletions(habit->id(), DayRange(today), *reopen())) EXPECT_EQ(row->sourceRaw(), "");
  }
}

TEST_F(UndoCenterTest, UndoingAPeriodToggleRestoresEveryDayOfThePeriod) {
  const auto habit = addHabit(HabitMeasure::check, std::nullopt, Cadence::monthly);
  const DayRange month{day(20250301), day(20250331)};
  // The month holds a done row and one that is not done, on different days. Toggling from the 10th
  // clears both, so the undo has to cover the whole recorded range and not just the day of the
  // toggle.
  addRow(*habit, day(20250303), true, 0);
  addRow(*habit, day(20250305), false, 0);
  undo.showHabitMarks(*habit, month, "Отметка снята: Зарядка", *context);
  togglePeriodMark(*habit, month, day(20250310), today, *context, services);
  ASSERT_TRUE(fetchCompletions(habit->id(), month, *context).empty());
  clock.advance(1);

  undo.perform(*context);

  EXPECT_EQ(rowsOf(*habit, day(20250303)), (Rows{{true, 0}}));
  EXPECT_EQ(rowsOf(*habit, day(20250305)), (Rows{{false, 0}}));
  // Both restored days are stamped with the time of the undo.
  EXPECT_EQ(stampOf(*habit, day(20250303)), clock.now());
  EXPECT_EQ(stampOf(*habit, day(20250305)), clock.now());
  // Exactly the two original rows are back; the 10th, where the toggle was called, gained none.
  EXPECT_EQ(reopen()->count<Completion>(), 2u);
}

TEST_F(UndoCenterTest, AnEntryLastsTenSecondsFromTheLatestChange) {
  const auto habit = addHabit(HabitMeasure::check);
  int changes = 0;
  const auto watch = undo.observe([&] { ++changes; });
  // The marks can stay empty, because this test only follows the entry's lifetime and never
  // performs it.
  const UndoCenter::HabitMarks marks{habit->id(), DayRange(today), {}};
  undo.show(marks, "первое");
  scheduler.advance(6);
  undo.show(marks, "второе");
  // Twelve seconds after the first entry but only six after the second. Had the first entry's
  // timer still been running, it would have removed the second one by now.
  scheduler.advance(6);
  ASSERT_TRUE(undo.entry());
  EXPECT_EQ(undo.entry()->message, "второе");
  scheduler.advance(4);
  EXPECT_FALSE(undo.entry());
  // Two for the entries shown and one for the expiry; replacing an entry counts as one change, not
  // as a removal and an addition.
  EXPECT_EQ(changes, 3);
}

// The undo bar keeps its entry while it has the keyboard focus: a person
// who reached "Отменить" by keyboard still finds something to undo.
TEST_F(UndoCenterTest, AKeptEntryOutlastsItsTenSecondsUntilLetGo) {
  const struct {
    const char* name;
    double keptAt;  // seconds after the entry was recorded
    double letGoAt;
    bool shownAfterLettingGo;
    // Letting go early leaves the original time of 10 in force, while letting go at 30, long after
    // it, ends the entry at that moment. Keeping at 11 comes too late, since the entry went at 10.
    double goneAt;  // when the entry is gone at last
  } kCases[] = {
      {"let go long after its time", 2, 30, false, 30},
      {"let go before its time", 2, 5, true, 10},
      {"kept only after its time", 11, 12, false, 10},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    UndoCenter centre{services};
    const auto habit = addHabit(HabitMeasure::check);
    const double start = scheduler.elapsed();
    // Moves to a time counted from the start of this case. The scheduler runs on through all
    // cases, so only the difference is advanced: at(30) after at(2) moves it by 28.
    const auto at = [&](double seconds) { scheduler.advance(start + seconds - scheduler.elapsed()); };
    centre.show(UndoCenter::HabitMarks{habit->id(), DayRange(today), {}}, "Выполнено: Зарядка");
    // Collects each notice that finds no entry. The final comparison with one element therefore
    // checks both when the entry went and that its going was announced once.
    std::vector<double> emptyAt;
    const auto watch = centre.observe([&] {
      if (!centre.entry()) emptyAt.push_back(scheduler.elapsed() - start);
    });
    at(c.keptAt);
    centre.setKept(true);
    at(c.letGoAt);
    centre.setKept(false);
    EXPECT_EQ(centre.entry().has_value(), c.shownAfterLettingGo);
    // Later than any time in the table, so an entry still there would never have gone.
    at(40);
    EXPECT_FALSE(centre.entry());
    EXPECT_EQ(emptyAt, std::vector<double>{c.goneAt});
  }
}

TEST_F(UndoCenterTest, ANewEntryWhileKeptLastsItsOwnTenSeconds) {
  const auto habit = addHabit(HabitMeasure::check);
  const UndoCenter::HabitMarks marks{habit->id(), DayRange(today), {}};
  undo.show(marks, "первое");
  undo.setKept(true);
  // The first entry's ten seconds ran out two seconds ago, and only being kept holds it.
  scheduler.advance(12);
  undo.show(marks, "второе");
  // The second entry was shown at 12 and so lasts until 22. If the first one's expired time still
  // counted, letting go would remove the new entry here.
  undo.setKept(false);
  scheduler.advance(9);
  ASSERT_TRUE(undo.entry());
  EXPECT_EQ(undo.entry()->message, "второе");
  scheduler.advance(1);
  EXPECT_FALSE(undo.entry());
}

// Marks recorded before their change are offered once a save made it:
// nothing is said before, and a change refused without a save offers
// nothing, also when a later save by another hand changes the same days.
TEST_F(UndoCenterTest, MarksAreOfferedOnlyOnceTheirChangeIsSaved) {
  // Monthly, so that marking a single day as failed is refused further down.
  const auto habit = addHabit(HabitMeasure::check, std::nullopt, Cadence::monthly);
  int changes = 0;
  const auto watch = undo.observe([&] { ++changes; });
  undo.showHabitMarks(*habit, DayRange(today), "Выполнено: Зарядка", *context);
  // Recording the marks offers nothing and tells no observer; both happen with the save made by
  // the toggle that follows.
  EXPECT_FALSE(undo.entry());
  EXPECT_EQ(changes, 0);
  toggleHabitDay(*habit, today, today, *context, services);
  EXPECT_TRUE(undo.entry());
  EXPECT_EQ(changes, 1);

  undo.clear();
  undo.showHabitMarks(*habit, DayRange(today), "Не выполнено: Зарядка", *context, true);
  markHabitDayFailed(*habit, today, today, *context, services);  // refused: a monthly habit
  // No time passes, but work queued for right away gets its turn, which separates the refused
  // marking from the save that follows.
  scheduler.advance(0);
  toggleHabitDay(*habit, today, today, *context, services);  // another writer
  EXPECT_FALSE(undo.entry());
}

// When the undo cannot be saved, the day keeps the toggled mark and the offer stays, so the person
// can try again.
TEST_F(UndoCenterTest, AFailedUndoKeepsTheEntryAndTheMarks) {
  const auto habit = addHabit(HabitMeasure::check);
  undo.showHabitMarks(*habit, DayRange(today), "Выполнено: Зарядка", *context);
  toggleHabitDay(*habit, today, today, *context, services);
  failWrites(true);
  undo.perform(*context);
  failWrites(false);
  EXPECT_TRUE(undo.entry());
  EXPECT_EQ(rowsOf(*habit, today), (Rows{{true, 0}}));
  EXPECT_EQ(saveFailed(), 1);
}

TEST_F(UndoCenterTest, AnEntryWhoseChangeFailedToSaveIsWithdrawn) {
  const auto habit = addHabit(HabitMeasure::check);
  undo.showHabitMarks(*habit, DayRange(today), "Выполнено: Зарядка", *context);
  failWrites(true);
  toggleHabitDay(*habit, today, today, *context, services);
  failWrites(false);
  // The toggle was never stored, so there is nothing to take back and the recorded marks must not
  // turn into an offer.
  EXPECT_FALSE(undo.entry());
  EXPECT_EQ(saveFailed(), 1);

  // Once its change is saved, a later failure elsewhere leaves the entry alone.
  undo.showHabitMarks(*habit, DayRange(today), "Выполнено: Зарядка", *context);
  toggleHabitDay(*habit, today, today, *context, services);
  // Created while writes still work, since addHabit has to save the habit; only the toggle after
  // it is meant to fail.
  const auto other = addHabit(HabitMeasure::check);
  failWrites(true);
  toggleHabitDay(*other, today, today, *context, services);
  failWrites(false);
  EXPECT_TRUE(undo.entry());
}

// A centre that sees the store takes back only its own change: when the
// record it names changed by another hand after the offer, the offer goes
// and the record stays as that hand left it; without such a change the undo
// works as ever.
TEST_F(UndoCenterTest, AnUndoLeavesARecordChangedElsewhereAfterItsOffer) {
  // What a case made: how its record reads now, as a number, and the other
  // writer's change of it.
  struct Made {
    // A function rather than a value, because it is called after the undo and has to read the
    // state of that moment. For an entry that was deleted it gives -1.
    std::function<std::int64_t()> read;
    std::function<void()> otherWriter;
  };
  const struct {
    const char* name;
    // Makes the window's change and offers its undo.
    std::function<Made(UndoCenter&)> change;
    // For the first case the amount goes from 0 to 4000 and the other writer adds 3000. The undo
    // alone leads back to 0, while a withdrawn offer leaves 7000.
    std::int64_t undone;  // what the record reads after the undo alone
    std::int64_t other;   // what the other writer left
  } kCases[] = {
      {"marks of a habit's day",
       [&](UndoCenter& centre) {
         const auto habit = addHabit(HabitMeasure::atLeast, 8000);
         // Habit marks are recorded ahead of the change; the other three cases save first and show
         // their entry afterwards.
         centre.showHabitMarks(*habit, DayRange(today), "Записано: Вода", *context);
         EXPECT_TRUE(setHabitAmount(*habit, 4000, today, today, "", *context, services));
         return Made{[this, habit] { return fetchDayAmount(*habit, today, *context); },
                     [this, habit] { addHabitAmount(*habit, 3000, today, today, *context, services); }};
       },
       0, 7000},
      {"a corrected goal log",
       [&](UndoCenter& centre) {
         auto log = std::make_shared<GoalLog>(Uuid::generate(), Uuid::generate(), today, 5, "", clock.now());
         context->insert(log);
         context->save();
         // Taken while the value is still 5, as this snapshot is all the undo has to restore from.
         const LogSnapshot before = LogSnapshot::fromGoalLog(*log);
         log->setValue(6);
         EXPECT_TRUE(services.savePath().saveOrRollback(*context));
         centre.show(UndoCenter::RestoreGoalLog{before}, "Запись исправлена: 6");
         return Made{[log] { return log->value(); },
                     [this, log] {
                       log->setValue(7);
                       services.savePath().saveOrRollback(*context);
                     }};
       },
       5, 7},
      {"an added plan-action entry",
       [&](UndoCenter& centre) {
         const auto tracker =
             std::make_shared<GoalTracker>(Uuid::generate(), Uuid::generate(), "Бег", "км", 0, clock.now());
         context->insert(tracker);
         const auto log = addTrackerLog(*tracker, today, 1000, "", *context, services);
         centre.show(UndoCenter::RemoveTrackerLogs{{log->id()}}, "Бег: 1");
         // Looks the entry up by its ID each time, since a successful undo deletes it.
         return Made{[this, id = log->id()] {
                       const auto found = fetchTrackerLog(id, *context);
                       return found ? found->valueMilli() : std::int64_t{-1};
                     },
                     [this, log] {
                       log->setValueMilli(2000);
                       services.savePath().saveOrRollback(*context);
                     }};
       },
       -1, 2000},
      {"a step marked done",
       [&](UndoCenter& centre) {
         // The step is read as its day key when done and 0 when open, so both the flag and the day
         // show in one number.
         auto step = std::make_shared<GoalStep>(Uuid::generate(), "шаг", false, 0);
         context->insert(step);
         EXPECT_TRUE(setGoalStepDone(*step, true, today, *context, services));
         centre.show(UndoCenter::SetStep{step->id(), false, std::nullopt}, "Шаг выполнен: шаг");
         // The other writer also marks the step done, only on another day. The flag stays the
         // same, yet the changed day has to be enough to withdraw the offer.
         return Made{[step] { return step->isDone() ? step->doneDayKey().value_or(0) : std::int64_t{0}; },
                     [this, step] { setGoalStepDone(*step, true, day(20250301), *context, services); }};
       },
       0, 20250301},
  };
  for (const auto& c : kCases) {
    // Each change is made twice from scratch, once undone without interference and once after the
    // other writer.
    for (const bool otherWrites : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (otherWrites ? ", changed elsewhere" : ""));
      UndoCenter centre{services, context.get()};
      const Made made = c.change(centre);
      ASSERT_TRUE(centre.entry());
      if (otherWrites) made.otherWriter();
      // Checked before perform: the offer has to go as soon as the other writer saves, not when
      // someone tries to use it.
      EXPECT_EQ(centre.entry().has_value(), !otherWrites) << "the offer after the other writer";

      // With the offer withdrawn this call has no entry to carry out, and the other writer's value
      // must survive it.
      centre.perform(*context);

      EXPECT_FALSE(centre.entry());
      EXPECT_EQ(made.read(), otherWrites ? c.other : c.undone);
    }
  }
}

TEST_F(UndoCenterTest, UndoingMarksOfADeletedHabitRestoresNothing) {
  const auto habit = addHabit(HabitMeasure::check);
  addRow(*habit, today, true, 0);
  undo.showHabitMarks(*habit, DayRange(today), "Выполнено: Зарядка", *context);
  toggleHabitDay(*habit, today, today, *context, services);
  HabitTimerCenter timers(services);
  deleteHabit(habit, *context, services, timers);
  // Makes sure that deleting the habit left no rows, so those found after the undo could only come
  // from the undo.
  ASSERT_EQ(reopen()->count<Completion>(), 0u);

  undo.perform(*context);

  EXPECT_FALSE(undo.entry());
  EXPECT_EQ(reopen()->count<Completion>(), 0u);
  // No stamp is left behind either, and the skipped undo does not count as a failed save: the
  // entry simply goes.
  EXPECT_EQ(reopen()->count<MarkClock>(), 0u);
  EXPECT_EQ(saveFailed(), 0);
}

TEST_F(UndoCenterTest, UndoingAReopenedStepGivesBackTheDayItWasDone) {
  auto step = std::make_shared<GoalStep>(Uuid::generate(), "шаг", false, 0);
  context->insert(step);
  ASSERT_TRUE(setGoalStepDone(*step, true, day(20250302), *context, services));

  // Built before the step is reopened, because reopening clears the done day and the entry would
  // have no date to give back.
  undo.show(UndoCenter::SetStep{step->id(), step->isDone(),
                                LocalDate::fromDayKey(step->doneDayKey().value_or(0))},
            "Шаг снова открыт");
  ASSERT_TRUE(setGoalStepDone(*step, false, today, *context, services));
  EXPECT_EQ(step->doneDayKey(), std::nullopt);

  undo.perform(*context);

  EXPECT_TRUE(step->isDone());
  // The day the step was first done, 2 March, and not the day of the undo.
  EXPECT_EQ(step->doneDayKey(), 20250302);
  EXPECT_TRUE(fetchMarkClock("step|" + step->id().toString(), *reopen()));

  // A step that no longer exists has nothing to undo; the entry goes.
  undo.show(UndoCenter::SetStep{Uuid::generate(), false, std::nullopt}, "Шаг выполнен: шаг");
  undo.perform(*context);
  EXPECT_FALSE(undo.entry());
}

TEST_F(UndoCenterTest, UndoingAGoalLogDeletionBringsItBackAsAManualEntry) {
  const Uuid goalID = Uuid::generate();
  auto log = std::make_shared<GoalLog>(Uuid::generate(), goalID, day(20250310), 7500, "после бега", Instant(42));
  // A source and a health link are set so that the checks at the end can show the restored entry
  // has neither.
  log->setSourceRaw("health");
  log->setHealthLinkID(Uuid::generate());
  context->insert(log);
  context->save();
  undo.show(UndoCenter::RestoreGoalLog{LogSnapshot::fromGoalLog(*log)}, "Запись удалена");
  // The row is removed outright, so the undo has to create it again from the snapshot, under the
  // same ID.
  context->remove(log);
  context->save();

  undo.perform(*context);

  EXPECT_FALSE(undo.entry());
  const auto back = fetchGoalLog(log->id(), *reopen());
  ASSERT_TRUE(back);
  // The two snapshots are equal although source and link differ, so the comparison does not cover
  // those fields and they are checked separately.
  EXPECT_EQ(LogSnapshot::fromGoalLog(*back), LogSnapshot::fromGoalLog(*log));
  EXPECT_EQ(back->sourceRaw(), "");
  EXPECT_EQ(back->healthLinkID(), std::nullopt);
}

// Here the rows still exist, so the undo writes the old values into them instead of creating new
// ones, and what it does not write keeps its present state.
TEST_F(UndoCenterTest, UndoingACorrectionRewritesTheSameRows) {
  auto goalLog = std::make_shared<GoalLog>(Uuid::generate(), Uuid::generate(), day(20250310), 7500, "", Instant(42));
  goalLog->setSourceRaw("health");
  auto trackerLog = std::make_shared<TrackerLog>(Uuid::generate(), Uuid::generate(), day(20250310), 2000, "", Instant(42));
  context->insert(goalLog);
  context->insert(trackerLog);
  context->save();
  auto goalSnapshot = LogSnapshot::fromGoalLog(*goalLog);
  goalSnapshot.dateKey = 20250231;  // a stored key that is no day is written back as it is
  const auto trackerSnapshot = LogSnapshot::fromTrackerLog(*trackerLog);
  goalLog->setValue(1);
  // The undo does not put this time back: the row still has 99 at the end, although it had 42 when
  // the snapshot was taken.
  goalLog->setCreatedAt(Instant(99));
  trackerLog->setValueMilli(1);
  trackerLog->setNote("исправлено");
  context->save();

  undo.show(UndoCenter::RestoreGoalLog{goalSnapshot}, "Запись исправлена: 7,5");
  undo.perform(*context);
  undo.show(UndoCenter::RestoreTrackerLogs{{trackerSnapshot}}, "Запись исправлена: 2");
  undo.perform(*context);

  const auto saved = reopen();
  EXPECT_EQ(saved->count<GoalLog>(), 1u);
  EXPECT_EQ(fetchGoalLog(goalLog->id(), *saved)->dateKey(), 20250231);
  EXPECT_EQ(fetchGoalLog(goalLog->id(), *saved)->value(), 7500);
  EXPECT_EQ(fetchGoalLog(goalLog->id(), *saved)->createdAt(), Instant(99));
  // An entry that was only corrected keeps its source, unlike one brought back after a deletion.
  EXPECT_EQ(fetchGoalLog(goalLog->id(), *saved)->sourceRaw(), "health");
  EXPECT_EQ(LogSnapshot::fromTrackerLog(*fetchTrackerLog(trackerLog->id(), *saved)), trackerSnapshot);
  // Undoing a correction leaves no mark clock for either log.
  EXPECT_EQ(saved->count<MarkClock>(), 0u);
}

TEST_F(UndoCenterTest, UndoingATrackerDayToggleRestoresEveryEntryAndDropsTheirStamps) {
  const auto tracker = std::make_shared<GoalTracker>(Uuid::generate(), Uuid::generate(), "Бег", "км", 0, clock.now());
  context->insert(tracker);
  auto first = std::make_shared<TrackerLog>(Uuid::generate(), tracker->id(), today, 1000, "", Instant(1));
  auto second = std::make_shared<TrackerLog>(Uuid::generate(), tracker->id(), today, 3000, "утро", Instant(2));
  context->insert(first);
  context->insert(second);
  context->save();
  // Removes both entries of the day and returns their snapshots, which are all the undo needs.
  const auto toggle = toggleTrackerDay(*tracker, today, *context, services);
  ASSERT_EQ(toggle.removed.size(), 2u);
  undo.show(UndoCenter::RestoreTrackerLogs{toggle.removed}, "Отметка снята: Бег");

  failWrites(true);
  undo.perform(*context);
  failWrites(false);
  EXPECT_TRUE(undo.entry());
  EXPECT_EQ(context->count<TrackerLog>(), 0u);
  // Deleting the two entries left one stamp each. The failed undo must leave those stamps and the
  // empty day as they were.
  EXPECT_EQ(context->count<MarkClock>(), 2u);

  // The same entry is used a second time, now with working writes.
  undo.perform(*context);
  EXPECT_FALSE(undo.entry());
  const auto saved = reopen();
  EXPECT_EQ(LogSnapshot::fromTrackerLog(*fetchTrackerLog(first->id(), *saved)), toggle.removed[0]);
  EXPECT_EQ(LogSnapshot::fromTrackerLog(*fetchTrackerLog(second->id(), *saved)), toggle.removed[1]);
  // The entries exist again, so the stamps of their deletion have to go with the undo.
  EXPECT_EQ(saved->count<MarkClock>(), 0u);
}

TEST_F(UndoCenterTest, UndoingAdditionsDeletesTheLogsThatAreStillThere) {
  auto goalLog = std::make_shared<GoalLog>(Uuid::generate(), Uuid::generate(), today, 5, "", clock.now());
  context->insert(goalLog);
  const Uuid trackerID = Uuid::generate();
  auto first = std::make_shared<TrackerLog>(Uuid::generate(), trackerID, today, 1000, "", clock.now());
  auto second = std::make_shared<TrackerLog>(Uuid::generate(), trackerID, today, 1000, "", clock.now());
  context->insert(first);
  context->insert(second);
  context->save();

  // Undoing an addition needs only the ID, since it deletes the row instead of restoring values.
  undo.show(UndoCenter::RemoveGoalLog{goalLog->id()}, "Записано: 5");
  undo.perform(*context);
  EXPECT_EQ(reopen()->count<GoalLog>(), 0u);
  // Deleted meanwhile: nothing to undo, the entry goes without error.
  undo.show(UndoCenter::RemoveGoalLog{goalLog->id()}, "Записано: 5");
  undo.perform(*context);
  EXPECT_FALSE(undo.entry());

  // Each removal is saved on its own: when the second save fails, the first
  // stays deleted and the entry stays offered.
  undo.show(UndoCenter::RemoveTrackerLogs{{Uuid::generate(), first->id(), second->id()}}, "Бег: 1");
  int statements = 0;
  context->setStatementHook([&](std::string_view sql) {
    // Reads are let through and not counted, because the counter goes up only for a write. The
    // first two writes pass and the third, which belongs to the second removal, is refused.
    const bool write = sql.starts_with("INSERT") || sql.starts_with("UPDATE") || sql.starts_with("DELETE");
    return !write || ++statements <= 2;  // the first removal: its stamp and its deletion
  });
  undo.perform(*context);
  failWrites(false);
  EXPECT_TRUE(undo.entry());
  const auto saved = reopen();
  EXPECT_FALSE(fetchTrackerLog(first->id(), *saved));
  EXPECT_TRUE(fetchTrackerLog(second->id(), *saved));
  EXPECT_TRUE(fetchMarkClock(trackerLogMarkKey(first->id()), *saved));
  // The second removal was rolled back as a whole, so its log is still there and no stamp claims
  // otherwise, while the first keeps its stamp and stays deleted.
  EXPECT_FALSE(fetchMarkClock(trackerLogMarkKey(second->id()), *saved));
  EXPECT_EQ(saveFailed(), 1);
}

}  // namespace
}  // namespace quelto::test

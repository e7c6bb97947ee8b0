/*
 * Tests the path from an edited habit form to the stored habit. An edit is compared with the habit
 * to see whether its plan changed, normalised by kind, refused if a day can't be stored, and then
 * saved with a new schedule rule where one is needed. The effects on earlier marks, running timers
 * and the habit in memory after a failed save are checked along the way. The reminder draft is
 * tested apart from the store, on habits built directly.
 */
#include "operations/habit_edit.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "domain/habit_plan.h"
#include "operations/operations_fixture.h"
#include "support/language_test_environment.h"

namespace quelto {
namespace {

using test::OperationsTest;

class HabitEditTest : public OperationsTest {
 protected:
  // An edit that keeps a stored habit as it is (start 2025-01-01).
  HabitEdit editOf(const Habit& habit) const {
    HabitEdit edit;
    edit.title = habit.title();
    edit.startDay = day(20250101);
    edit.effectiveDay = day(20250101);
    const ScheduleRule rule = habit.latestRule();
    edit.cadence = rule.cadence;
    if (rule.cadence == Cadence::weekdays) edit.weekdays = {rule.weekdays.begin(), rule.weekdays.end()};
    // The clamp mirrors what a form for 1 to 7 days can show: a stored 9 comes out as 7, and a
    // missing value as 1.
    edit.weeklyTarget = rule.cadence == Cadence::weekly ? std::clamp<std::int64_t>(rule.weeklyTarget.value_or(1), 1, 7) : 1;
    edit.kind = kindOfHabit(habit);
    // A check habit has no norm to carry over, so the target stays unset.
    if (edit.kind != HabitKindChoice::check) edit.target = habit.plan().currentDayTarget();
    edit.step = 0;
    return edit;
  }
  HabitEdit newEdit(HabitKindChoice kind, std::optional<std::int64_t> target) const {
    HabitEdit edit;
    // The padding is deliberate: the saved title is expected without it.
    edit.title = "  Вода ";
    edit.startDay = day(20250301);
    edit.effectiveDay = day(20250301);
    edit.kind = kind;
    edit.target = target;
    edit.step = 0;
    return edit;
  }

  // Members are built in this order and destroyed in reverse, so the language environment is gone
  // before the folder it was set up after.
  test::ScopedLprojFolder tables_{{}};
  test::ScopedLanguageEnvironment environment_{"ru_RU", {"ru-RU"}};
};

// Compares what would be stored, not what the form shows. Count and time both store the atLeast
// measure, so switching between them with the same norm is no plan change. A weekly 9 is read as
// 7, so 7 is equal and 6 is not. A missing day target is read as one unit and equals 1000, while
// an unreadable norm differs from a stored 5000.
TEST_F(HabitEditTest, PlanChangeFollowsScheduleKindAndNorm) {
  const auto count5 = addHabit(HabitMeasure::atLeast, 5000);
  const auto weekly9 = addHabit(HabitMeasure::check, std::nullopt, Cadence::weekly, 9);
  const auto noTarget = addHabit(HabitMeasure::atLeast, std::nullopt);
  const struct {
    const char* name;
    std::shared_ptr<Habit> habit;
    void (*change)(HabitEdit&);
    bool changed;
  } kCases[] = {
      {"title only", count5, [](HabitEdit& e) { e.title = "Другое"; }, false},
      {"norm 5 to 6", count5, [](HabitEdit& e) { e.target = 6000; }, true},
      {"count to time, same norm", count5, [](HabitEdit& e) { e.kind = HabitKindChoice::time; }, false},
      {"count to check", count5, [](HabitEdit& e) { e.kind = HabitKindChoice::check; }, true},
      {"cadence", count5, [](HabitEdit& e) { e.cadence = Cadence::monthly; }, true},
      {"weekly 9 against 7", weekly9, [](HabitEdit& e) { e.weeklyTarget = 7; }, false},
      {"weekly 9 against 6", weekly9, [](HabitEdit& e) { e.weeklyTarget = 6; }, true},
      {"no day target against 1", noTarget, [](HabitEdit& e) { e.target = 1000; }, false},
      {"unreadable norm", count5, [](HabitEdit& e) { e.target = std::nullopt; }, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh edit that matches the habit, so the one field changed is the
    // only difference.
    HabitEdit edit = editOf(*c.habit);
    c.change(edit);
    EXPECT_EQ(planChanged(edit, c.habit.get()), c.changed);
  }
  // Without a stored habit there is no earlier plan to differ from.
  EXPECT_FALSE(planChanged(newEdit(HabitKindChoice::count, 5000), nullptr));
}

// Every case fills in unit, step and weekdays, even where the kind or cadence has no use for them,
// to show that the save drops what doesn't apply. A check loses its norm of 7000, a time habit its
// unit and step, and a daily habit its weekdays.
TEST_F(HabitEditTest, NewHabitsStoreTheirKindNormUnitAndWeekdays) {
  const struct {
    const char* name;
    HabitKindChoice kind;
    std::optional<std::int64_t> target;
    Cadence cadence;
    const char* measure;
    bool timed;
    const char* unit;
    std::optional<std::int64_t> dayTarget;
    std::vector<std::int64_t> weekdays;
  } kCases[] = {
      {"count with a padded unit", HabitKindChoice::count, 2500, Cadence::daily, "atLeast", false, "стаканов", 2500, {}},
      {"time drops unit and step", HabitKindChoice::time, 30000, Cadence::daily, "atLeast", true, "", 30000, {}},
      {"check has no day target", HabitKindChoice::check, 7000, Cadence::weekdays, "check", false, "", std::nullopt,
       {1, 3, 5}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    HabitEdit edit = newEdit(c.kind, c.target);
    edit.unit = " стаканов ";
    edit.step = 500;
    edit.cadence = c.cadence;
    // Out of order on purpose: the rule stores them as 1, 3, 5.
    edit.weekdays = {5, 1, 3};
    const HabitSaveOutcome outcome = saveHabitEdit(edit, nullptr, *context, services);
    ASSERT_EQ(outcome.result, HabitSaveResult::saved);
    // Looked up by id, since habits saved by the previous cases are still in the store.
    const auto stored = reopen()->fetch<Habit>([&](const Habit& h) { return h.id() == outcome.habit->id(); }).at(0);
    EXPECT_EQ(stored->title(), "Вода");
    EXPECT_EQ(stored->measureRaw(), c.measure);
    EXPECT_EQ(stored->timed(), c.timed);
    EXPECT_EQ(stored->unit(), c.kind == HabitKindChoice::count ? c.unit : "");
    EXPECT_EQ(stored->stepMilli(), c.kind == HabitKindChoice::count ? 500 : 0);
    ASSERT_EQ(stored->rules().size(), 1u);
    EXPECT_EQ(stored->rules()[0].dayTarget, c.dayTarget);
    EXPECT_EQ(stored->rules()[0].weekdays, c.weekdays);
    // The first rule of a new habit begins on its start day.
    EXPECT_EQ(stored->rules()[0].effectiveFrom, day(20250301));
    EXPECT_EQ(stored->rules()[0].weeklyTarget, 1);
    // 540 minutes after midnight is 09:00, given to a habit whose edit names no reminder.
    EXPECT_EQ(stored->reminderTimes(), std::vector<std::int64_t>{540});
  }
  EXPECT_EQ(context->count<Habit>(), 3u);
}

TEST_F(HabitEditTest, EditsOfAnExistingHabit) {
  const auto habit = addHabit(HabitMeasure::atLeast, 5000);
  // 5500 meets the norm of 5000 on both days; only the day after the coming change can fall short.
  addRow(*habit, day(20250310), true, 5500);
  addRow(*habit, day(20250320), true, 5500);

  HabitEdit titleOnly = editOf(*habit);
  titleOnly.title = "Новое название";
  ASSERT_EQ(saveHabitEdit(titleOnly, habit, *context, services).result, HabitSaveResult::saved);
  // An unchanged plan adds no rule, so renaming a habit doesn't lengthen its schedule history.
  EXPECT_EQ(habit->rules().size(), 1u);
  EXPECT_EQ(habit->title(), "Новое название");

  // A norm of 6 from 2025-03-15: earlier days keep 5, later marks are judged again.
  HabitEdit norm = editOf(*habit);
  norm.target = 6000;
  norm.effectiveDay = day(20250315);
  ASSERT_EQ(saveHabitEdit(norm, habit, *context, services).result, HabitSaveResult::saved);
  const auto store = reopen();
  const auto stored = store->fetchAll<Habit>().at(0);
  // The new norm is added as a second rule, which leaves the first to judge the days before 15
  // March.
  ASSERT_EQ(stored->rules().size(), 2u);
  EXPECT_EQ(stored->rules()[1].effectiveFrom, day(20250315));
  EXPECT_EQ(stored->rules()[1].dayTarget, 6000);
  EXPECT_EQ(rowsOf(*habit, day(20250310)), (std::vector<std::pair<bool, std::int64_t>>{{true, 5500}}));
  // 5500 is below 6000, so the mark is no longer done, but the amount itself is kept.
  EXPECT_EQ(rowsOf(*habit, day(20250320)), (std::vector<std::pair<bool, std::int64_t>>{{false, 5500}}));
}

// A timer makes sense only for a time habit. Saving it as time keeps a running timer, while saving
// it as any other kind asks for the timer to be dropped.
TEST_F(HabitEditTest, TimersSurviveOnlyASaveAsTime) {
  const auto habit = addHabit(HabitMeasure::atLeast, 20000);
  habit->setTimed(true);
  context->save();
  HabitEdit asTime = editOf(*habit);
  ASSERT_EQ(saveHabitEdit(asTime, habit, *context, services).result, HabitSaveResult::saved);
  EXPECT_TRUE(refreshes.droppedTimers.empty());
  // Only the kind differs from the save before, and the plan is the same for both, so the drop
  // depends on the kind and not on a plan change.
  HabitEdit asCount = asTime;
  asCount.kind = HabitKindChoice::count;
  ASSERT_EQ(saveHabitEdit(asCount, habit, *context, services).result, HabitSaveResult::saved);
  EXPECT_EQ(refreshes.droppedTimers, std::vector<Uuid>{habit->id()});
  EXPECT_FALSE(habit->timed());
}

TEST_F(HabitEditTest, AFailingSaveOrAnUnstorableDayWritesNothing) {
  const auto habit = addHabit(HabitMeasure::atLeast, 5000);
  HabitEdit edit = editOf(*habit);
  edit.title = "Не сохранится";
  failWrites(true);
  // Both branches are tried, an existing habit and a new one, because they are undone differently:
  // the first must get its old title back, the second must vanish from the context.
  EXPECT_EQ(saveHabitEdit(edit, habit, *context, services).result, HabitSaveResult::failed);
  EXPECT_EQ(saveHabitEdit(newEdit(HabitKindChoice::check, std::nullopt), nullptr, *context, services).result,
            HabitSaveResult::failed);
  failWrites(false);
  EXPECT_EQ(saveFailed(), 2);
  EXPECT_EQ(habit->title(), "Зарядка");
  EXPECT_EQ(context->count<Habit>(), 1u);
  // Timers may be dropped only once the save has succeeded; a failed one must not cost the user a
  // running timer.
  EXPECT_TRUE(refreshes.droppedTimers.empty());

  const int saved = dataSaved();
  HabitEdit early = editOf(*habit);
  early.startDay = LocalDate(1899, 12, 31);
  early.title = "Слишком рано";
  EXPECT_EQ(saveHabitEdit(early, habit, *context, services).result, HabitSaveResult::refusedDay);
  // The norm is changed as well, since the effective day matters only when the plan changes. The
  // year 10000 would need a nine-digit day key, where keys have eight digits.
  HabitEdit lateNorm = editOf(*habit);
  lateNorm.target = 7000;
  lateNorm.effectiveDay = LocalDate(10000, 1, 1);
  EXPECT_EQ(saveHabitEdit(lateNorm, habit, *context, services).result, HabitSaveResult::refusedDay);
  EXPECT_EQ(habit->title(), "Зарядка");
  EXPECT_EQ(habit->startKey(), 20250101);
  // A refusal comes before the habit is touched. Changes left pending here would be written by the
  // next unrelated save.
  EXPECT_FALSE(context->hasChanges());
  EXPECT_EQ(dataSaved(), saved);
}

// Times are minutes of the day, held between 0 and 1439. 1500 becomes 1439, -5 becomes 0 and the
// double 600 is kept once; the result is sorted. Of more than six times the earliest six stay, and
// an empty list turns into 540. The habit's single reminder minute is the first of the stored
// times.
TEST(HabitReminderDraftTest, ApplyNormalisesTimesAndKeepsOnlyAValidPlace) {
  const struct {
    const char* name;
    std::vector<std::int64_t> times;
    std::int64_t first;
    std::vector<std::int64_t> stored;
  } kCases[] = {
      {"clamped and deduplicated", {1500, -5, 600, 600}, 0, {0, 600, 1439}},
      {"eight keep the six earliest", {800, 700, 600, 500, 400, 300, 200, 100}, 100, {100, 200, 300, 400, 500, 600}},
      {"none gives 09:00", {}, 540, {540}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Habit habit(Uuid::generate(), "Привычка", LocalDate(2025, 1, 1), ScheduleRule{}, 0, Instant(0));
    HabitReminderDraft draft;
    draft.times = c.times;
    draft.apply(habit);
    EXPECT_EQ(habit.reminderMinutes(), c.first);
    EXPECT_EQ(habit.reminderTimes(), c.stored);
    EXPECT_FALSE(habit.reminderEnabled());
    // Reading the habit back gives the normalised times, so a second apply would change nothing.
    EXPECT_EQ(HabitReminderDraft(habit).times, c.stored);
  }
}

// The limits 90 and 180 themselves are valid. 0/0 is refused as a pair, though a single 0 is fine.
// NaN and infinity must be caught explicitly or by range checks that fail for them. A name has to
// be non-empty, but a lone space passes.
TEST(HabitReminderDraftTest, PlaceValidity) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    const char* placeName;
    double latitude;
    double longitude;
    bool valid;
  } kCases[] = {
      {"0/0", "Дом", 0, 0, false},     {"0/10", "Дом", 0, 10, true},
      {"90/180", "Дом", 90, 180, true}, {"90.0001/0", "Дом", 90.0001, 0, false},
      {"NaN latitude", "Дом", nan, 10, false}, {"infinite longitude", "Дом", 10, infinity, false},
      {"NaN longitude", "Дом", 10, nan, false}, {"no name", "", 10, 10, false},
      {"blank name", " ", 10, 10, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    HabitReminderDraft draft;
    draft.placeName = c.placeName;
    draft.latitude = c.latitude;
    draft.longitude = c.longitude;
    EXPECT_EQ(draft.placeIsValid(), c.valid);
    // Switched on in each case, so that apply alone decides whether it stays on.
    draft.placeOn = true;
    Habit habit(Uuid::generate(), "Привычка", LocalDate(2025, 1, 1), ScheduleRule{}, 0, Instant(0));
    draft.apply(habit);
    EXPECT_EQ(habit.placeOn(), c.valid);
    // The name is stored even if the place is invalid; only the switch is held back.
    EXPECT_EQ(habit.placeName(), c.placeName);
  }
  HabitReminderDraft a;
  HabitReminderDraft b;
  // Two drafts with the same content but different habits must not compare equal.
  b.habitID = Uuid::generate();
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace quelto

/*
 * Checks how habits, their completion marks and the settings turn into a sorted list of planned
 * reminders. The helpers build habits and a StatsEngine over the same plans, and plan() passes
 * them on with a time of day, quiet hours, an evening minute and a budget. Marks reach their habit
 * through the plan's id, so a test must keep one habit object for both the engine and the planner.
 * Times are minutes from midnight, and today is fixed at kToday.
 */
#include "reminders/reminder_day_plan.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "domain/schedule_rule.h"
#include "domain/stats_engine.h"
#include "platform/in_memory_settings.h"
#include "support/domain_printers.h"

namespace quelto {
namespace {

using Times = std::vector<std::int64_t>;

// The key is the date written as digits, so 20250312 is 12 March 2025. It must name a real day,
// because the result is dereferenced without a check.
LocalDate day(std::int64_t key) { return *LocalDate::fromDayKey(key); }

// Wednesday 2025-03-12; Monday weeks.
const LocalDate kToday = day(20250312);
// From 22:00 to 08:00, so the window wraps past midnight and its start is the larger number.
const std::optional<QuietHours> kNight = QuietHours{1320, 480};

ScheduleRule rule(Cadence cadence, std::optional<std::int64_t> weeklyTarget = std::nullopt,
                  std::optional<std::int64_t> dayTarget = std::nullopt) {
  return ScheduleRule{cadence, {}, day(20250101), weeklyTarget, dayTarget};
}

// The measure goes into both the plan and the quantity, which keeps the two in agreement; a
// measure already set in the quantity passed in is overwritten.
ReminderHabit habit(const std::string& title, ScheduleRule scheduleRule, Times times,
                    HabitMeasure measure = HabitMeasure::check, HabitQuantity quantity = {}) {
  quantity.measure = measure;
  return {HabitPlan(Uuid::generate(), day(20250101), {std::move(scheduleRule)}, {}, std::nullopt, measure), title,
          std::move(times), std::move(quantity), false};
}

// Takes the plans from the habits themselves, so the ids in the marks match only if they come from
// these same habits.
StatsEngine engine(const std::vector<ReminderHabit>& habits, const std::vector<CompletionMark>& marks = {}) {
  std::vector<HabitPlan> plans;
  for (const auto& h : habits) plans.push_back(h.plan);
  return StatsEngine(plans, marks, PeriodCalendar(1), kToday);
}

// Without the optional arguments there are no quiet hours, no evening summary and a budget of 60.
std::vector<PlannedReminder> plan(const std::vector<ReminderHabit>& habits, const StatsEngine& stats,
                                  std::int64_t nowMinutes, std::optional<std::int64_t> evening = std::nullopt,
                                  std::int64_t budget = 60, std::optional<QuietHours> quiet = std::nullopt) {
  return planHabitReminders(habits, stats, nowMinutes, quiet, evening, kHabitReminderDays, kEveningSummaryDays,
                            budget);
}

// The start of quiet hours is inside them and the end is outside. A time before the end moves to
// the end, so 450 becomes 480. In a window that wraps, a time from the start on would land on the
// next day, so it is dropped instead: 1380 gives the flag true and the minute 0. A window whose
// start equals its end is empty and moves nothing.
TEST(ReminderDayPlanTest, QuietShiftAndBudget) {
  const std::optional<QuietHours> afternoon = QuietHours{780, 840};
  const struct {
    const char* name;
    std::int64_t minutes;
    std::optional<QuietHours> quiet;
    QuietShift shift;
  } kCases[] = {
      {"before a wrapping end", 450, kNight, {480, false}},
      {"after a wrapping start", 1380, kNight, {0, true}},
      {"at the wrapping start", 1320, kNight, {0, true}},
      {"outside", 720, kNight, {720, false}},
      {"at the end", 480, kNight, {480, false}},
      {"inside one day", 780, afternoon, {840, false}},
      {"last minute inside one day", 839, afternoon, {840, false}},
      {"end of one day's window", 840, afternoon, {840, false}},
      {"empty window", 600, QuietHours{600, 600}, {600, false}},
      {"none", 1380, std::nullopt, {1380, false}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(quietShift(c.minutes, c.quiet), c.shift);
  }
  EXPECT_EQ(reminderBudget(0, 0), 60);
  // Seven in the second argument lowers the result by six, so this is not a plain subtraction from
  // 60.
  EXPECT_EQ(reminderBudget(0, 7), 54);
  EXPECT_EQ(reminderBudget(20, -3), 50);
  // The shift comes before the comparison with the present: 450 becomes 480, which at 600 has
  // already passed today, and 1380 is dropped, leaving 720.
  EXPECT_EQ(reminderTimesForDay({450, 1380, 720, 480}, kNight, 600, true), (Times{720}));
  // On another day the present does not matter. The shifted 450 falls on the 480 already there,
  // and the two count as one; the result is also sorted.
  EXPECT_EQ(reminderTimesForDay({450, 1380, 720, 480}, kNight, 600, false), (Times{480, 720}));
}

TEST(ReminderPreferencesTest, ReadsKeysWithDefaults) {
  const struct {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*store)(InMemorySettings&);
    ReminderPreferences expected;
  } kCases[] = {
      {"nothing stored", [](InMemorySettings&) {}, {}},
      {"quiet off ignores a start", [](InMemorySettings& s) { s.set(kQuietStart, 60); }, {}},
      {"quiet on with defaults", [](InMemorySettings& s) { s.set(kQuietEnabled, true); }, {QuietHours{1320, 480}, {}}},
      {"a start stored as text reads as the default",
       [](InMemorySettings& s) {
         s.set(kQuietEnabled, true);
         // Puts text where a number is expected. The value is not converted: the start is read as
         // 1320, not 60.
         s.set(SettingKey<std::string>{"quietStart", ""}, "60");
         // Comes back as stored, although a day has only 1440 minutes.
         s.set(kQuietEnd, 2000);
       },
       {QuietHours{1320, 2000}, {}}},
      {"evening on with the default", [](InMemorySettings& s) { s.set(kEveningEnabled, true); }, {{}, 1200}},
      {"evening off ignores a minute", [](InMemorySettings& s) { s.set(kEveningMinutes, 1000); }, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    InMemorySettings settings;
    c.store(settings);
    EXPECT_EQ(reminderPreferences(settings), c.expected);
  }
}

TEST(PlanHabitRemindersTest, EveningSummaries) {
  // The habit has no reminder times of its own, so whatever is planned here is an evening summary.
  const std::vector<ReminderHabit> habits{habit("Чтение", rule(Cadence::daily), {})};
  const StatsEngine stats = engine(habits);
  // The first two counts are what a quarter of the budget rounded down gives: 56 leads to 14 and
  // 54 to 13. With 60 the days are the limit: at 20:30 today's 20:00 has passed, and 13 of the
  // fourteen days remain. A summary inside quiet hours is left out and not moved to their end, so
  // 1200 within 1140 to 420 plans nothing.
  const struct {
    const char* name;
    std::int64_t now;
    std::int64_t budget;
    std::optional<QuietHours> quiet;
    std::size_t count;
    LocalDate first;
  } kCases[] = {
      {"budget 56 gives fourteen", 600, 56, std::nullopt, 14, kToday},
      {"budget 54 gives thirteen", 600, 54, std::nullopt, 13, kToday},
      {"negative budget gives none", 600, -1, std::nullopt, 0, kToday},
      {"at 20:30 the first is tomorrow's", 1230, 60, std::nullopt, 13, day(20250313)},
      {"inside quiet hours gives none", 600, 60, QuietHours{1140, 420}, 0, kToday},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto planned = plan(habits, stats, c.now, 1200, c.budget, c.quiet);
    ASSERT_EQ(planned.size(), c.count);
    // With nothing planned, front() below would be undefined.
    if (c.count == 0) continue;
    EXPECT_EQ(planned.front().day, c.first);
    EXPECT_EQ(planned.front().id, "evening-" + std::to_string(c.first.dayKey()));
  }
  // Only today's text can count the habits not yet marked. Later days are unknown when the plan is
  // made, so they get a general text.
  EXPECT_EQ(plan(habits, stats, 600, 1200).front().body,
            "Ещё не отмечено: 1. Можно отметить и то, что сегодня не получилось.");
  EXPECT_EQ(plan(habits, stats, 600, 1200)[1].body, "Загляните отметить, как прошёл день.");
}

TEST(PlanHabitRemindersTest, HabitRemindersByCadence) {
  const auto daily = habit("Зарядка", rule(Cadence::daily), {540, 1200});
  // The times are given out of order on purpose: the planner has to find the earlier one itself.
  const auto monthly = habit("Счета", rule(Cadence::monthly), {1200, 600});
  const auto weekly = habit("Бассейн", rule(Cadence::weekly, 3), {600});
  const std::vector<ReminderHabit> all{daily, monthly, weekly};
  // Zарядка done today; the pool twice this week (Mon, Tue) and once on Wednesday → target met.
  const StatsEngine stats = engine(all, {{daily.plan.id(), kToday, true, 0},
                                         {weekly.plan.id(), day(20250310), true, 0},
                                         {weekly.plan.id(), day(20250311), true, 0}});
  // Noon, with a budget large enough not to cut the list, so the counts below depend on the days
  // and cadences alone.
  const auto planned = plan(all, stats, 720, std::nullopt, 1000);
  auto daysOf = [&](const std::string& title) {
    std::vector<std::int64_t> keys;
    for (const auto& p : planned) {
      // Packs the day and the minute into one number that reads easily: 20250313 and 540 make
      // 202503130540.
      if (p.title == title) keys.push_back(p.day.dayKey() * 10000 + p.minutes);
    }
    return keys;
  };
  // Done today: nothing today; tomorrow both times.
  const auto exercise = daysOf("Зарядка");
  ASSERT_FALSE(exercise.empty());
  EXPECT_EQ(exercise[0], 202503130540);
  EXPECT_EQ(exercise[1], 202503131200);
  // Two times on each of 44 days, beginning tomorrow because today is done.
  EXPECT_EQ(exercise.size(), 88u);
  // One a month at its earlier remaining time: today at 20:00 (10:00 has passed), then 1 April at 10:00.
  EXPECT_EQ(daysOf("Счета"), (std::vector<std::int64_t>{202503121200, 202504010600}));
  // Weekly target 3 with two done: every eligible day until the week is done.
  const auto pool = daysOf("Бассейн");
  ASSERT_GE(pool.size(), 3u);
  // Today's 10:00 passed at noon, so Thursday is the first day that remains.
  EXPECT_EQ(pool[0], 202503130600);
  EXPECT_EQ(pool[4], 202503170600) << "Thursday to Sunday, then the next week";
  // The result can be dereferenced because the check on exercise above has shown that such a
  // reminder exists.
  const auto& first = *std::find_if(planned.begin(), planned.end(), [](const auto& p) { return p.title == "Зарядка"; });
  // The id holds the habit, the day and the minute, so two times on one day do not replace each
  // other.
  EXPECT_EQ(first.id, "habit-" + daily.plan.id().toString() + "-20250313-540");
  EXPECT_TRUE(std::is_sorted(planned.begin(), planned.end(), plannedReminderOrder));
}

TEST(PlanHabitRemindersTest, RemainingAmountBodies) {
  // Works on its own copy of the habit, so the row's argument is not changed elsewhere.
  const auto healthFed = [](ReminderHabit habit) {
    habit.isAutomatic = true;
    return habit;
  };
  const auto timed = [] {
    HabitQuantity q;
    q.unit = "мин";
    q.timed = true;
    return q;
  };
  const struct {
    const char* name;
    ReminderHabit habit;
    // Amounts are in thousandths of the unit: 3000 of 8000 leaves 5 km. With 29500 of 30000 half a
    // minute is left, which is rounded up, since a remaining amount of 0 would read as finished.
    std::int64_t recorded;
    // Empty when no reminder is expected today, as once the norm is reached.
    std::optional<std::string> body;
  } kCases[] = {
      {"part of a norm", habit("Шаги", rule(Cadence::daily, {}, 8000), {1200}, HabitMeasure::atLeast, {{}, 0, "км"}),
       3000, "Осталось: 5\u00a0км. Отметьте, когда будет готово."},
      {"nothing recorded", habit("Шаги", rule(Cadence::daily, {}, 8000), {1200}, HabitMeasure::atLeast, {{}, 0, "км"}),
       0, "Время для этой привычки. Отметьте, когда будет готово."},
      {"norm reached", habit("Шаги", rule(Cadence::daily, {}, 8000), {1200}, HabitMeasure::atLeast, {{}, 0, "км"}),
       8000, std::nullopt},
      {"half a minute left reads as one minute",
       habit("Медитация", rule(Cadence::daily, {}, 30000), {1200}, HabitMeasure::atLeast, timed()), 29500,
       "Осталось: 1\u00a0мин. Отметьте, когда будет готово."},
      {"limit with a target", habit("Кофе", rule(Cadence::daily, {}, 2000), {1200}, HabitMeasure::atMost), 0,
       "Как держитесь? Запишите, сколько было сегодня."},
      // Nothing on this computer brings health values: none is promised.
      {"health-fed, part of a norm",
       healthFed(habit("Шаги", rule(Cadence::daily, {}, 8000), {1200}, HabitMeasure::atLeast, {{}, 0, "км"})), 3000,
       "Осталось: 5\u00a0км. Эта привычка заполняется из «Здоровья», здесь она не обновляется."},
      {"health-fed limit", healthFed(habit("Кофе", rule(Cadence::daily, {}, 2000), {1200}, HabitMeasure::atMost)), 0,
       "Как держитесь? Эта привычка заполняется из «Здоровья», здесь она не обновляется."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::vector<ReminderHabit> one{c.habit};
    std::vector<CompletionMark> marks;
    // A row with nothing recorded gets no mark at all. Otherwise the mark counts as done from the
    // target on: 8000 of 8000 is done, 3000 is not.
    if (c.recorded > 0) marks.push_back({c.habit.plan.id(), kToday, c.recorded >= c.habit.plan.dayTarget(kToday), c.recorded});
    const StatsEngine stats = engine(one, marks);
    const auto planned = plan(one, stats, 600);
    // A finished habit still has reminders on later days, so the first one must be checked for
    // today's date before its text is compared.
    const bool today = !planned.empty() && planned.front().day == kToday;
    EXPECT_EQ(today ? std::optional(planned.front().body) : std::nullopt, c.body);
  }
}

}  // namespace
}  // namespace quelto

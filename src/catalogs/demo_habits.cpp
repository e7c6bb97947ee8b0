/*
 * Fills the habit half of the demo data: ten habits, their marks up to today and a series of day
 * notes. makeHabits turns the row table into habits and appends them to seed.habits, and the mark
 * functions then pick habits by fixed index, so it has to run first. Daily, weekly and monthly
 * marks all draw from seed.random, so the order of calls and of draws decides what gets marked.
 * One draw more or less here also shifts every later draw, including those of the goal half.
 */
#include <array>
#include <memory>
#include <string>

#include "catalogs/demo_seed.h"
#include "domain/habit_plan.h"
#include "domain/localization.h"
#include "domain/period_calendar.h"
#include "domain/schedule_rule.h"
#include "store/completion.h"
#include "store/day_note.h"
#include "store/habit.h"
#include "store/model_context.h"

namespace quelto {
namespace {

struct HabitRow {
  const char* title;
  const char* category;
  Cadence cadence;
  std::array<std::int8_t, 5> weekdays;  // ends at the first 0
  // Whole months after seed.start, so 2 makes a habit that begins in the third month of the data.
  std::int64_t startMonths;
  HabitMeasure measure;
  // In thousandths: 8000 is 8 glasses and 20000 is 20 minutes. Check rows leave it at 0, and
  // makeHabits skips the measure for them.
  std::int64_t target;
  // Russian source text; when empty, nothing is looked up and the habit gets an empty unit.
  const char* unit;
  bool timed;
  const char* icon;
  const char* colorName;
};

// Index = sort order = the number in the key "habit-<index>".
constexpr HabitRow kHabitRows[] = {
    {"Записать траты за день", "Финансы", Cadence::daily, {}, 0, HabitMeasure::check, 0, "", false,
     "square.and.pencil", "gold"},
    {"Приготовить ужин дома", "Питание", Cadence::daily, {}, 0, HabitMeasure::check, 0, "", false, "fork.knife",
     "emerald"},
    {"Тренировка", "Здоровье", Cadence::weekdays, {1, 3, 5}, 2, HabitMeasure::check, 0, "", false, "dumbbell.fill",
     "coral"},
    {"Посмотреть рынок акций", "Финансы", Cadence::weekdays, {1, 2, 3, 4, 5}, 3, HabitMeasure::check, 0, "", false,
     "chart.line.uptrend.xyaxis", "slate"},
    {"Лечь до 23:00", "Сон", Cadence::daily, {}, 0, HabitMeasure::check, 0, "", false, "moon.stars.fill", "violet"},
    {"Выпить 8 стаканов воды", "Здоровье", Cadence::daily, {}, 0, HabitMeasure::atLeast, 8000, "стаканов", false,
     "drop.fill", "sky"},
    {"Читать 20 минут", "Развитие", Cadence::daily, {}, 1, HabitMeasure::atLeast, 20000, "", true, "book.fill",
     "burgundy"},
    {"Заготовки на неделю", "Питание", Cadence::weekly, {}, 1, HabitMeasure::check, 0, "", false,
     "takeoutbag.and.cup.and.straw.fill", "sage"},
    {"Проверить бюджет и платёж по кредитке", "Финансы", Cadence::monthly, {}, 0, HabitMeasure::check, 0, "", false,
     "banknote.fill", "gold"},
    {"Без сладкого", "Здоровье", Cadence::daily, {}, 0, HabitMeasure::atMost, 0, "", false, "leaf.fill", "coral"},
};

// The daily and weekday habits, in the order each day visits them.
struct MarkRow {
  // Index into kHabitRows, and so into seed.habits.
  std::size_t habit;
  double base;
  // Added in proportion to progress: habit 0 climbs from 0.5 at the start to 0.5 + 0.4 = 0.9
  // today.
  double gain;
};
// Habits 7 and 8 are absent because addWeeklyMarks and addMonthlyMarks handle them. Reordering
// rows reorders the draws and changes the marks.
constexpr MarkRow kDailyMarkRows[] = {
    {0, 0.5, 0.4}, {1, 0.35, 0.5}, {2, 0.6, 0.3}, {3, 0.55, 0.3},
    {4, 0.35, 0.4}, {5, 0.45, 0.4}, {6, 0.5, 0.35}, {9, 0.45, 0.1},
};

// A start key that gives no date falls back to 1970, so such a habit counts as started on every
// day of the data.
LocalDate startDayOf(const Habit& habit) {
  return LocalDate::fromDayKey(habit.startKey()).value_or(LocalDate(1970, 1, 1));
}

void makeHabits(DemoSeed& seed) {
  for (std::size_t i = 0; i < std::size(kHabitRows); ++i) {
    const HabitRow& row = kHabitRows[i];
    const LocalDate start = seed.start.addingMonths(row.startMonths);
    ScheduleRule rule;
    rule.cadence = row.cadence;
    rule.effectiveFrom = start;
    for (const std::int8_t day : row.weekdays) {
      // Unused places are zero, so {1, 3, 5} stops at the fourth entry and {} leaves the rule
      // without weekdays.
      if (day == 0) break;
      rule.weekdays.push_back(day);
    }
    auto habit = std::make_shared<Habit>(Uuid::generate(), localized(row.title), start, rule,
                                         static_cast<std::int64_t>(i), seed.now);
    // Replaces the random id given to the constructor. This must precede the marks, which refer to
    // the habit by id.
    habit->setId(demoUUID("habit-" + std::to_string(i)));
    habit->setIconName(row.icon);
    habit->setColorName(row.colorName);
    habit->setCategory(localized(row.category));
    if (row.measure != HabitMeasure::check) {
      setDemoMeasure(*habit, row.measure, row.target, *row.unit ? localized(row.unit) : std::string(), row.timed);
    }
    seed.context.insert(habit);
    seed.habits.push_back(habit);
  }
  // These settings go by row index: moving a row in kHabitRows hands them to another habit.
  seed.habits[2]->setReminderMinutes(1080);
  seed.habits[0]->setReminderMinutes(1260);
  // Archived from the first day of the sixth month; addDailyMarks gives this habit no marks from
  // then on.
  seed.habits[9]->setArchivedFromKey(seed.start.addingMonths(5).dayKey());
}

// The amount is in thousandths. The mark's own id is random, unlike the habit's, so only the link
// to the habit is the same in every run.
void addCompletion(DemoSeed& seed, const Habit& habit, LocalDate day, bool done, std::int64_t amount) {
  auto mark = std::make_shared<Completion>(Uuid::generate(), habit.id(), day, seed.now);
  mark->setIsDone(done);
  mark->setAmountMilli(amount);
  seed.context.insert(mark);
}

// Goes day by day and, within a day, row by row. A skipped habit costs no draw; a past day costs
// one draw when done and two when not; today costs one when left open and two otherwise.
void addDailyMarks(DemoSeed& seed) {
  if (seed.todayKey < seed.startKey) return;
  std::vector<HabitPlan> plans;
  // plans[r] belongs to kDailyMarkRows[r]; building the plans here avoids doing it again for each
  // day.
  for (const MarkRow& row : kDailyMarkRows) plans.push_back(seed.habits[row.habit]->plan());

  for (std::int64_t n = seed.startN; n <= seed.todayN; ++n) {
    const LocalDate day = LocalDate::fromDayNumber(n);
    const bool isToday = n == seed.todayN;
    for (std::size_t r = 0; r < std::size(kDailyMarkRows); ++r) {
      const MarkRow& row = kDailyMarkRows[r];
      const Habit& habit = *seed.habits[row.habit];
      const HabitPlan& plan = plans[r];
      if (day < startDayOf(habit)) continue;
      const ScheduleRule* rule = plan.rule(day);
      if (!plan.isActive(day) || rule == nullptr || !rule->isScheduled(day)) continue;
      if (const auto archived = habit.archivedFrom(); archived && day >= *archived) continue;
      // Habits 0, 2 and 3 pause for the holiday, in step with the holiday note in addDayNotes
      // about unrecorded expenses.
      if (seed.holiday.contains(day) && (row.habit == 0 || row.habit == 2 || row.habit == 3)) continue;

      // Halfway through the data habit 1 has 0.35 + 0.5 × 0.5 = 0.6, or 0.7 at a weekend.
      double p = row.base + row.gain * seed.progress(n);
      if (row.habit == 1 && (n + 3) % 7 >= 5) p += 0.1;  // weekends: more dinners at home
      const bool atLeast = habit.measure() == HabitMeasure::atLeast;
      // The draw sits behind isToday, so past days don't use one up here.
      if (isToday && seed.random.draw() < 0.5) {
        // Today's mark is still open: an amount habit shows what was done so far.
        if (atLeast) addSampleCompletion(seed, habit, day, false, false);
        continue;
      }
      const double u = seed.random.draw();
      // Equals u < min(p, 0.95), which keeps some failures even for the strongest habit.
      if ((p < 0.95 && u < p) || (p >= 0.95 && u < 0.95)) {
        addSampleCompletion(seed, habit, day, true, false);
      } else if (isToday) {
        if (atLeast) addSampleCompletion(seed, habit, day, false, false);
      } else if (seed.random.draw() < 0.55) {
        // An explicit miss: a not-done mark for a check habit, an amount of 0 for an amount habit,
        // a relapse for the limit habit.
        addSampleCompletion(seed, habit, day, false, true);
      } else if (habit.measure() != HabitMeasure::check) {
        // The remaining failures leave a partial amount. A check habit gets no mark at all, so its
        // day stays blank.
        addSampleCompletion(seed, habit, day, false, false);
      }
    }
  }
}

// Draws once for each week that ended before today and dates a done mark on its last day. A failed
// week leaves no mark.
void addWeeklyMarks(DemoSeed& seed) {
  const Habit& habit = *seed.habits[7];
  // This week may begin before the habit does, but its last day, where the mark goes, cannot.
  LocalDate week = PeriodCalendar(1).weekStart(startDayOf(habit));
  LocalDate end = DemoSeed::plusDays(week, 6);
  while (end.dayKey() < seed.todayKey) {
    const double u = seed.random.draw();
    if (0.6 + 0.3 * seed.progress(week.dayNumber()) > u) addCompletion(seed, habit, end, true, 0);
    week = DemoSeed::plusDays(week, 7);
    end = DemoSeed::plusDays(week, 6);
  }
}

void addMonthlyMarks(DemoSeed& seed) {
  const Habit& habit = *seed.habits[8];
  for (std::int64_t i = 0; i < 12; ++i) {
    if (i == 6) continue;  // a missed month
    // Gives 0, 1 or 2, so the mark falls on the 4th, 5th or 6th. Drawing before the date test
    // keeps the sequence the same whether or not the mark is stored.
    const auto k = static_cast<std::int64_t>(seed.random.draw() * 3);
    const LocalDate day = DemoSeed::plusDays(seed.monthDay(i, 1), k + 3);
    if (day.dayKey() <= seed.todayKey) addCompletion(seed, habit, day, true, 0);
  }
}

// The texts follow the habit table: the gym note falls in month 2, when habit 2 starts, and the
// market note in month 3, when habit 3 does.
void addDayNotes(DemoSeed& seed) {
  const LocalDate holidayStart = seed.holiday.start();
  const struct {
    LocalDate day;
    const char* text;
  } kNotes[] = {
      {DemoSeed::plusDays(seed.start, 2), "Старт: вес 86 кг, на кредитке долг. Записываю каждую трату."},
      {DemoSeed::plusDays(seed.start.addingMonths(1), 10),
       "Неделя без доставки. Приготовил ужины заранее — вышло дешевле."},
      {DemoSeed::plusDays(seed.start.addingMonths(2), 5), "Записался в зал: три тренировки в неделю."},
      {DemoSeed::plusDays(seed.start.addingMonths(3), 12), "Открыл брокерский счёт. Пока только наблюдаю за рынком."},
      {DemoSeed::plusDays(seed.start.addingMonths(4), 3),
       "Закрыл 500 $ по кредитке сверх минимума. Проценты уменьшились."},
      {DemoSeed::plusDays(holidayStart, 3), "Отпуск: траты не записывал, вернусь к привычке с понедельника."},
      {DemoSeed::plusDays(seed.start.addingMonths(6), 14), "Минус 5 кг от старта. Одежда сидит свободнее."},
      {DemoSeed::plusDays(seed.start.addingMonths(7), 2), "Купил первую акцию. Решил докупать раз в месяц."},
      {DemoSeed::plusDays(seed.start.addingMonths(8), 20),
       "Жим лёжа 60 кг — на пять килограммов больше, чем два месяца назад."},
      {DemoSeed::plusDays(seed.start.addingMonths(9), 6), "Заказов доставки в этом месяце — только три."},
      {DemoSeed::plusDays(seed.today, -2), "Лёг пораньше — утро прошло легче."},
      {DemoSeed::plusDays(seed.today, -1), "Подушка безопасности — больше половины. Двигаюсь дальше."},
  };
  for (const auto& note : kNotes) {
    if (note.day.dayKey() < seed.startKey || note.day.dayKey() > seed.todayKey) continue;
    seed.context.insert(std::make_shared<DayNote>(note.day, localized(note.text), seed.now));
  }
}

}  // namespace

void setDemoMeasure(Habit& habit, HabitMeasure measure, std::int64_t target, std::string_view unit, bool timed) {
  habit.setMeasureRaw(std::string(rawValue(measure)));
  habit.setUnit(std::string(unit));
  habit.setTimed(timed);
  // Works on a copy of the rules, which takes effect only through setRules below.
  std::vector<ScheduleRule> rules = habit.rules();
  for (ScheduleRule& rule : rules) rule.dayTarget = target;
  habit.setRules(rules);
}

void addSampleCompletion(DemoSeed& seed, const Habit& habit, LocalDate day, bool done, bool missed) {
  switch (habit.measure()) {
    case HabitMeasure::check:
      if (done || missed) addCompletion(seed, habit, day, done, 0);
      return;
    case HabitMeasure::atLeast: {
      const HabitPlan plan = habit.plan();
      const ScheduleRule* rule = plan.rule(day);
      // A missing target counts as 1000, one whole unit, and a target below 1 is raised to 1.
      std::int64_t m = rule != nullptr && rule->dayTarget ? std::max<std::int64_t>(*rule->dayTarget, 1) : 1000;
      const std::int64_t n = day.dayNumber();
      std::int64_t amount = 0;
      if (done) {
        // Every fourth day number exceeds the target by a quarter: 8000 becomes 10000.
        amount = n % 4 == 0 ? m + m / 4 : m;
      } else if (!missed) {
        // Three, four or five eighths of the target: 3000, 4000 or 5000 for 8000.
        amount = m * (3 + n % 3) / 8;
      }
      // For a target of 20000, three eighths is 7500, which becomes 7000.
      if (habit.timed()) amount -= amount % 1000;  // a timer records whole minutes
      addCompletion(seed, habit, day, done, amount);
      return;
    }
    case HabitMeasure::atMost:
      // A kept limit is shown by the absence of a mark, so a done day stores nothing.
      if (!done) addCompletion(seed, habit, day, false, 1000);  // one relapse
      return;
  }
}

void seedDemoHabits(DemoSeed& seed) {
  makeHabits(seed);
  addDailyMarks(seed);
  addWeeklyMarks(seed);
  addMonthlyMarks(seed);
  addDayNotes(seed);
}

}  // namespace quelto

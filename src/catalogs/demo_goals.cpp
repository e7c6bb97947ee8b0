/*
 * Puts eight demo goals into the store context of a DemoSeed, with value logs, steps, trackers and
 * tracker logs dated from the seed's start and today. A goal gets the id made from its key and is
 * inserted before its logs and trackers are built, since these and the linked habits are given
 * that id. The habits must already stand in the seed, up to index 8. One random source runs
 * through the seeding functions, so an added or dropped draw changes the values that follow.
 * Amounts are integers: minor currency units for savings goals, thousandths for metrics and
 * trackers.
 */
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "catalogs/demo_seed.h"
#include "domain/habit_plan.h"
#include "domain/localization.h"
#include "domain/period_calendar.h"
#include "domain/schedule_rule.h"
#include "domain/tracker_spec.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/tracker_log.h"

namespace quelto {
namespace {

// The title, details and reward are source texts that makeGoal passes through localized; the key
// and the sphere are used as written.
struct GoalTexts {
  const char* key;
  const char* title;
  GoalKind kind;
  const char* sphereRaw;
  const char* details;  // empty: none
  const char* reward;   // empty: none
};

// Keeps an empty text empty instead of looking it up. The pointer must not be null, as its first
// character is read.
std::string localizedOrEmpty(const char* source) { return *source ? localized(source) : std::string(); }

// A goal with its texts; the caller writes the rest, then inserts it.
std::shared_ptr<Goal> makeGoal(const DemoSeed& seed, const GoalTexts& texts) {
  auto goal = std::make_shared<Goal>(Uuid::generate(), localized(texts.title), seed.now);
  // Replaces the generated id. It has to happen before anything reads goal->id(), or logs,
  // trackers and habit links would carry an id the goal no longer has.
  goal->setId(demoUUID(texts.key));
  goal->setKind(texts.kind);
  goal->setSphereRaw(texts.sphereRaw);
  goal->setDetails(localizedOrEmpty(texts.details));
  goal->setReward(localizedOrEmpty(texts.reward));
  return goal;
}

// How goalMilli reads depends on the goal's kind. For a change goal it is the amount to move by:
// 86000 and 9000 with decrease means from 86 kg down to 77. For a target goal it is the level to
// reach: 45000 and 70000 means from 45 kg up to 70.
void setMetric(Goal& goal, const char* metricName, const char* unit, std::int64_t startMilli, std::int64_t goalMilli,
               ChangeDirection direction) {
  goal.setMetricName(localized(metricName));
  goal.setUnit(localized(unit));
  goal.setStartMilli(startMilli);
  goal.setGoalMilli(goalMilli);
  goal.setDirectionRaw(std::string(direction.rawValue()));
}

// Writes the log whatever its day, so callers whose day may lie ahead go through addLogUpToToday
// or check it themselves.
void addLog(DemoSeed& seed, const Goal& goal, LocalDate day, std::int64_t value, const char* note = "") {
  seed.context.insert(
      std::make_shared<GoalLog>(Uuid::generate(), goal.id(), day, value, localizedOrEmpty(note), seed.now));
}

void addLogUpToToday(DemoSeed& seed, const Goal& goal, LocalDate day, std::int64_t value, const char* note = "") {
  // Today itself still counts. Only the log is skipped: a caller's draw for the day has been taken
  // by then, so the random sequence does not depend on the skip.
  if (day.dayKey() <= seed.todayKey) addLog(seed, goal, day, value, note);
}

void addTrackerLog(DemoSeed& seed, const GoalTracker& tracker, LocalDate day, std::int64_t valueMilli) {
  seed.context.insert(std::make_shared<TrackerLog>(Uuid::generate(), tracker.id(), day, valueMilli, "", seed.now));
}

// Limits and quick values are thousandths. The rows with a min threshold put their limit in low
// and the row with a max threshold puts it in high, leaving the other at 0.
struct TrackerRow {
  const char* key;
  const char* title;
  const char* unit;  // empty: none
  std::int64_t sortOrder;
  TrackerStyle style;
  PeriodKind period;
  TrackerThreshold threshold;
  std::int64_t low;
  std::int64_t high;
  std::vector<std::int64_t> quickValues;
};

// The caller inserts the tracker. The goal must have its final id by now, because the tracker is
// built with it.
std::shared_ptr<GoalTracker> makeTracker(const DemoSeed& seed, const Goal& goal, const TrackerRow& row) {
  const std::string unit = localizedOrEmpty(row.unit);
  auto tracker =
      std::make_shared<GoalTracker>(Uuid::generate(), goal.id(), localized(row.title), unit, row.sortOrder, seed.now);
  tracker->setId(demoUUID(row.key));
  // Logs are summed over the period, so walks of 8 km and 6 km in one week count as 14 against the
  // weekly 30.
  tracker->setSpec(TrackerSpec{row.style, TrackerAggregation::sum, row.period, row.threshold, row.low, row.high, unit});
  tracker->setQuickValues(row.quickValues);
  return tracker;
}

// A step is built without the goal's id, so unlike a log it belongs to the goal only through
// goal.addStep.
std::shared_ptr<GoalStep> addStep(DemoSeed& seed, Goal& goal, const char* title, bool done, std::int64_t sortOrder) {
  auto step = std::make_shared<GoalStep>(Uuid::generate(), localized(title), done, sortOrder);
  seed.context.insert(step);
  goal.addStep(step);
  return step;
}

// Sets the goal on the habit's side only. The functions below link each habit index at most once,
// so no link replaces an earlier one.
void link(DemoSeed& seed, std::size_t habit, const Goal& goal) { seed.habits[habit]->setGoalID(goal.id()); }

void seedSavings(DemoSeed& seed) {
  auto goal = makeGoal(seed, {"goal-savings", "Накопить подушку безопасности", GoalKind::savings, "finance",
                              "Три месяца расходов на отдельном счёте.", "Отпуск на море без долгов"});
  goal->setCurrencyCode("USD");
  goal->setTargetMinor(800000);
  goal->setPriorityRaw(2);
  goal->setDeadline(seed.today.addingMonths(6));
  goal->setSortOrder(-4);
  goal->setPinnedOrder(0);
  goal->setStatus(GoalStatus::inProgress, seed.now);
  seed.context.insert(goal);

  // Whole dollars, one entry per month. They come to 4000, and with the two extra logs below to
  // 4650 of the 8000 aimed at, so the goal stays unfinished.
  constexpr std::int64_t kContributions[] = {200, 250, 250, 300, 300, 350, 300, 350, 400, 400, 450, 450};
  for (std::int64_t i = 0; i < 12; ++i) {
    const auto k = static_cast<std::int64_t>(seed.random.draw() * 4);  // drawn for future months too
    // The cast drops the fraction: a draw of 0.6 gives 2.4, so k is 2 and the log falls 6 days
    // after the 1st, on the 7th.
    addLogUpToToday(seed, *goal, DemoSeed::plusDays(seed.monthDay(i, 1), k + 4), kContributions[i] * 100,
                    i % 4 == 0 ? "Зарплата" : "");
  }
  // These two are written without a check against today, so they are past days only if the start
  // lies more than nine months and twelve days back.
  addLog(seed, *goal, DemoSeed::plusDays(seed.start.addingMonths(6), 18), 50000, "Премия");
  addLog(seed, *goal, DemoSeed::plusDays(seed.start.addingMonths(9), 12), 15000, "Подработка");
  link(seed, 0, *goal);
}

void seedCreditCard(DemoSeed& seed) {
  auto goal = makeGoal(seed, {"goal-credit-card", "Закрыть кредитку", GoalKind::savings, "finance",
                              "Платить больше минимального платежа каждый месяц.", "Отправиться в путешествие"});
  goal->setCurrencyCode("USD");
  goal->setTargetMinor(600000);
  goal->setPriorityRaw(2);
  goal->setDeadline(seed.today.addingMonths(5));
  goal->setSortOrder(-1);
  goal->setPinnedOrder(3);
  goal->setStatus(GoalStatus::inProgress, seed.now);
  seed.context.insert(goal);

  // The payments come to 4500 of the 6000 owed, so this goal too is still open after the twelfth.
  constexpr std::int64_t kPayments[] = {250, 250, 300, 300, 350, 350, 400, 400, 450, 450, 500, 500};
  for (std::int64_t j = 0; j < 12; ++j) {
    const auto k = static_cast<std::int64_t>(seed.random.draw() * 3);
    addLogUpToToday(seed, *goal, DemoSeed::plusDays(seed.monthDay(j, 1), k + 5), kPayments[j] * 100,
                    j == 0 ? "Сверх минимального платежа" : "");
  }
  link(seed, 8, *goal);
}

void seedWeight(DemoSeed& seed) {
  auto goal = makeGoal(seed, {"goal-weight", "Похудеть на 9 кг", GoalKind::change, "health",
                              "Без жёстких диет: ходьба, сон и еда дома.", "Новый гардероб"});
  setMetric(*goal, "Вес", "кг", 86000, 9000, ChangeDirection::decrease);
  goal->setSortOrder(-3);
  goal->setPinnedOrder(1);
  goal->setStatus(GoalStatus::inProgress, seed.now);
  seed.context.insert(goal);

  // Stops before today, because today gets a log of its own after the loop; a week that begins
  // today would otherwise be logged twice.
  for (LocalDate week = PeriodCalendar(1).weekStart(seed.start); week.dayKey() < seed.todayKey;
       week = DemoSeed::plusDays(week, 7)) {
    // The first week may begin before the start. Skipping it also keeps days before the start out
    // of pow below, which has no real result for a negative base with a fractional exponent.
    if (week.dayKey() < seed.startKey) continue;
    const double x = seed.progress(week.dayNumber());
    // A triangle that peaks at 0.9 kg where x is 0.2 and is zero below 0.12 and above 0.28.
    const double bump = std::max(0.0, 1 - std::abs(x - 0.2) / 0.08) * 0.9;  // a holiday gain a fifth into the year
    // At x = 1 the trend is -7.9, which brings 86 to 78.1, the same weight as the fixed log for
    // today, so the curve ends without a jump.
    const double trend = std::pow(x, 0.9) * -7.9;
    const double noise = (seed.random.draw() - 0.5) * 0.5;
    addLog(seed, *goal, week, std::llround((trend + 86 + bump + noise) * 1000));
  }
  addLog(seed, *goal, seed.today, 78100);
  link(seed, 5, *goal);

  auto walking = makeTracker(seed, *goal,
                             {"tracker-walking", "Ходьба", "км", 0, TrackerStyle::number, PeriodKind::week,
                              TrackerThreshold::min, 30000, 0, {2000, 5000}});
  auto food = makeTracker(seed, *goal,
                          {"tracker-food", "Питание", "ккал", 1, TrackerStyle::number, PeriodKind::day,
                           TrackerThreshold::max, 0, 2100000, {500000}});
  seed.context.insert(walking);
  seed.context.insert(food);
  for (std::int64_t b = 0; b <= 181; ++b) {
    const LocalDate day = DemoSeed::plusDays(seed.today, -b);
    // The test of the start comes first, so days before it take no draw. A day that passes takes a
    // second draw for its distance.
    if (day.dayKey() < seed.startKey || seed.random.draw() >= 0.7) continue;
    const double u = seed.random.draw();
    // Walks grow by about 2 km over the half year: with u at 0.5, today gives 2 + 2.5 + 3.5 = 8
    // km, stored as 8000, and 181 days ago about 6 km.
    addTrackerLog(seed, *walking, day,
                  static_cast<std::int64_t>(((1 - static_cast<double>(b) / 182) * 2 + u * 5 + 3.5) * 1000));
  }
  for (std::int64_t b = 0; b <= 91; ++b) {
    const LocalDate day = DemoSeed::plusDays(seed.today, -b);
    if (day.dayKey() < seed.startKey || seed.random.draw() >= 0.85) continue;
    // A draw of 0.5 gives 2075 kcal, under the daily limit of 2100; draws above about 0.56 go over
    // it, so some days miss the limit.
    addTrackerLog(seed, *food, day, static_cast<std::int64_t>((seed.random.draw() * 450 + 1850) * 1000));
  }
}

void seedStrength(DemoSeed& seed) {
  auto goal = makeGoal(seed, {"goal-strength", "К лету подкачаться", GoalKind::target, "health",
                              "Три тренировки в неделю и рост рабочих весов.", "Новые кроссовки"});
  setMetric(*goal, "Жим лёжа", "кг", 45000, 70000, ChangeDirection::increase);
  goal->setPriorityRaw(2);
  // Picks the next 1 June after today: in May it is this year's, while on 1 June or later it is
  // next year's, so the deadline is never today or past.
  const std::int64_t deadlineYear = seed.today.month() <= 5 ? seed.today.year() : seed.today.year() + 1;
  goal->setDeadline(LocalDate(deadlineYear, 6, 1));
  goal->setSortOrder(-2);
  goal->setPinnedOrder(2);
  goal->setIsSport(true);
  goal->setStatus(GoalStatus::inProgress, seed.now);
  seed.context.insert(goal);

  for (std::int64_t k = 4; k <= 12; ++k) {
    // One log on the 13th of each month from index 2 to 10, rising by 2.5 kg from 45 to 65, which
    // stays short of the 70 aimed at.
    addLogUpToToday(seed, *goal, DemoSeed::plusDays(seed.monthDay(k - 2, 1), 12), 45000 + 2500 * (k - 4));
  }
  link(seed, 2, *goal);

  auto sessions = makeTracker(seed, *goal,
                              {"tracker-sessions", "Тренировки", "", 0, TrackerStyle::counter, PeriodKind::week,
                               TrackerThreshold::min, 3000, 0, {}});
  auto protein = makeTracker(seed, *goal,
                             {"tracker-protein", "Белок", "г", 1, TrackerStyle::number, PeriodKind::day,
                              TrackerThreshold::min, 110000, 0, {25000, 40000}});
  seed.context.insert(sessions);
  seed.context.insert(protein);
  // Needs the tracker's final id, which makeTracker has set by now.
  goal->setQuickActionRaw("tracker:" + sessions->id().toString());

  const Habit& workouts = *seed.habits[2];
  const HabitPlan plan = workouts.plan();
  // A start key that gives no date falls back to the key of a default LocalDate.
  const std::int64_t workoutsStartKey = LocalDate::fromDayKey(workouts.startKey()).value_or(LocalDate()).dayKey();
  for (std::int64_t b = 0; b <= 90; ++b) {
    const LocalDate day = DemoSeed::plusDays(seed.today, -b);
    const ScheduleRule* rule = plan.rule(day);
    // Sessions follow the workout habit's own plan, leaving out holidays. The null test must stay
    // ahead of isScheduled, and the draw stays last so that only days fit for a workout use one
    // up.
    if (day.dayKey() >= workoutsStartKey && !seed.holiday.contains(day) && plan.isActive(day) && rule != nullptr &&
        rule->isScheduled(day) && seed.random.draw() < 0.88) {
      addTrackerLog(seed, *sessions, day, 1000);
    }
    if (day.dayKey() >= seed.startKey && seed.random.draw() < 0.75) {
      // A draw of 0.5 gives 117.5 g, above the daily minimum of 110; draws below a third fall
      // short of it.
      addTrackerLog(seed, *protein, day, static_cast<std::int64_t>((seed.random.draw() * 45 + 95) * 1000));
    }
  }
}

void seedDelivery(DemoSeed& seed) {
  auto goal = makeGoal(seed, {"goal-delivery", "Готовить дома, а не заказывать доставку", GoalKind::change,
                              "health", "Ужинать дома и готовить заранее.", "Ужин в хорошем ресторане"});
  setMetric(*goal, "Заказов доставки в месяц", "заказов", 12000, 9000, ChangeDirection::decrease);
  goal->setSortOrder(0);
  goal->setStatus(GoalStatus::inProgress, seed.now);
  seed.context.insert(goal);

  // The last counts are 4 a month, while the goal is 9 fewer than 12, that is 3.
  constexpr std::int64_t kCounts[] = {12, 11, 10, 9, 8, 7, 6, 5, 5, 4, 4, 4};
  for (std::int64_t i = 0; i < 12; ++i) {
    if (seed.monthDay(i, 1).dayKey() > seed.todayKey) continue;
    // The current month's count stands on today, the others on their last day.
    const LocalDate monthEnd = DemoSeed::plusDays(seed.monthDay(i + 1, 1), -1);
    addLog(seed, *goal, std::min(seed.today, monthEnd), kCounts[i] * 1000);
  }
  link(seed, 1, *goal);
  link(seed, 7, *goal);
}

void seedInvesting(DemoSeed& seed) {
  auto goal = makeGoal(seed, {"goal-investing", "Начать инвестировать", GoalKind::steps, "finance", "", ""});
  goal->setSortOrder(1);
  goal->setStatus(GoalStatus::inProgress, seed.now);
  seed.context.insert(goal);

  addStep(seed, *goal, "Изучить основы инвестиций", true, 0);
  addStep(seed, *goal, "Открыть брокерский счёт", true, 1);
  addStep(seed, *goal, "Купить первую акцию", true, 2);
  addStep(seed, *goal, "Собрать портфель из пяти бумаг", false, 3);
  addStep(seed, *goal, "Пополнять портфель раз в месяц", false, 4);

  // Read only after all the steps are added, since the lines below pick steps by their position in
  // this list.
  const auto steps = goal->orderedSteps();
  const LocalDate doneDays[] = {DemoSeed::plusDays(seed.monthDay(2, 1), 20),
                                DemoSeed::plusDays(seed.monthDay(3, 1), 12),
                                DemoSeed::plusDays(seed.monthDay(7, 1), 2)};
  for (std::size_t i = 0; i < std::size(doneDays) && i < steps.size(); ++i) {
    // A step whose day is still ahead keeps its done mark but gets no day.
    if (doneDays[i].dayKey() <= seed.todayKey) steps[i]->setDoneDayKey(doneDays[i].dayKey());
  }
  if (!steps.empty()) steps.back()->setIsRequired(false);
  if (steps.size() > 3) steps[3]->setPlannedDay(DemoSeed::plusDays(seed.today, 7));
  link(seed, 3, *goal);
}

void seedReading(DemoSeed& seed) {
  auto goal = makeGoal(seed, {"goal-reading", "Прочитать 12 книг за год", GoalKind::target, "growth", "",
                              "Электронная книга"});
  setMetric(*goal, "Прочитано книг", "книг", 0, 12000, ChangeDirection::increase);
  goal->setSortOrder(2);
  // The last day of the year that begins at the start: a start of 1 March gives the end of the
  // next February.
  goal->setDeadline(DemoSeed::plusDays(seed.start.addingMonths(12), -1));
  goal->setStatus(GoalStatus::inProgress, seed.now);
  seed.context.insert(goal);

  constexpr std::int64_t kBookDays[][2] = {{1, 20}, {2, 25}, {4, 10}, {5, 3}, {7, 12}, {8, 28}, {10, 5}, {11, 1}};
  std::int64_t books = 0;
  // The values are running totals, not single books: the third row logs 3000. The rows must stay
  // in date order for the total to rise with the days, and they end at 8 of 12.
  for (const auto& [month, offset] : kBookDays) {
    ++books;  // a book of a future day still counts for the ones after it
    addLogUpToToday(seed, *goal, DemoSeed::plusDays(seed.monthDay(month, 1), offset), books * 1000);
  }
  link(seed, 6, *goal);
}

void seedCheckUp(DemoSeed& seed) {
  auto goal = makeGoal(seed, {"goal-checkup", "Пройти чек-ап у врача", GoalKind::steps, "health", "", ""});
  goal->setSortOrder(3);
  // The one goal seeded as achieved, which is why all its steps are done; it has no logs and no
  // linked habit.
  goal->setStatus(GoalStatus::achieved, seed.now);
  seed.context.insert(goal);
  addStep(seed, *goal, "Записаться к терапевту", true, 0);
  addStep(seed, *goal, "Сдать анализы", true, 1);
  addStep(seed, *goal, "Получить заключение врача", true, 2);
}

}  // namespace

// The call order sets which draws each goal gets and differs from the sort orders: the credit card
// is seeded second but sorts fourth, at -1. Moving a call that draws changes the demo values of
// the goals it passes.
void seedDemoGoals(DemoSeed& seed) {
  seedSavings(seed);
  seedCreditCard(seed);
  seedWeight(seed);
  seedStrength(seed);
  seedDelivery(seed);
  seedInvesting(seed);
  seedReading(seed);
  seedCheckUp(seed);
}

}  // namespace quelto

/*
 * Plans evening summaries and habit reminders for the coming days within a fixed number of
 * requests. planHabitReminders drives the rest: for each day and habit it asks habitReminderBody
 * whether a reminder is needed and how it reads, then reminderTimesForDay for the minutes left
 * after quiet hours. Summaries are made first, and habit reminders fill the room they leave. The
 * completion state comes from the StatsEngine passed in, whose today is day zero of the plan, so
 * nowMinutes must belong to that same day.
 */
#include "reminders/reminder_day_plan.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "domain/localization.h"
#include "domain/obligation.h"
#include "domain/period.h"
#include "domain/schedule_rule.h"
#include "domain/stats_engine.h"

namespace quelto {

namespace {

bool isWindow(const std::optional<QuietHours>& quiet) { return quiet && quiet->start != quiet->end; }

// Whether a plan asks for the habit on `day`: active, and a daily or
// weekdays rule in force schedules it.
bool isOnSchedule(const HabitPlan& plan, LocalDate day) {
  if (!plan.isActive(day)) return false;
  const ScheduleRule* rule = plan.rule(day);
  return rule != nullptr && rule->isScheduled(day);
}

std::string withoutHealth(bool automatic, const char* health, const char* manual) {
  return localized(automatic ? health : manual);
}

}  // namespace

bool plannedReminderOrder(const PlannedReminder& a, const PlannedReminder& b) {
  // The identifier settles ties within a minute, so the cut to the budget does not depend on the
  // order of the habits.
  return std::tuple(a.day.dayKey(), a.minutes, std::string_view(a.id)) <
         std::tuple(b.day.dayKey(), b.minutes, std::string_view(b.id));
}

bool isInsideQuietHours(std::int64_t minutes, const std::optional<QuietHours>& quiet) {
  if (!isWindow(quiet)) return false;
  if (quiet->start < quiet->end) return minutes >= quiet->start && minutes < quiet->end;
  // A window that wraps midnight needs only one side to match: for 1320 to 480, minute 1380 passes
  // the first test, 450 the second, and 480 neither.
  return minutes >= quiet->start || minutes < quiet->end;
}

QuietShift quietShift(std::int64_t minutes, const std::optional<QuietHours>& quiet) {
  if (!isInsideQuietHours(minutes, quiet)) return {minutes, false};
  // Only times inside the window get here. In a wrapped window, a minute before the end is in the
  // morning part, whose end is still ahead on the same day; the evening part ends tomorrow.
  if (quiet->start < quiet->end || minutes < quiet->end) return {quiet->end, false};
  return {0, true};
}

std::int64_t reminderBudget(std::int64_t reservedCount, std::int64_t maintenanceCount) {
  // Clamping both counts keeps the result between 44 and 60, so a negative count cannot raise it.
  return 60 - std::clamp<std::int64_t>(reservedCount, 0, 10) - std::clamp<std::int64_t>(maintenanceCount, 0, 6);
}

std::vector<std::int64_t> reminderTimesForDay(const std::vector<std::int64_t>& times,
                                              const std::optional<QuietHours>& quiet, std::int64_t nowMinutes,
                                              bool isToday) {
  // Times can meet after shifting: with quiet hours from 22:00 to 08:00, 06:00 and 07:00 both
  // become 480, and the set keeps one, in ascending order.
  std::set<std::int64_t> kept;
  for (const std::int64_t time : times) {
    const QuietShift shifted = quietShift(time, quiet);
    if (shifted.nextDay) continue;
    // Compared after the shift: at 07:45 a reminder set for 07:30 still counts if quiet hours
    // moved it to 08:00.
    if (isToday && shifted.minutes <= nowMinutes) continue;
    kept.insert(shifted.minutes);
  }
  return {kept.begin(), kept.end()};
}

std::optional<std::string> habitReminderBody(const ReminderHabit& habit, const ScheduleRule& rule, LocalDate day,
                                             const StatsEngine& engine) {
  const HabitPlan& plan = habit.plan;
  const Uuid& id = plan.id();
  if (rule.cadence == Cadence::weekly || rule.cadence == Cadence::monthly) {
    const PeriodKind unit = rule.cadence == Cadence::weekly ? PeriodKind::week : PeriodKind::month;
    // The obligation covers the whole week or month around the day, so once it is done the
    // remaining days of that period get no reminder.
    const std::optional<Obligation> owed =
        engine.obligation(plan, unit, periodKindRange(unit, day, engine.calendar()));
    if (!owed || owed->status == ObligationStatus::done) return std::nullopt;
    // While the period is still open, a day already done or marked as a lapse is skipped by
    // itself.
    if (engine.isDone(id, day) || engine.isLapseForHabit(id, day)) return std::nullopt;
  } else if (plan.measure() == HabitMeasure::atMost) {
    // A limit is not asked whether it is done: its reminder stays until the day counts as a lapse.
    if (!plan.isActive(day) || !rule.isScheduled(day) || engine.isLapse(plan, day)) return std::nullopt;
    if (habit.isAutomatic) return localized("Как держитесь? Эта привычка заполняется из «Здоровья», здесь она не обновляется.");
    // With a target of zero there is no amount to ask for, so the text asks about a lapse instead.
    return localized(plan.dayTarget(day) > 0 ? "Как держитесь? Запишите, сколько было сегодня."
                                             : "Как держитесь? Если был срыв — отметьте его.");
  } else {
    const DayCellState state = engine.baseDayState(plan, day);
    if (state != DayCellState::pending && state != DayCellState::future) return std::nullopt;
  }

  // Only today can have a partial amount worth quoting; other days use the general text at the
  // end.
  if (plan.measure() == HabitMeasure::atLeast && day == engine.today()) {
    const std::int64_t amount = engine.amount(id, day);
    const std::int64_t target = plan.dayTarget(day);
    if (amount > 0 && amount < target) {
      // For a timed habit with target 20000 and amount 12500, 7500 remain and are raised to 8000;
      // a multiple of 1000 stays as it is.
      std::int64_t remaining = target - amount;
      // Whole minutes, rounded up: 30 s still to go must not read as 0 minutes.
      if (habit.quantity.timed && remaining % 1000 != 0) remaining += 1000 - remaining % 1000;
      const HabitQuantity spec{HabitMeasure::atLeast, target, habit.quantity.unit, habit.quantity.step,
                               habit.quantity.timed};
      const std::string text = spec.trackerSpec().valueText(remaining);
      return localizedFormat(habit.isAutomatic ? "Осталось: %@. Эта привычка заполняется из «Здоровья», здесь она не обновляется."
                                               : "Осталось: %@. Отметьте, когда будет готово.",
                             {text});
    }
  }
  return withoutHealth(habit.isAutomatic, "Время для этой привычки. Она заполняется из «Здоровья», здесь она не обновляется.",
                       "Время для этой привычки. Отметьте, когда будет готово.");
}

std::vector<PlannedReminder> planHabitReminders(const std::vector<ReminderHabit>& habits, const StatsEngine& engine,
                                                std::int64_t nowMinutes, const std::optional<QuietHours>& quiet,
                                                const std::optional<std::int64_t>& eveningMinutes,
                                                std::int64_t habitDays, std::int64_t eveningDays, std::int64_t budget) {
  const LocalDate today = engine.today();
  const std::int64_t todayNumber = today.dayNumber();

  std::vector<PlannedReminder> summaries;
  // An evening minute inside quiet hours removes the summaries altogether; it is not shifted like
  // a habit time.
  if (eveningMinutes && !isInsideQuietHours(*eveningMinutes, quiet)) {
    // Summaries take at most a quarter of the budget. With 45 and 14 days, a budget of 60 allows
    // 14 summaries, 54 allows 13, and 3 allows none.
    const std::int64_t days = budget < 0 ? 0 : std::min({habitDays, eveningDays, budget / 4});
    for (std::int64_t n = 0; n < days; ++n) {
      if (n == 0 && nowMinutes >= *eveningMinutes) continue;
      const LocalDate day = LocalDate::fromDayNumber(todayNumber + n);
      std::int64_t counted = 0;
      std::int64_t open = 0;
      // This counts the engine's habits, not the `habits` argument, so habits without reminders of
      // their own are included when the engine holds them.
      for (const HabitPlan& plan : engine.habits()) {
        if (!isOnSchedule(plan, day)) continue;
        ++counted;
        // A lapse is an answer too, so it does not leave the habit open.
        if (!engine.isDoneByPlan(plan, day) && !engine.isLapse(plan, day)) ++open;
      }
      std::string body;
      if (n == 0) {
        // Today's text quotes the open count, so it needs at least one; later days only need
        // something scheduled.
        if (open == 0) continue;
        body = localizedFormat("Ещё не отмечено: %lld. Можно отметить и то, что сегодня не получилось.", {open});
      } else {
        if (counted == 0) continue;
        body = localized("Загляните отметить, как прошёл день.");
      }
      summaries.push_back({"evening-" + std::to_string(day.dayKey()), day, *eveningMinutes, "Tovi", std::move(body)});
    }
  }

  const std::int64_t room = std::max<std::int64_t>(budget - static_cast<std::int64_t>(summaries.size()), 0);
  std::vector<PlannedReminder> reminders;
  // For each habit, the first days of the weeks or months that already have their single reminder.
  std::vector<std::set<std::int64_t>> usedPeriods(habits.size());
  std::vector<std::string> prefixes;
  for (const ReminderHabit& habit : habits) prefixes.push_back("habit-" + habit.plan.id().toString() + "-");
  // Day by day across the habits: the plan keeps the earliest reminders, so
  // once the days so far hold enough of them, later days cannot enter it.
  for (std::int64_t n = 0; n < habitDays && static_cast<std::int64_t>(reminders.size()) < room; ++n) {
    const LocalDate day = LocalDate::fromDayNumber(todayNumber + n);
    for (std::size_t h = 0; h < habits.size(); ++h) {
      const ReminderHabit& habit = habits[h];
      if (!habit.plan.isActive(day)) continue;
      const ScheduleRule* rule = habit.plan.rule(day);
      if (rule == nullptr) continue;
      const std::optional<std::string> body = habitReminderBody(habit, *rule, day, engine);
      if (!body) continue;
      std::vector<std::int64_t> times = reminderTimesForDay(habit.times, quiet, nowMinutes, n == 0);
      // This must come before the period is marked as used: if today's times have all passed, a
      // later day of the same week can still take the reminder.
      if (times.empty()) continue;
      // A weekly target of two or more keeps reminding on each day that still needs it; a missing
      // target counts as 0 and so reminds once.
      const bool oncePerPeriod = rule->cadence == Cadence::monthly ||
                                 (rule->cadence == Cadence::weekly && rule->weeklyTarget.value_or(0) <= 1);
      if (oncePerPeriod) {
        const PeriodKind unit = rule->cadence == Cadence::monthly ? PeriodKind::month : PeriodKind::week;
        if (!usedPeriods[h].insert(periodKindRange(unit, day, engine.calendar()).start().dayKey()).second) continue;
        // The times are ascending and not empty here, so this keeps the earliest one.
        times.resize(1);
      }
      const std::string dayPrefix = prefixes[h] + std::to_string(day.dayKey()) + "-";
      for (const std::int64_t time : times) {
        reminders.push_back({dayPrefix + std::to_string(time), day, time, habit.title, *body});
      }
    }
  }
  // Within a day the reminders are still grouped by habit, and the last day may overshoot the
  // room. Without sorting first, the cut would drop the last habits instead of the latest times.
  std::sort(reminders.begin(), reminders.end(), plannedReminderOrder);

  if (static_cast<std::int64_t>(reminders.size()) > room) reminders.resize(static_cast<std::size_t>(room));
  std::vector<PlannedReminder> plan = std::move(summaries);
  plan.insert(plan.end(), std::make_move_iterator(reminders.begin()), std::make_move_iterator(reminders.end()));
  // A negative budget becomes 0 before the cast, which would otherwise turn it into a huge limit.
  const auto limit = static_cast<std::size_t>(std::max<std::int64_t>(budget, 0));
  if (plan.size() > limit) plan.resize(limit);
  return plan;
}

}  // namespace quelto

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

constexpr std::int64_t kLastMinute = 1439;
constexpr std::size_t kMaxReminderTimes = 6;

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
  return std::tuple(a.day.dayKey(), a.minutes, std::string_view(a.id)) <
         std::tuple(b.day.dayKey(), b.minutes, std::string_view(b.id));
}

std::vector<std::int64_t> normalizeReminderTimes(const std::vector<std::int64_t>& times) {
  std::set<std::int64_t> distinct;
  for (const std::int64_t time : times) distinct.insert(std::clamp<std::int64_t>(time, 0, kLastMinute));
  std::vector<std::int64_t> result(distinct.begin(), distinct.end());
  if (result.size() > kMaxReminderTimes) result.resize(kMaxReminderTimes);
  return result;
}

std::optional<std::int64_t> suggestReminderTime(const std::vector<std::int64_t>& times) {
  const std::set<std::int64_t> taken(times.begin(), times.end());
  if (taken.size() >= kMaxReminderTimes) return std::nullopt;
  if (taken.empty()) return 540;
  const std::int64_t latest = *taken.rbegin();
  std::vector<std::int64_t> candidates{latest + 180, latest + 120, latest + 60};
  for (std::int64_t hour = 8; hour <= 22; ++hour) candidates.push_back(hour * 60);
  for (std::int64_t minute = 0; minute <= kLastMinute; ++minute) candidates.push_back(minute);
  for (const std::int64_t candidate : candidates) {
    // Stored times may lie outside the day: a candidate below 0 is no time either.
    if (candidate >= 0 && candidate <= kLastMinute && !taken.contains(candidate)) return candidate;
  }
  return std::nullopt;
}

bool isInsideQuietHours(std::int64_t minutes, const std::optional<QuietHours>& quiet) {
  if (!isWindow(quiet)) return false;
  if (quiet->start < quiet->end) return minutes >= quiet->start && minutes < quiet->end;
  return minutes >= quiet->start || minutes < quiet->end;
}

QuietShift quietShift(std::int64_t minutes, const std::optional<QuietHours>& quiet) {
  if (!isInsideQuietHours(minutes, quiet)) return {minutes, false};
  if (quiet->start < quiet->end || minutes < quiet->end) return {quiet->end, false};
  return {0, true};
}

std::int64_t reminderBudget(std::int64_t reservedCount, std::int64_t maintenanceCount) {
  return 60 - std::clamp<std::int64_t>(reservedCount, 0, 10) - std::clamp<std::int64_t>(maintenanceCount, 0, 6);
}

std::vector<std::int64_t> reminderTimesForDay(const std::vector<std::int64_t>& times,
                                              const std::optional<QuietHours>& quiet, std::int64_t nowMinutes,
                                              bool isToday) {
  std::set<std::int64_t> kept;
  for (const std::int64_t time : times) {
    const QuietShift shifted = quietShift(time, quiet);
    if (shifted.nextDay) continue;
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
    const std::optional<Obligation> owed =
        engine.obligation(plan, unit, periodKindRange(unit, day, engine.calendar()));
    if (!owed || owed->status == ObligationStatus::done) return std::nullopt;
    if (engine.isDone(id, day) || engine.isLapseForHabit(id, day)) return std::nullopt;
  } else if (plan.measure() == HabitMeasure::atMost) {
    if (!plan.isActive(day) || !rule.isScheduled(day) || engine.isLapse(plan, day)) return std::nullopt;
    if (habit.isAutomatic) return localized("Как держитесь? Данные придут из «Здоровья».");
    return localized(plan.dayTarget(day) > 0 ? "Как держитесь? Запишите, сколько было сегодня."
                                             : "Как держитесь? Если был срыв — отметьте его.");
  } else {
    const DayCellState state = engine.baseDayState(plan, day);
    if (state != DayCellState::pending && state != DayCellState::future) return std::nullopt;
  }

  if (plan.measure() == HabitMeasure::atLeast && day == engine.today()) {
    const std::int64_t amount = engine.amount(id, day);
    const std::int64_t target = plan.dayTarget(day);
    if (amount > 0 && amount < target) {
      std::int64_t remaining = target - amount;
      // Whole minutes, rounded up: 30 s still to go must not read as 0 minutes.
      if (habit.quantity.timed && remaining % 1000 != 0) remaining += 1000 - remaining % 1000;
      const HabitQuantity spec{HabitMeasure::atLeast, target, habit.quantity.unit, habit.quantity.step,
                               habit.quantity.timed};
      const std::string text = spec.trackerSpec().valueText(remaining);
      return localizedFormat(habit.isAutomatic ? "Осталось: %@. Данные придут из «Здоровья»."
                                               : "Осталось: %@. Отметьте, когда будет готово.",
                             {text});
    }
  }
  return withoutHealth(habit.isAutomatic, "Время для этой привычки. Данные придут из «Здоровья».",
                       "Время для этой привычки. Отметьте, когда будет готово.");
}

std::vector<PlannedReminder> planHabitReminders(const std::vector<ReminderHabit>& habits, const StatsEngine& engine,
                                                std::int64_t nowMinutes, const std::optional<QuietHours>& quiet,
                                                const std::optional<std::int64_t>& eveningMinutes,
                                                std::int64_t habitDays, std::int64_t eveningDays, std::int64_t budget) {
  const LocalDate today = engine.today();
  const std::int64_t todayNumber = today.dayNumber();

  std::vector<PlannedReminder> summaries;
  if (eveningMinutes && !isInsideQuietHours(*eveningMinutes, quiet)) {
    const std::int64_t days = budget < 0 ? 0 : std::min({habitDays, eveningDays, budget / 4});
    for (std::int64_t n = 0; n < days; ++n) {
      if (n == 0 && nowMinutes >= *eveningMinutes) continue;
      const LocalDate day = LocalDate::fromDayNumber(todayNumber + n);
      std::int64_t counted = 0;
      std::int64_t open = 0;
      for (const HabitPlan& plan : engine.habits()) {
        if (!isOnSchedule(plan, day)) continue;
        ++counted;
        if (!engine.isDoneByPlan(plan, day) && !engine.isLapse(plan, day)) ++open;
      }
      std::string body;
      if (n == 0) {
        if (open == 0) continue;
        body = localizedFormat("Ещё не отмечено: %lld. Можно отметить и то, что сегодня не получилось.", {open});
      } else {
        if (counted == 0) continue;
        body = localized("Загляните отметить, как прошёл день.");
      }
      summaries.push_back({"evening-" + std::to_string(day.dayKey()), day, *eveningMinutes, "Tovi", std::move(body)});
    }
  }

  std::vector<PlannedReminder> reminders;
  for (const ReminderHabit& habit : habits) {
    std::set<std::int64_t> usedPeriods;
    const std::string prefix = "habit-" + habit.plan.id().toString() + "-";
    for (std::int64_t n = 0; n < habitDays; ++n) {
      const LocalDate day = LocalDate::fromDayNumber(todayNumber + n);
      if (!habit.plan.isActive(day)) continue;
      const ScheduleRule* rule = habit.plan.rule(day);
      if (rule == nullptr) continue;
      const std::optional<std::string> body = habitReminderBody(habit, *rule, day, engine);
      if (!body) continue;
      std::vector<std::int64_t> times = reminderTimesForDay(habit.times, quiet, nowMinutes, n == 0);
      if (times.empty()) continue;
      const bool oncePerPeriod = rule->cadence == Cadence::monthly ||
                                 (rule->cadence == Cadence::weekly && rule->weeklyTarget.value_or(0) <= 1);
      if (oncePerPeriod) {
        const PeriodKind unit = rule->cadence == Cadence::monthly ? PeriodKind::month : PeriodKind::week;
        if (!usedPeriods.insert(periodKindRange(unit, day, engine.calendar()).start().dayKey()).second) continue;
        times.resize(1);
      }
      const std::string dayPrefix = prefix + std::to_string(day.dayKey()) + "-";
      for (const std::int64_t time : times) {
        reminders.push_back({dayPrefix + std::to_string(time), day, time, habit.title, *body});
      }
    }
  }
  std::sort(reminders.begin(), reminders.end(), plannedReminderOrder);

  const std::int64_t room = std::max<std::int64_t>(budget - static_cast<std::int64_t>(summaries.size()), 0);
  if (static_cast<std::int64_t>(reminders.size()) > room) reminders.resize(static_cast<std::size_t>(room));
  std::vector<PlannedReminder> plan = std::move(summaries);
  plan.insert(plan.end(), std::make_move_iterator(reminders.begin()), std::make_move_iterator(reminders.end()));
  const auto limit = static_cast<std::size_t>(std::max<std::int64_t>(budget, 0));
  if (plan.size() > limit) plan.resize(limit);
  return plan;
}

}  // namespace quelto

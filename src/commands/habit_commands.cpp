#include "commands/habit_commands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <string>
#include <unordered_set>
#include <vector>

#include "commands/habit_entity.h"
#include "commands/habit_replies.h"
#include "domain/completion_mark.h"
#include "domain/day_cell_state.h"
#include "domain/localization.h"
#include "domain/period.h"
#include "domain/period_calendar.h"
#include "domain/stats_engine.h"
#include "operations/data_services.h"
#include "operations/habit_day_marking.h"
#include "operations/habit_timer_center.h"
#include "store/completion.h"
#include "store/habit.h"
#include "store/model_context.h"

namespace quelto {

namespace {

std::string saveFailedReply() { return localized("Не удалось сохранить. Откройте приложение и попробуйте там."); }

std::string noSuchHabitReply() { return localized("Такой привычки нет среди активных."); }

std::shared_ptr<Habit> findIntentHabit(const Uuid& id, const ModelContext& context) {
  for (auto& habit : fetchIntentHabits(context)) {
    if (habit->id() == id) return habit;
  }
  return nullptr;
}

}  // namespace

CommandOutcome markHabitFromIntent(const Uuid& id, ModelContext& context, LocalDate day, std::int64_t firstWeekday,
                                   DataServices& services) {
  HabitResolution resolved = resolveIntentHabit(id, context, day);
  if (auto* refusal = std::get_if<std::string>(&resolved)) return {std::move(*refusal), false};
  const Habit& habit = *std::get<std::shared_ptr<Habit>>(resolved);
  const std::string& title = habit.title();
  const HabitQuantity quantity = habit.quantity(day);
  const std::int64_t amount = fetchDayAmount(habit, day, context);
  if (quantity.measure == HabitMeasure::atMost) return {habitReplyLimitDay(title, quantity, amount), false};
  if (habit.isHealthFed()) return {habitReplyHealthFed(title), false};
  if (isMarkedOnDay(habit, day, context)) {
    return {quantity.measure == HabitMeasure::atLeast ? habitReplyNormReached(title, quantity, amount)
                                                      : habitReplyAlreadyToday(title),
            false};
  }
  if (isPeriodSatisfied(habit, day, firstWeekday, context)) return {habitReplyAlreadyPeriod(title), false};
  if (quantity.measure == HabitMeasure::atLeast) {
    if (!setHabitAmount(habit, quantity.target, day, day, "", context, services)) return {saveFailedReply(), false};
    return {habitReplyNormClosed(title, quantity, quantity.target), true};
  }
  toggleHabitDay(habit, day, day, context, services);
  if (isMarkedOnDay(habit, day, context)) return {habitReplyMarked(title), true};
  return {saveFailedReply(), false};
}

CommandOutcome logAmountFromIntent(const Uuid& id, ModelContext& context, LocalDate day, double amount,
                                   DataServices& services) {
  HabitResolution resolved = resolveIntentHabit(id, context, day);
  if (auto* refusal = std::get_if<std::string>(&resolved)) return {std::move(*refusal), false};
  const Habit& habit = *std::get<std::shared_ptr<Habit>>(resolved);
  const std::string& title = habit.title();
  const HabitQuantity quantity = habit.quantity(day);
  if (quantity.measure == HabitMeasure::check) return {habitReplyNoAmount(title), false};
  if (habit.isHealthFed()) return {habitReplyHealthFed(title), false};
  if (!std::isfinite(amount) || amount <= 0) return {localized("Количество должно быть больше нуля."), false};
  if (amount > kMaxLoggedAmount) return {localized("Слишком большое число. Назовите количество поменьше."), false};
  const auto milli = static_cast<std::int64_t>(std::round(amount * 1000));
  if (milli < 1) return {localized("Количество должно быть больше нуля."), false};
  if (!addHabitAmount(habit, milli, day, day, context, services)) return {saveFailedReply(), false};
  return {habitReplyAmountLogged(title, quantity, milli, fetchDayAmount(habit, day, context)), true};
}

std::optional<double> parseCommandAmount(std::string_view text) {
  std::string plain(text);
  if (plain.empty() || plain.size() > 32) return std::nullopt;
  std::replace(plain.begin(), plain.end(), ',', '.');
  // Digits with at most one decimal mark and an optional sign: no exponents,
  // no "inf" or "nan", no spaces.
  const std::size_t first = plain.front() == '-' || plain.front() == '+' ? 1 : 0;
  if (first == plain.size() || std::count(plain.begin(), plain.end(), '.') > 1) return std::nullopt;
  if (!std::all_of(plain.begin() + static_cast<std::ptrdiff_t>(first), plain.end(),
                   [](char c) { return (c >= '0' && c <= '9') || c == '.'; })) {
    return std::nullopt;
  }
  if (plain.front() == '+') plain.erase(0, 1);
  double value = 0;
  const char* end = plain.data() + plain.size();
  const auto [stop, error] = std::from_chars(plain.data(), end, value, std::chars_format::fixed);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

bool isPeriodTaskOpen(const HabitPlan& plan, const StatsEngine& engine, LocalDate day) {
  if (!plan.isActive(day)) return false;
  const ScheduleRule* rule = plan.rule(day);
  if (rule == nullptr) return false;
  PeriodKind unit = PeriodKind::week;
  if (rule->cadence == Cadence::monthly) {
    unit = PeriodKind::month;
  } else if (rule->cadence != Cadence::weekly) {
    return false;
  }
  const auto owed = engine.obligation(plan, unit, periodKindRange(unit, day, engine.calendar()));
  return owed && owed->status == ObligationStatus::pending;
}

std::string dayStatusReply(const ModelContext& context, LocalDate today, std::int64_t firstWeekday) {
  const auto habits = fetchIntentHabits(context);
  if (std::all_of(habits.begin(), habits.end(), [](const auto& habit) { return habit->archivedFromKey().has_value(); })) {
    return localized("Активных привычек пока нет. Добавьте первую в приложении.");
  }
  const std::int64_t startKey = LocalDate::fromDayNumber(today.dayNumber() - 40).dayKey();
  std::vector<CompletionMark> marks;
  try {
    for (const auto& row : context.fetch<Completion>([startKey](const Completion& c) { return c.dateKey() >= startKey; })) {
      if (const auto date = LocalDate::fromDayKey(row->dateKey())) {
        marks.push_back(CompletionMark{row->habitID(), *date, row->isDone(), row->amountMilli()});
      }
    }
  } catch (const std::exception&) {
    marks.clear();
  }
  std::vector<HabitPlan> plans;
  plans.reserve(habits.size());
  for (const auto& habit : habits) plans.push_back(habit->plan());
  const StatsEngine engine(plans, marks, PeriodCalendar(firstWeekday), today);
  std::int64_t done = 0;
  std::int64_t planned = 0;
  std::vector<std::string> openTitles;
  std::vector<std::string> periodTitles;
  for (std::size_t i = 0; i < habits.size(); ++i) {
    const DayCellState state = engine.baseDayState(plans[i], today);
    if (state == DayCellState::done) ++done;
    if (state == DayCellState::done || state == DayCellState::skipped || state == DayCellState::pending ||
        state == DayCellState::missed) {
      ++planned;
    }
    if (state == DayCellState::pending) {
      const Habit& habit = *habits[i];
      openTitles.push_back(
          habitReplyAmountSuffix(habit.title(), habit.quantity(today), engine.amount(habit.id(), today)));
    } else if (isPeriodTaskOpen(plans[i], engine, today)) {
      periodTitles.push_back(habits[i]->title());
    }
  }
  return habitReplyDayStatus(done, planned, openTitles, periodTitles);
}

CommandOutcome startTimerFromIntent(const Uuid& id, ModelContext& context, LocalDate today, Instant now,
                                    HabitTimerCenter& timers) {
  const auto habit = findIntentHabit(id, context);
  if (!habit) return {noSuchHabitReply(), false};
  const std::string& title = habit->title();
  if (habit->archivedFromKey().has_value()) return {habitReplyArchived(title), false};
  if (!habit->plan().isActive(today)) return {habitReplyNotToday(title), false};
  const HabitQuantity quantity = habit->quantity(today);
  if (quantity.measure != HabitMeasure::atLeast || !quantity.timed) return {habitReplyNoTimer(title), false};
  if (habit->isHealthFed()) return {habitReplyHealthFed(title), false};
  if (timers.isRunning(habit->id())) return {habitReplyTimerRunning(title), false};
  std::optional<LocalDate> earlier;
  std::int64_t base = 0;
  if (const auto state = timers.state(habit->id()); state && !state->isRunning() && state->dayKey < today.dayKey()) {
    earlier = LocalDate::fromDayKey(state->dayKey);
    if (earlier) base = fetchDayAmount(*habit, *earlier, context);
  }
  timers.start(*habit, today, fetchDayAmount(*habit, today, context), now, &context);
  const bool changed = earlier && fetchDayAmount(*habit, *earlier, context) != base;
  return {habitReplyTimerStarted(title, quantity), changed};
}

CommandOutcome stopTimerFromIntent(const Uuid& id, ModelContext& context, LocalDate today, Instant now,
                                   HabitTimerCenter& timers) {
  const auto habit = findIntentHabit(id, context);
  if (!habit) return {noSuchHabitReply(), false};
  const std::string& title = habit->title();
  const auto state = timers.state(habit->id());
  if (!state) return {habitReplyTimerNotRunning(title), false};
  if (habit->archivedFromKey().has_value()) return {habitReplyArchived(title), false};
  const std::int64_t added = timers.record(*habit, today, context, now);
  if (added <= 0) return {habitReplyTimerStoppedUnlogged(title), false};
  LocalDate target = LocalDate::fromDayKey(state->dayKey).value_or(today);
  if (today < target) target = today;
  return {habitReplyAmountLogged(title, habit->quantity(target), added, fetchDayAmount(*habit, target, context)), true};
}

}  // namespace quelto

/*
 * Carries out the spoken or typed habit commands: marking a day, logging an amount, telling the
 * day's status, starting and stopping a timer. The commands that change something follow one path:
 * find the habit, turn away the cases that cannot be served, each with its own reply, write
 * through the data services or the timer center, then build the reply. Success is mostly judged by
 * reading the store again after the write, so a reply tells what was kept and not what was asked.
 * Amounts are whole thousandths of the habit's unit. No state is held here between calls.
 */
#include "commands/habit_commands.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <unordered_set>
#include <vector>

#include "commands/habit_entity.h"
#include "commands/habit_replies.h"
#include "domain/text_length.h"
#include "domain/completion_mark.h"
#include "domain/day_cell_state.h"
#include "domain/amount_reading.h"
#include "domain/decimal_symbol.h"
#include "domain/localization.h"
#include "domain/period.h"
#include "domain/period_calendar.h"
#include "domain/stats_engine.h"
#include "operations/data_services.h"
#include "operations/habit_day_marking.h"
#include "operations/habit_timer_center.h"
#include "operations/save_path.h"
#include "store/completion.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/sql_error.h"
#include "store/store_failure_text.h"

namespace quelto {

namespace {

// A full disk is named as what it is: the window being open or not changes
// nothing about it.
std::string saveFailedReply(DataServices& services) {
  // Reads the failure left by the latest save, so call this right after the write that failed,
  // before another save is tried.
  if (isDiskFullMessage(services.savePath().lastFailure())) return diskFullText();
  return localized("Не удалось сохранить. Откройте приложение и попробуйте там.");
}

// The second flag tells that stored data changed, the third that the command was not carried out.
// A refusal sets only the third.
CommandOutcome refused(std::string reply) { return {std::move(reply), false, true}; }

// The longest trailing words tried as the amount: no number a person says is
// longer, and a long text is not read again for each of its words.
constexpr std::size_t kMaxAmountBytes = 64;
// The marks that may stand between the digits of an amount: the decimal
// points and every grouping mark a typed amount may hold.
constexpr std::string_view kNumberMarks[] = {",", ".", "\u066B", "'", "\u2019", "\u066C", " ", "\u00A0", "\u202F", "\u2009"};

// Searches archived habits too, so the timer commands can answer "archived" instead of "no such
// habit". A store that cannot be listed also gives nullptr here.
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
  if (auto* refusal = std::get_if<std::string>(&resolved)) return refused(std::move(*refusal));
  // `resolved` owns the pointer behind `habit`, and `title` refers into that habit, so `resolved`
  // has to stay in place until the reply is built.
  const Habit& habit = *std::get<std::shared_ptr<Habit>>(resolved);
  const std::string& title = habit.title();
  const HabitQuantity quantity = habit.quantity(day);
  const std::int64_t amount = fetchDayAmount(habit, day, context);
  if (quantity.measure == HabitMeasure::atMost) return refused(habitReplyLimitDay(title, quantity, amount));
  if (habit.isHealthFed()) return refused(habitReplyHealthFed(title));
  // Has to come before the write: toggling a day that is already marked would take its mark away.
  if (isMarkedOnDay(habit, day, context)) {
    return refused(quantity.measure == HabitMeasure::atLeast ? habitReplyNormReached(title, quantity, amount)
                                                             : habitReplyAlreadyToday(title));
  }
  if (isPeriodSatisfied(habit, day, firstWeekday, context)) return refused(habitReplyAlreadyPeriod(title));
  if (quantity.measure == HabitMeasure::atLeast) {
    // Sets the total and does not add to it: with a norm of 5000 and 3000 already logged, the day
    // ends at 5000, not 8000.
    if (!setHabitAmount(habit, quantity.target, day, day, "", context, services)) {
      return refused(saveFailedReply(services));
    }
    return {habitReplyNormClosed(title, quantity, quantity.target), true};
  }
  // The call's result is not looked at; the day is read again instead, and a day still unmarked is
  // reported as a failed save.
  toggleHabitDay(habit, day, day, context, services);
  if (isMarkedOnDay(habit, day, context)) return {habitReplyMarked(title), true};
  return refused(saveFailedReply(services));
}

CommandOutcome logAmountFromIntent(const Uuid& id, ModelContext& context, LocalDate day, double amount,
                                   DataServices& services) {
  HabitResolution resolved = resolveIntentHabit(id, context, day);
  if (auto* refusal = std::get_if<std::string>(&resolved)) return refused(std::move(*refusal));
  const Habit& habit = *std::get<std::shared_ptr<Habit>>(resolved);
  const std::string& title = habit.title();
  const HabitQuantity quantity = habit.quantity(day);
  if (quantity.measure == HabitMeasure::check) return refused(habitReplyNoAmount(title));
  if (habit.isHealthFed()) return refused(habitReplyHealthFed(title));
  // Tests for a finite number first: NaN fails both range comparisons and would otherwise reach
  // the conversion to an integer.
  if (!std::isfinite(amount) || amount <= 0) return refused(localized("Количество должно быть больше нуля."));
  if (amount > kMaxLoggedAmount) return refused(localized("Слишком большое число. Назовите количество поменьше."));
  // The upper bound checked above keeps the product within 100,000,000, so the cast cannot
  // overflow. 1.5 becomes 1500; 0.0004 is above 0 but rounds to 0 thousandths, which is why the
  // test is repeated on the rounded value.
  const auto milli = static_cast<std::int64_t>(std::round(amount * 1000));
  if (milli < 1) return refused(localized("Количество должно быть больше нуля."));
  // Must be read before the write, since the reply reports the difference. If 3000 was there, 2000
  // is added and the day's cap is 4000, the reply names 1000 as added and 4000 as the total.
  const std::int64_t before = fetchAmountToAddTo(habit, day, context);
  if (!addHabitAmount(habit, milli, day, day, context, services)) return refused(saveFailedReply(services));
  // The day's total stops at its cap: the reply tells what was stored.
  const std::int64_t total = fetchDayAmount(habit, day, context);
  // The write succeeded but the total did not grow, so the day was already at its cap.
  if (total <= before) return refused(habitReplyAmountCapped(title, quantity));
  return {habitReplyAmountLogged(title, quantity, total - before, total), true};
}

bool isNumberWord(std::string_view word) {
  const std::string plain = plainNumberText(word);
  bool digit = false;
  for (std::string_view rest = plain; !rest.empty();) {
    const auto mark = std::find_if(std::begin(kNumberMarks), std::end(kNumberMarks),
                                   [&](std::string_view m) { return rest.starts_with(m); });
    if (mark != std::end(kNumberMarks)) {
      // Some marks take two or three bytes in UTF-8, so the whole mark is removed, not one byte.
      rest.remove_prefix(mark->size());
      continue;
    }
    const char c = rest.front();
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c != '-' && c != '+') {
      return false;
    }
    rest.remove_prefix(1);
  }
  // Marks and signs alone do not make a number: at least one digit must have been met.
  return digit;
}

std::vector<HabitAndAmount> habitAndAmountReadings(std::string_view typed) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start <= typed.size()) {
    std::size_t end = typed.find(' ', start);
    if (end == std::string_view::npos) end = typed.size();
    // Blanks in a row give empty pieces, which are dropped; `joined` later puts a single blank
    // between words.
    if (end > start) words.emplace_back(typed.substr(start, end - start));
    start = end + 1;
  }
  auto joined = [&](std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
      if (i > from) text += ' ';
      text += words[i];
    }
    return text;
  };
  // Tails are tried from the shortest up to kMaxAmountBytes, then listed
  // longest first.
  std::vector<HabitAndAmount> readings;
  std::string amount;
  // Stops before split 0, so the first word stays in the name and a lone "5" is read as a name.
  // For "вода 1 000" split 2 gives "000", then split 1 gives "1 000". An empty text skips the
  // loop. A tail that is no number is passed over, and longer ones are still tried.
  for (std::size_t split = words.size(); split-- > 1;) {
    amount = amount.empty() ? words[split] : words[split] + ' ' + amount;
    // The tail only grows from here, so no later one could fit again.
    if (amount.size() > kMaxAmountBytes) break;
    if (readTypedAmount(amount, 3).fault != AmountReading::Fault::notANumber) {
      readings.push_back({joined(0, split), amount});
    }
  }
  std::reverse(readings.begin(), readings.end());
  // Added after the reversal so that the name-only reading stays last. It is there for an empty
  // text too, so the result is never empty.
  readings.push_back({joined(0, words.size()), std::nullopt});
  return readings;
}

bool isPeriodTaskOpen(const HabitPlan& plan, const StatsEngine& engine, LocalDate day) {
  // Tested before the rule is looked up; a day without a rule owes nothing either. Cadences other
  // than weekly and monthly end below with false.
  if (!plan.isActive(day)) return false;
  const ScheduleRule* rule = plan.rule(day);
  if (rule == nullptr) return false;
  PeriodKind unit = PeriodKind::week;
  if (rule->cadence == Cadence::monthly) {
    unit = PeriodKind::month;
  } else if (rule->cadence != Cadence::weekly) {
    return false;
  }
  // The range comes from the engine's own calendar, so the week starts on the same weekday as in
  // the rest of its statistics.
  const auto owed = engine.obligation(plan, unit, periodKindRange(unit, day, engine.calendar()));
  return owed && owed->status == ObligationStatus::pending;
}

std::string dayStatusReply(const ModelContext& context, LocalDate today, std::int64_t firstWeekday) {
  const auto habits = fetchIntentHabits(context);
  // Also true for an empty list, so a store without habits, or one that cannot be listed, gets
  // this reply as well.
  if (std::all_of(habits.begin(), habits.end(), [](const auto& habit) { return habit->archivedFromKey().has_value(); })) {
    return localized("Активных привычек пока нет. Добавьте первую в приложении.");
  }
  // Counts back in day numbers and turns the result into a key afterwards. Forty days reach past
  // the start of the week and of the month holding today, even on the 31st.
  const std::int64_t startKey = LocalDate::fromDayNumber(today.dayNumber() - 40).dayKey();
  std::vector<CompletionMark> marks;
  try {
    for (const auto& row : context.fetch<Completion>([startKey](const Completion& c) { return c.dateKey() >= startKey; })) {
      // A row whose key is no real date is left out.
      if (const auto date = LocalDate::fromDayKey(row->dateKey())) {
        marks.push_back(CompletionMark{row->habitID(), *date, row->isDone(), row->amountMilli()});
      }
    }
  } catch (const std::exception&) {
    // When the marks cannot be read, the reply is still built, as if nothing had been marked.
    marks.clear();
  }
  std::vector<HabitPlan> plans;
  plans.reserve(habits.size());
  // Archived habits stay in, so that plans[i] belongs to habits[i] in the loop below. Filtering
  // one list alone would pair plans with the wrong titles.
  for (const auto& habit : habits) plans.push_back(habit->plan());
  const StatsEngine engine(plans, marks, PeriodCalendar(firstWeekday), today);
  std::int64_t done = 0;
  std::int64_t planned = 0;
  std::vector<HabitReplyItem> openTitles;
  std::vector<HabitReplyItem> periodTitles;
  for (std::size_t i = 0; i < habits.size(); ++i) {
    const DayCellState state = engine.baseDayState(plans[i], today);
    if (state == DayCellState::done) ++done;
    // One done, one skipped and one pending habit count as 1 done out of 3 planned. Days in other
    // states count in neither number.
    if (state == DayCellState::done || state == DayCellState::skipped || state == DayCellState::pending ||
        state == DayCellState::missed) {
      ++planned;
    }
    // A habit goes into one of the two lists at most: the weekly or monthly debt is looked at only
    // when today itself is not pending.
    if (state == DayCellState::pending) {
      const Habit& habit = *habits[i];
      openTitles.push_back(
          habitReplyAmountSuffix(habit.title(), habit.quantity(today), engine.amount(habit.id(), today)));
    } else if (isPeriodTaskOpen(plans[i], engine, today)) {
      periodTitles.push_back(elidedText(habits[i]->title()));
    }
  }
  return habitReplyDayStatus(done, planned, openTitles, periodTitles);
}

CommandOutcome startTimerFromIntent(const Uuid& id, ModelContext& context, LocalDate today, Instant now,
                                    HabitTimerCenter& timers) {
  const auto habit = findIntentHabit(id, context);
  if (!habit) return refused(habitReplyNoSuchHabit());
  const std::string& title = habit->title();
  if (habit->archivedFromKey().has_value()) return refused(habitReplyArchived(title));
  if (!habit->plan().isActive(today)) return refused(habitReplyNotToday(title));
  const HabitQuantity quantity = habit->quantity(today);
  if (quantity.measure != HabitMeasure::atLeast || !quantity.timed) return refused(habitReplyNoTimer(title));
  if (habit->isHealthFed()) return refused(habitReplyHealthFed(title));
  // After this check a remaining timer can only be a paused one, which start() below resumes or,
  // for an earlier day, records first.
  if (timers.isRunning(habit->id())) return refused(habitReplyTimerRunning(title));
  std::optional<LocalDate> earlier;
  std::int64_t base = 0;
  if (const auto state = timers.state(habit->id()); state && !state->isRunning() && state->dayKey < today.dayKey()) {
    earlier = LocalDate::fromDayKey(state->dayKey);
    // The earlier day's amount is noted before start(), which may add the paused time to it. If it
    // was 1000 and reads 1600 afterwards, the command reports a change; starting alone does not
    // count as one.
    if (earlier) base = fetchDayAmount(*habit, *earlier, context);
  }
  timers.start(*habit, today, fetchDayAmount(*habit, today, context), now, &context);
  const bool changed = earlier && fetchDayAmount(*habit, *earlier, context) != base;
  return {habitReplyTimerStarted(title, quantity), changed};
}

CommandOutcome stopTimerFromIntent(const Uuid& id, ModelContext& context, LocalDate today, Instant now,
                                   HabitTimerCenter& timers) {
  const auto habit = findIntentHabit(id, context);
  if (!habit) return refused(habitReplyNoSuchHabit());
  const std::string& title = habit->title();
  // Taken before record(), which may end the timer; the day it belongs to is still needed for the
  // reply.
  const auto state = timers.state(habit->id());
  if (!state) return refused(habitReplyTimerNotRunning(title));
  if (habit->archivedFromKey().has_value()) return refused(habitReplyArchived(title));
  const std::int64_t added = timers.record(*habit, today, context, now);
  // A time that could not be added stays banked in a paused timer.
  if (added <= 0) return {habitReplyTimerStoppedUnlogged(title), false, timers.state(habit->id()).has_value()};
  // The reply names the timer's own day, which may be before today. A key that is no date falls
  // back to today, and a day after today is replaced by today.
  LocalDate target = LocalDate::fromDayKey(state->dayKey).value_or(today);
  if (today < target) target = today;
  return {habitReplyAmountLogged(title, habit->quantity(target), added, fetchDayAmount(*habit, target, context)), true};
}

}  // namespace quelto

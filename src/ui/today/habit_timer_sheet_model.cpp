/*
 * Works out what the timer sheet shows and carries out its actions on the habit's timer. `view`
 * combines the timer's elapsed time with the amount already recorded on the timer's day and
 * changes nothing. `mainAction`, `record` and `discard` act through the timer center, and
 * `failure_` carries the outcome of a failed recording to later views until the timer is started
 * again or discarded. Views and recordings take their day from `timerRecordDay`, so time that runs
 * past midnight counts for the day the timer began.
 */
#include "ui/today/habit_timer_sheet_model.h"

#include <algorithm>

#include "domain/habit_plan.h"
#include "domain/localization.h"
#include "domain/stats_engine.h"
#include "domain/text_context.h"
#include "operations/data_services.h"
#include "operations/habit_timer_center.h"
#include "operations/held_record.h"
#include "operations/undo_center.h"
#include "store/habit.h"

namespace quelto {

LocalDate timerRecordDay(const std::optional<HabitTimerState>& timer, LocalDate today) {
  if (!timer) return today;
  const auto day = LocalDate::fromDayKey(timer->dayKey);
  if (!day) return today;
  // A start day of the 3rd stays the 3rd when today is the 5th; one later than today is brought
  // back to today, so no time goes to a future day.
  return std::min(*day, today);
}

int ringSide(double width, double height) {
  const double side = std::min(height - 190, width - 48);
  // For 400 by 380 the side is min(190, 352) = 190; for 300 by 300 it is 110, raised to 160.
  return static_cast<int>(std::clamp(side, 160.0, 230.0));
}

std::int64_t runningThousandths(std::int64_t elapsedSeconds) {
  const std::int64_t seconds = std::max<std::int64_t>(elapsedSeconds, 0);
  // Halves away from zero: 3 seconds are 50 thousandths exactly, 1 second
  // 16.67 → 17. Seconds beyond any real timer saturate instead of wrapping.
  if (seconds > INT64_MAX / 1000) return INT64_MAX / 60;
  // Adding 30, half the divisor, does the rounding: 90 seconds give 90030 / 60 = 1500, which is
  // 1.5 minutes. The bound above leaves room for the 30.
  return (seconds * 1000 + 30) / 60;
}

HabitTimerSheetModel::HabitTimerSheetModel(std::shared_ptr<Habit> habit, HabitTimerCenter& timers,
                                           ModelContext& context, DataServices& services, UndoCenter& undo)
    : habit_(std::move(habit)), timers_(timers), context_(context), services_(services), undo_(undo) {}

HabitTimerView HabitTimerSheetModel::view(LocalDate today, const StatsEngine& engine, Instant now) const {
  HabitTimerView view;
  const std::optional<HabitTimerState> timer = timers_.state(habit_->id());
  view.hasTimer = timer.has_value();
  view.running = timer && timer->isRunning();
  view.recordDay = timerRecordDay(timer, today);
  view.quantity = habit_->quantity(view.recordDay);
  view.recorded = engine.amount(habit_->id(), view.recordDay);
  view.elapsed = timer ? timer->elapsedSeconds(now) : 0;
  const std::int64_t running = runningThousandths(view.elapsed);
  // Checked before adding, because signed overflow is undefined; the sum stops at the maximum.
  view.total = view.recorded > INT64_MAX - running ? INT64_MAX : view.recorded + running;
  const HabitQuantity& quantity = view.quantity;
  switch (quantity.measure) {
    case HabitMeasure::check: view.normReached = view.total > 0; break;
    // The floor of 1 keeps a target of 0 from counting as reached with nothing done.
    case HabitMeasure::atLeast: view.normReached = view.total >= std::max<std::int64_t>(quantity.target, 1); break;
    case HabitMeasure::atMost: view.normReached = view.total <= std::max<std::int64_t>(quantity.target, 0); break;
  }
  view.fraction = HabitQuantity::fraction(view.total, quantity.measure, quantity.target);
  view.timeText = durationText(view.elapsed);
  view.progressText = quantity.progressText(view.total);

  // A failure outranks the other texts, but only while a timer exists; without one the starting
  // hint is shown.
  if (failure_ != Failure::none && view.hasTimer) {
    view.statusLine = failure_ == Failure::saveFailed
                          ? localized("Время не записалось. Таймер на паузе: попробуйте ещё раз позже или сбросьте его.")
                          : refusalText();
  } else if (!view.hasTimer) {
    view.statusLine = localized("Время идёт и при закрытом приложении. Когда закончите, нажмите «Записать».");
  } else if (view.normReached) {
    view.statusLine = localized("Норма набрана. Нажмите «Записать», чтобы сохранить время.");
  } else if (view.running) {
    view.statusLine = localized("Таймер идёт. Приложение можно закрыть.");
  } else {
    view.statusLine = localized("Таймер на паузе.");
  }

  if (!view.hasTimer) {
    view.mainTitle = localizedInContext("Старт", "timer button");
    view.mainSymbol = "play.fill";
  } else if (view.running) {
    view.mainTitle = localized("Пауза");
    view.mainSymbol = "pause.fill";
  } else {
    view.mainTitle = localizedInContext("Продолжить", "timer button");
    view.mainSymbol = "play.fill";
  }
  view.showsReset = view.hasTimer;
  // A refused recording would only be refused again.
  view.showsRecord = view.elapsed > 0 && !(failure_ == Failure::refused && view.hasTimer);
  return view;
}

void HabitTimerSheetModel::mainAction(LocalDate today, const StatsEngine& engine, Instant now) {
  const std::optional<HabitTimerState> timer = timers_.state(habit_->id());
  if (timer && timer->isRunning()) {
    timers_.pause(habit_->id(), now);
    return;
  }
  // Starting or resuming clears the old failure, which also brings the record button back after a
  // refusal.
  failure_ = Failure::none;
  const std::int64_t recorded = engine.amount(habit_->id(), timerRecordDay(timer, today));
  timers_.start(*habit_, today, recorded, now, &context_);
}

bool HabitTimerSheetModel::canTakeTime(LocalDate day) const {
  return !habit_->isHealthFed() && habit_->plan().isActive(day);
}

std::string HabitTimerSheetModel::refusalText() const {
  if (habit_->isHealthFed()) {
    return localized("Время не записалось: эта привычка заполняется из «Здоровья». Таймер на паузе — время можно "
                     "оставить или сбросить.");
  }
  return localized("Время не записалось: в этот день привычка не действует — она на паузе, в архиве или ещё не "
                   "началась. Таймер на паузе — время можно оставить или сбросить.");
}

bool HabitTimerSheetModel::record(LocalDate today, Instant now) {
  // The sheet may stay open across a reload of the store: the time goes to
  // the habit the store holds now, and fails aloud when it holds none.
  auto stored = recordToChange<Habit>(habit_->id(), context_, services_);
  if (!stored) {
    timers_.pause(habit_->id(), now);
    failure_ = Failure::saveFailed;
    return false;
  }
  // From here on the sheet works on the stored object, not the one it was opened with.
  habit_ = std::move(stored);
  const std::optional<HabitTimerState> timer = timers_.state(habit_->id());
  const LocalDate day = timerRecordDay(timer, today);
  if (timer && timer->elapsedSeconds(now) > 0 && !canTakeTime(day)) {
    // Nothing could be written: keep the time, paused, and claim nothing.
    timers_.pause(habit_->id(), now);
    failure_ = Failure::refused;
    return false;
  }
  undo_.showHabitMarks(*habit_, DayRange(day), localizedFormat("Время записано: %@", {habit_->title()}), context_);
  // Compared after the write: a changed count means the save failed, an equal one that the time
  // was refused.
  const std::int64_t failuresBefore = services_.savePath().saveFailureCount();
  timers_.record(*habit_, today, context_, now);
  // No timer left counts as success; one still there means its time was not taken.
  if (!timers_.state(habit_->id())) return true;
  undo_.clear();
  failure_ = services_.savePath().saveFailureCount() != failuresBefore ? Failure::saveFailed : Failure::refused;
  return false;
}

void HabitTimerSheetModel::discard() {
  failure_ = Failure::none;
  timers_.discard(habit_->id());
}

}  // namespace quelto

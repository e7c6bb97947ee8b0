#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "domain/habit_quantity.h"
#include "domain/habit_timer_state.h"
#include "domain/instant.h"
#include "domain/local_date.h"

namespace quelto {

class DataServices;
class Habit;
class HabitTimerCenter;
class ModelContext;
class StatsEngine;
class UndoCenter;

// The day a habit's timer counts and records for: `today` without a timer
// or with a timer whose day key is no day; otherwise the earlier of today
// and the timer's day, so a timer started before midnight keeps its day.
LocalDate timerRecordDay(const std::optional<HabitTimerState>& timer, LocalDate today);

// The side of the timer ring in a content area `width` by `height` points:
// min(height − 190, width − 48), kept within 160…230.
int ringSide(double width, double height);

// Elapsed seconds as thousandths of a minute, rounded half away from zero
// (a negative time counts as 0).
std::int64_t runningThousandths(std::int64_t elapsedSeconds);

// What the timer sheet shows at one moment.
struct HabitTimerView {
  bool hasTimer = false;
  bool running = false;
  LocalDate recordDay;
  HabitQuantity quantity;
  std::int64_t recorded = 0;  // already on the record day
  std::int64_t elapsed = 0;   // seconds
  std::int64_t total = 0;     // recorded + the running time, thousandths
  bool normReached = false;
  double fraction = 0;
  std::string timeText;      // "12:05"
  std::string progressText;  // "12 из 30 мин"
  std::string statusLine;
  std::string mainTitle;   // "Старт", "Пауза" or "Продолжить"
  std::string mainSymbol;  // "play.fill" or "pause.fill"
  bool showsReset = false;
  bool showsRecord = false;
};

// The decisions of the sheet that times one habit. The timer itself lives
// in the shared HabitTimerCenter; the sheet starts, pauses, resumes,
// records and resets it. Recording first shows the undo entry "Время
// записано: " for the record day, then records. When the time is not
// written the entry is withdrawn and the timer stays paused with its time:
// after a failed save the sheet asks to try again later or reset; when the
// habit cannot take the time on that day (not active there, or fed from
// health data) it says so and offers only keeping or resetting, since
// recording again would be refused again. Main thread only; everything
// passed must outlive the model.
class HabitTimerSheetModel {
 public:
  enum class Failure { none, saveFailed, refused };

  HabitTimerSheetModel(std::shared_ptr<Habit> habit, HabitTimerCenter& timers, ModelContext& context,
                       DataServices& services, UndoCenter& undo);

  const std::shared_ptr<Habit>& habit() const { return habit_; }
  Failure failure() const { return failure_; }

  HabitTimerView view(LocalDate today, const StatsEngine& engine, Instant now) const;

  // "Пауза" while running; otherwise "Старт" or "Продолжить" (clears a failure).
  void mainAction(LocalDate today, const StatsEngine& engine, Instant now);
  // "Записать". Returns true when the time was recorded and the sheet closes.
  bool record(LocalDate today, Instant now);
  // The confirmed "Сбросить": removes the timer unrecorded.
  void discard();

 private:
  std::string refusalText() const;
  bool canTakeTime(LocalDate day) const;

  std::shared_ptr<Habit> habit_;
  HabitTimerCenter& timers_;
  ModelContext& context_;
  DataServices& services_;
  UndoCenter& undo_;
  Failure failure_ = Failure::none;
};

}  // namespace quelto

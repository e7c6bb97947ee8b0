#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "domain/habit_timer_state.h"
#include "domain/local_date.h"
#include "domain/uuid.h"

namespace quelto {

class Habit;
class HabitTimerCenter;
class ModelContext;

// The habit lifecycle and timer operations the Today screen calls. Each
// starts as a hook that does nothing (or knows no timer); the window
// installs the real operations.
struct TodayHooks {
  // Archives the habit as of `today` and saves.
  std::function<void(Habit& habit, LocalDate today, ModelContext& context)> archiveHabit;
  // Moves the rows at `offsets` of `habits` before `destination` (an offset
  // of the list before the move) and gives the list, in its new order, the
  // `sortOrder` values it held; saves.
  std::function<void(const std::vector<std::shared_ptr<Habit>>& habits, const std::vector<std::int64_t>& offsets,
                     std::int64_t destination, ModelContext& context)>
      reorderHabits;
  // The habit's timer, or none.
  std::function<std::optional<HabitTimerState>(const Uuid& habitID)> timerState;
  // The shared habit timers the timer sheet works on; none: the sheet is
  // not offered.
  HabitTimerCenter* timers = nullptr;
};

}  // namespace quelto

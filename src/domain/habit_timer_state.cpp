/*
 * Works out how long a habit's timer has run and writes durations as text. The state holds a start
 * moment rather than a running count, so the time comes from the caller's `now` and nothing has to
 * tick. `start` returns a changed copy and leaves `banked` as it was.
 */
#include "domain/habit_timer_state.h"

#include <cmath>
#include <cstdio>

#include "domain/decimal.h"

namespace quelto {

HabitTimerState HabitTimerState::start(Instant moment) const {
  HabitTimerState started = *this;
  if (!started.startedAt) started.startedAt = moment;
  return started;
}

std::int64_t HabitTimerState::elapsedSeconds(Instant now) const {
  if (!startedAt) return banked;
  const double run = now - *startedAt;  // NaN and negative runs fail the test below
  if (!(run >= 1.0)) return banked;
  // 2^63 as a double: anything from there on saturates.
  constexpr double kLimit = 9223372036854775808.0;
  // The limit is tested before the cast because converting a double of 2^63 or more to a 64-bit
  // integer is undefined.
  const std::int64_t whole = run >= kLimit ? INT64_MAX : static_cast<std::int64_t>(std::trunc(run));
  return saturatingAdd(banked, whole);
}

std::string durationText(std::int64_t seconds) {
  const long long total = seconds < 0 ? 0 : seconds;
  char buffer[48];
  if (total < 3600) {
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld", total / 60, total % 60);
  } else {
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
  }
  return buffer;
}

}  // namespace quelto

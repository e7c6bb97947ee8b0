/*
 * Checks a habit timer's arithmetic against fixed clock values: banked seconds plus whole seconds
 * since a running start, the step from paused to running, and the clock text made from a count of
 * seconds.
 */
#include "domain/habit_timer_state.h"

#include <limits>

#include <gtest/gtest.h>

namespace quelto {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Fractions are dropped from the running part: 59.9 seconds on top of 120 give 179, not 180. The
// sum stops at the largest 64-bit value, so kMax - 5 plus 10 gives kMax.
TEST(HabitTimerStateTest, ElapsedSeconds) {
  const Instant now(1000.0);
  const struct {
    const char* name;
    std::optional<Instant> startedAt;
    std::int64_t banked;
    std::int64_t expected;
  } kCases[] = {
      {"stopped", std::nullopt, 120, 120},
      {"whole seconds only", now - 59.9, 120, 179},
      {"under a second adds nothing", now - 0.5, 120, 120},
      {"clock moved back adds nothing", now + 30, 120, 120},
      {"saturates", now - 10, kMax - 5, kMax},
      {"start far in the past saturates", Instant(-1e300), 0, kMax},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const HabitTimerState state{Uuid(), 20240306, c.startedAt, c.banked};
    EXPECT_EQ(state.elapsedSeconds(now), c.expected);
  }
}

TEST(HabitTimerStateTest, StartKeepsARunningStart) {
  const HabitTimerState paused{Uuid::generate(), 20240306, std::nullopt, 60};
  const HabitTimerState running = paused.start(Instant(500));
  EXPECT_TRUE(running.isRunning());
  EXPECT_EQ(running, (HabitTimerState{paused.habitID, 20240306, Instant(500), 60}));
  // A second start leaves 500 in place; taking 900 would lose 400 running seconds.
  EXPECT_EQ(running.start(Instant(900)), running);
}

// 3723 splits into 1 hour, 2 minutes and 3 seconds. Hours appear from 3600 on, and a negative
// count shows as zero.
TEST(HabitTimerStateTest, DurationText) {
  const struct {
    std::int64_t seconds;
    const char* expected;
  } kCases[] = {
      {59, "0:59"}, {245, "4:05"}, {3599, "59:59"}, {3600, "1:00:00"}, {3723, "1:02:03"}, {-5, "0:00"},
      {kMax, "2562047788015215:30:07"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(durationText(c.seconds), c.expected);
  }
}

}  // namespace
}  // namespace quelto

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/habit_plan.h"
#include "domain/habit_quantity.h"
#include "domain/local_date.h"
#include "operations/reminder_times.h"
#include "reminders/reminder_preferences.h"

namespace quelto {

class StatsEngine;
struct ScheduleRule;

// One planned notification: a habit reminder, an evening summary or a goal
// maintenance check.
struct PlannedReminder {
  // The request identifier: "habit-…", "evening-…" or "maint-…".
  std::string id;
  LocalDate day;
  // Minute of `day`, 0–1439.
  std::int64_t minutes = 0;
  std::string title;
  std::string body;

  friend bool operator==(const PlannedReminder&, const PlannedReminder&) = default;
};

// The plan's order: earlier day, then earlier minute, then identifier text.
bool plannedReminderOrder(const PlannedReminder& a, const PlannedReminder& b);

// A habit as the planner sees it.
struct ReminderHabit {
  HabitPlan plan;
  std::string title;
  // Reminder minutes after normalizeReminderTimes.
  std::vector<std::int64_t> times;
  // The amount settings on the planning day.
  HabitQuantity quantity;
  // Amounts come from a health source.
  bool isAutomatic = false;
};

// How many days of habit reminders and of evening summaries a plan holds.
inline constexpr std::int64_t kHabitReminderDays = 45;
inline constexpr std::int64_t kEveningSummaryDays = 14;

// Where a time inside quiet hours goes.
struct QuietShift {
  std::int64_t minutes = 0;
  // The time would fall to the next morning (then `minutes` is 0).
  bool nextDay = false;

  friend bool operator==(const QuietShift&, const QuietShift&) = default;
};

// A time outside the quiet hours (or with none) stays; inside, it moves to
// their end when that falls on the same day, else it reports the next day.
// 22:00–08:00: 07:30 → 08:00, 23:00 → next day; 13:00–14:00: 13:59 → 14:00.
QuietShift quietShift(std::int64_t minutes, const std::optional<QuietHours>& quiet);

// Whether `minutes` lies inside the quiet hours (start included, end not).
bool isInsideQuietHours(std::int64_t minutes, const std::optional<QuietHours>& quiet);

// The number of requests a plan may hold: 60 less the reserved count (0–10)
// and the maintenance checks (0–6).
std::int64_t reminderBudget(std::int64_t reservedCount, std::int64_t maintenanceCount);

// The minutes to plan on one day: each time shifted out of the quiet hours
// (dropped when it would fall to the next day), for today only those after
// `nowMinutes`, without duplicates, ascending.
std::vector<std::int64_t> reminderTimesForDay(const std::vector<std::int64_t>& times,
                                              const std::optional<QuietHours>& quiet, std::int64_t nowMinutes,
                                              bool isToday);

// The body of a habit's reminder on `day` under `rule` (the rule in force
// that day), or none when the habit needs no reminder that day (done, a
// lapse, its week or month already done, not scheduled). A remaining
// amount is written in the habit's unit; for a timed habit it is rounded up
// to whole minutes, so that time still left never reads as 0 minutes.
std::optional<std::string> habitReminderBody(const ReminderHabit& habit, const ScheduleRule& rule, LocalDate day,
                                             const StatsEngine& engine);

// The day plan: the evening summaries (in day order) and then the habit
// reminders in plannedReminderOrder, cut to `budget` (later summaries go
// too when they alone exceed it). `engine.today()` is the first planned
// day and `nowMinutes` the current minute of the day.
std::vector<PlannedReminder> planHabitReminders(const std::vector<ReminderHabit>& habits, const StatsEngine& engine,
                                                std::int64_t nowMinutes, const std::optional<QuietHours>& quiet,
                                                const std::optional<std::int64_t>& eveningMinutes,
                                                std::int64_t habitDays, std::int64_t eveningDays, std::int64_t budget);

}  // namespace quelto

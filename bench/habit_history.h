#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "domain/completion_mark.h"
#include "domain/habit_measure.h"
#include "domain/habit_plan.h"
#include "domain/period_calendar.h"
#include "store/habit.h"

namespace quelto::bench {

inline const LocalDate kToday(2024, 3, 13);
inline const PeriodCalendar kCalendar(1);

// A mix of the kinds of habits a user keeps, each with one mark per day since
// it started `years` years before `today`, the marks made day by day across
// the habits, as years of use store them (done on about four days in five).
struct History {
  std::vector<HabitPlan> plans;
  std::vector<CompletionMark> marks;
};

inline History makeHistory(int habits, int years, LocalDate today = kToday) {
  History h;
  std::mt19937_64 random(42);
  const std::int64_t todayNumber = today.dayNumber();
  const std::int64_t first = todayNumber - 365 * years;
  for (int i = 0; i < habits; ++i) {
    const LocalDate start = LocalDate::fromDayNumber(first);
    ScheduleRule rule{Cadence::daily, {}, start, std::nullopt, std::nullopt};
    HabitMeasure measure = HabitMeasure::check;
    switch (i % 6) {
      case 1:
        measure = HabitMeasure::atLeast;
        rule.dayTarget = 2000;
        break;
      case 2:
        measure = HabitMeasure::atMost;
        rule.dayTarget = 3000;
        break;
      case 3:
        rule.cadence = Cadence::weekly;
        rule.weeklyTarget = 3;
        break;
      case 4:
        rule.cadence = Cadence::weekdays;
        rule.weekdays = {1, 3, 5};
        break;
      case 5:
        rule.cadence = Cadence::monthly;
        break;
      default:
        break;
    }
    ScheduleRule later = rule;
    later.effectiveFrom = LocalDate::fromDayNumber(first + 200);
    h.plans.emplace_back(Uuid::generate(), start, std::vector<ScheduleRule>{rule, later},
                         std::vector<DayRange>{DayRange(LocalDate::fromDayNumber(first + 100),
                                                        LocalDate::fromDayNumber(first + 110))},
                         std::nullopt, measure);
  }
  h.marks.reserve(static_cast<std::size_t>((todayNumber - first + 1) * habits));
  for (std::int64_t n = first; n <= todayNumber; ++n) {
    for (const HabitPlan& plan : h.plans) {
      const bool done = random() % 5 != 0;
      const bool counted = plan.measure() != HabitMeasure::check;
      h.marks.push_back({plan.id(), LocalDate::fromDayNumber(n), done,
                         counted ? static_cast<std::int64_t>(random() % 4000) : 0});
    }
  }
  return h;
}

// The sizes every history benchmark runs at: habits × years.
#define QUELTO_HISTORIES Args({30, 3})->Args({200, 10})->Args({1000, 10})

// Reports how many marks one run reads and the time per mark read.
inline void countMarks(benchmark::State& state, std::size_t marks) {
  state.counters["marks"] = static_cast<double>(marks);
  state.counters["ns_per_mark"] = benchmark::Counter(
      static_cast<double>(marks), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The stored habit of one of the history's plans: its start, rules, pauses
// and measure, with the given title, place in the list and creation time.
inline std::shared_ptr<Habit> storedHabit(const HabitPlan& plan, std::string title, std::int64_t sortOrder,
                                          Instant createdAt) {
  HabitFields fields;
  fields.id = plan.id();
  fields.title = std::move(title);
  fields.startKey = plan.startDate().dayKey();
  fields.sortOrder = sortOrder;
  fields.measureRaw = std::string(rawValue(plan.measure()));
  fields.createdAt = createdAt;
  auto habit = std::make_shared<Habit>(fields);
  habit->setRules(plan.rules());
  habit->setPauses(plan.pauses());
  return habit;
}

}  // namespace quelto::bench

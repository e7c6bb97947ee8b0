#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "catalogs/demo_store.h"
#include "domain/day_range.h"
#include "domain/habit_measure.h"
#include "domain/instant.h"
#include "domain/local_date.h"

namespace quelto {

class Habit;
class ModelContext;

// What one seeding run shares between the habit and the goal halves of the
// demo data set: the days it is laid out on and the one random sequence,
// drawn in a fixed order across both halves.
struct DemoSeed {
  DemoSeed(ModelContext& context, LocalDate today, Instant now);

  ModelContext& context;
  LocalDate today;
  std::int64_t todayKey;
  std::int64_t todayN;
  // The first day of the month eleven months before today's.
  LocalDate start;
  std::int64_t startKey;
  std::int64_t startN;
  // 12 × year + month − 1 of start.
  std::int64_t monthIndex;
  // Days from start to today, at least 1.
  double span;
  // Two weeks of holiday: 8 to 21 days after start + 5 months.
  DayRange holiday;
  DemoRandom random;
  Instant now;
  // The ten habits by index, filled by the habit half.
  std::vector<std::shared_ptr<Habit>> habits;

  // How far day number `n` lies between start and today, clamped to 0 … 1.
  double progress(std::int64_t n) const;
  // Day `d` of month i of the data set (month 0 is start's), clamped to the month.
  LocalDate monthDay(std::int64_t i, std::int64_t d) const;
  static LocalDate plusDays(LocalDate day, std::int64_t days);
};

// Writes the measure of a demo habit and the day target of each of its rules.
void setDemoMeasure(Habit& habit, HabitMeasure measure, std::int64_t target, std::string_view unit, bool timed);

// Inserts the sample mark of `habit` on `day` for the given outcome, or nothing.
void addSampleCompletion(DemoSeed& seed, const Habit& habit, LocalDate day, bool done, bool missed);

// The habits, their marks and the day notes.
void seedDemoHabits(DemoSeed& seed);
// The goals, steps, logs, plan actions and the habits' goal links.
void seedDemoGoals(DemoSeed& seed);

}  // namespace quelto

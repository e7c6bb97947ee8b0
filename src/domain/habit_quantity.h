#pragma once

#include <cstdint>
#include <string>

#include "domain/habit_measure.h"
#include "domain/tracker_spec.h"

namespace quelto {

// A habit's amount settings for one day: its norm or limit, unit and step.
// Amounts, targets and steps are thousandths of the unit.
struct HabitQuantity {
  HabitMeasure measure = HabitMeasure::check;
  std::int64_t target = 0;  // the norm (atLeast) or limit (atMost); 0 for check
  std::string unit;         // may be empty
  std::int64_t step = 0;    // 0 or less: `defaultStep` chooses
  bool timed = false;       // the amount is minutes fed by a timer

  // The increment for stepping an amount: `step` when above 0; otherwise 5000
  // for a timed habit; a target below one unit is its own step; up to 20000
  // one unit; beyond, a tenth of the target brought down to 1, 2 or 5 times
  // a power of ten (30000 gives 2000, 150000 gives 10000).
  static std::int64_t defaultStep(std::int64_t target, std::int64_t step, bool timed);

  // The day's progress from 0 to 1: amount ÷ target, clamped. A check (or a
  // limit of 0 or less) is 1 for any amount above 0; a norm below 2
  // thousandths counts as 1 thousandth. For a limit it is the share used.
  static double fraction(std::int64_t amount, HabitMeasure measure, std::int64_t target);

  // The daily amount as a plan action: number style with a unit (counter
  // without), summed per day, at least (at most for a limit) the target.
  TrackerSpec trackerSpec() const;

  // The day's norm or limit: "5 км в день", "не больше 3 раз в день",
  // "Без срывов" for a limit below one; empty for a check.
  std::string targetText() const;

  // An amount as a person reads it: for a timed habit whole minutes ("29"),
  // or minutes and seconds, to the nearest second, when the amount holds a
  // part of a minute ("29:31", "0:05"), the same on every screen and reply;
  // otherwise the number to the thousandth ("2,5").
  std::string amountText(std::int64_t amount) const;

  // `amount` (as `amountText` writes it) out of the target ("1,5 из 5 км",
  // "29:31 из 30 мин").
  std::string progressText(std::int64_t amount) const;

  // The day's status: the progress (with " — предел превышен" above a
  // limit); for a habit to quit entirely "Чистый день" or "Срывов: 2";
  // empty for a check.
  std::string limitStatusText(std::int64_t amount) const;

  friend bool operator==(const HabitQuantity&, const HabitQuantity&) = default;
};

}  // namespace quelto

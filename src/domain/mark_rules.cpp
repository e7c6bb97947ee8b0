/*
 * Turns a requested state or a recorded amount into the completion a habit day keeps, and converts
 * states to and from their text form. `completionValues` settles what the state alone decides and
 * passes amounts to `completionForAmount`, which derives the done flag from the plan's target for
 * that day.
 */
#include "domain/mark_rules.h"

#include <algorithm>

#include "domain/habit_plan.h"

namespace quelto {

std::string_view rawValue(MarkState state) {
  switch (state) {
    case MarkState::done:
      return "done";
    case MarkState::notDone:
      return "notDone";
    case MarkState::cleared:
      return "cleared";
  }
  return "cleared";
}

std::optional<MarkState> markStateFromRawValue(std::string_view text) {
  // Matching through `rawValue` keeps both directions in step; a new state must also join this
  // list to be readable.
  for (const MarkState state : {MarkState::done, MarkState::notDone, MarkState::cleared}) {
    if (rawValue(state) == text) return state;
  }
  return std::nullopt;
}

std::string markClockKey(const Uuid& habitID, LocalDate day) {
  return habitID.toString() + "|" + std::to_string(day.dayKey());
}

std::optional<CompletionValues> completionForAmount(const HabitPlan& plan, std::int64_t amount, LocalDate day) {
  if (plan.measure() == HabitMeasure::check || amount <= 0) return std::nullopt;
  // The plan's day target is the norm (at least 1) for atLeast and the limit
  // (at least 0) for atMost.
  const std::int64_t target = plan.dayTarget(day);
  // The target itself counts as done for both measures: with 2000, an amount of 2000 is done
  // either way, while 2001 breaks only a limit.
  const bool done = plan.measure() == HabitMeasure::atLeast ? amount >= target : amount <= target;
  return CompletionValues{done, amount};
}

std::optional<CompletionValues> completionValues(MarkState state, std::optional<std::int64_t> amount, LocalDate day,
                                                 const HabitPlan& plan) {
  if (state == MarkState::cleared) return std::nullopt;
  // Runs after the cleared check, so clearing wins over an amount; here 3000 against a limit of
  // 2000 gives not done even when `state` is done.
  if (amount && *amount > 0 && plan.measure() != HabitMeasure::check) return completionForAmount(plan, *amount, day);
  switch (plan.measure()) {
    case HabitMeasure::check:
      return CompletionValues{state == MarkState::done, 0};
    case HabitMeasure::atLeast:
      if (state == MarkState::notDone) return CompletionValues{false, 0};
      return completionForAmount(plan, plan.dayTarget(day), day);
    case HabitMeasure::atMost:
      if (state == MarkState::done) return std::nullopt;
      // One unit over the limit; the cap keeps the sum far from overflow.
      return completionForAmount(plan, std::min(plan.dayTarget(day), kHabitAmountCap) + 1000, day);
  }
  return std::nullopt;
}

}  // namespace quelto

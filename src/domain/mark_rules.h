#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "domain/local_date.h"
#include "domain/uuid.h"

namespace quelto {

class HabitPlan;

// The state a habit-day change asks for.
enum class MarkState {
  done,     // the day is done
  notDone,  // the day is not done (for a limit habit: a relapse)
  cleared,  // the day keeps no mark
};

// "done", "notDone", "cleared".
std::string_view rawValue(MarkState state);
// The state whose raw value is exactly `text`; none otherwise.
std::optional<MarkState> markStateFromRawValue(std::string_view text);

// The largest amount, in thousandths, a habit day ever stores.
inline constexpr std::int64_t kHabitAmountCap = 1'000'000'000'000;

// What a habit day keeps: one completion with a done flag and an amount in
// thousandths.
struct CompletionValues {
  bool isDone = false;
  std::int64_t amount = 0;

  friend bool operator==(const CompletionValues&, const CompletionValues&) = default;
};

// The stamp key of a habit's marks on one day: the identifier in upper-case
// text, "|" and the day key in decimal ("…-ABCDEF|20250310").
std::string markClockKey(const Uuid& habitID, LocalDate day);

// The completion for a recorded amount on `day`: none for a check habit or
// an amount of 0 or less; for atLeast done when the amount reaches the day's
// norm, for atMost done when it stays within the day's limit. The amount is
// kept as given.
std::optional<CompletionValues> completionForAmount(const HabitPlan& plan, std::int64_t amount, LocalDate day);

// The completion a day is to keep when `state` is asked for, or none when
// it keeps none. An amount above 0 decides by itself for an amount habit
// (the state is not consulted); otherwise by measure:
//
//   measure | done            | notDone                          | cleared
//   check   | done, 0         | not done, 0                      | none
//   atLeast | done, day norm  | not done, 0                      | none
//   atMost  | none            | not done, min(limit, cap) + 1000 | none
std::optional<CompletionValues> completionValues(MarkState state, std::optional<std::int64_t> amount, LocalDate day,
                                                 const HabitPlan& plan);

}  // namespace quelto

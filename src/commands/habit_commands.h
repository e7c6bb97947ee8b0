#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_run.h"
#include "domain/instant.h"
#include "domain/local_date.h"
#include "domain/uuid.h"

namespace quelto {

class DataServices;
class HabitPlan;
class HabitTimerCenter;
class StatsEngine;
class ModelContext;

// The most the log command takes at once, in the habit's unit.
inline constexpr double kMaxLoggedAmount = 100000;

// Marks `day` done: a tick habit gets its tick (a refusal becomes a tick),
// a habit with a norm has its amount set to the norm (not added to). Limit
// habits, health-fed habits, days already done and weekly or monthly
// obligations already met are refused with their replies.
CommandOutcome markHabitFromIntent(const Uuid& id, ModelContext& context, LocalDate day, std::int64_t firstWeekday,
                                   DataServices& services);

// Adds `amount` (in the habit's unit) to the day's amount. Refused for tick
// and health-fed habits and for amounts that are not above 0, above
// kMaxLoggedAmount or below half a thousandth.
CommandOutcome logAmountFromIntent(const Uuid& id, ModelContext& context, LocalDate day, double amount,
                                   DataServices& services);

// A decimal amount as a person types it: "," or "." before the fraction
// ("2,5", "-3", "100000.5"), thousands grouped as the interface language
// groups them ("1 000" or "12 000,5" in Russian, a typed space standing
// for its no-break space; "1,000" in English), in the digits of any script
// ("٢٫٥", "１２"); none for anything else.
std::optional<double> parseCommandAmount(std::string_view text);

// One way to read the words given to the log command: a habit name and
// the amount after it, or the name alone.
struct HabitAndAmount {
  std::string habit;
  std::optional<std::string> amount;

  friend bool operator==(const HabitAndAmount&, const HabitAndAmount&) = default;
};
// The readings of `typed`, best first: the longest trailing number
// `parseCommandAmount` takes, then shorter ones, then the whole text as
// the name. "вода 1 000" gives "вода" with "1 000", "вода 1" with "000",
// and "вода 1 000" alone.
std::vector<HabitAndAmount> habitAndAmountReadings(std::string_view typed);

// How today goes: done out of planned, the open titles and the weekly or
// monthly habits that still owe something. Sees the last 40 days' marks.
std::string dayStatusReply(const ModelContext& context, LocalDate today, std::int64_t firstWeekday);

// Whether a weekly or monthly plan still owes its obligation in the week or
// month holding `day`.
bool isPeriodTaskOpen(const HabitPlan& plan, const StatsEngine& engine, LocalDate day);

// Starts or resumes the habit's timer. A paused timer of an earlier day is
// first recorded onto its own day, which counts as a change.
CommandOutcome startTimerFromIntent(const Uuid& id, ModelContext& context, LocalDate today, Instant now,
                                    HabitTimerCenter& timers);
// Stops the habit's timer and adds its time (at most 24 hours) to its day.
// Any habit with a timer can be stopped except an archived one.
CommandOutcome stopTimerFromIntent(const Uuid& id, ModelContext& context, LocalDate today, Instant now,
                                   HabitTimerCenter& timers);

}  // namespace quelto

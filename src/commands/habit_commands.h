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

// Whether `word` is written as a number is, or as a piece of one: digits
// of any script with only the marks and signs of numbers between or before
// them ("1", "000.5", "2,5,5", "-3", "١٢"). Such a word at the end of the
// log command's words belongs to the amount unless the habit's title has it.
bool isNumberWord(std::string_view word);

// One way to read the words given to the log command: a habit name and
// the amount after it, or the name alone.
struct HabitAndAmount {
  std::string habit;
  std::optional<std::string> amount;

  friend bool operator==(const HabitAndAmount&, const HabitAndAmount&) = default;
};
// The readings of `typed`, best first: the longest trailing words that
// `readTypedAmount` reads as a number (a value, or one too large), then
// shorter ones, then the whole text as the name. "вода 1 000" gives "вода"
// with "1 000", "вода 1" with "000", and "вода 1 000" alone.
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

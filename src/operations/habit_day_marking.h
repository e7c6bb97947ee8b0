#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "domain/local_date.h"
#include "domain/uuid.h"
#include "domain/mark_rules.h"

namespace quelto {

class Completion;
class DataServices;
class DayRange;
class Habit;
class ModelContext;

// The writes of a habit's marks on one calendar day. Each replaces every
// `Completion` row of that habit and day by at most one new row, stamps the
// day's mark key, saves through the save path and, after a good save, tells
// the mascot. Nothing is written for a day after `today` nor by hand for a
// health-fed habit. A refused call changes, stamps, saves and posts nothing.
// A failed save has been rolled back and reported by the save path.
// Main thread only.

// The habit's rows with a day key inside `range` (both ends included), in
// no defined order; sees unsaved rows.
std::vector<std::shared_ptr<Completion>> fetchCompletions(const Uuid& habitID, const DayRange& range,
                                                          const ModelContext& context);

// Moves `day` to its next state: check empty → done → empty; atLeast empty
// or partial → done with the norm → empty; atMost empty → relapse (one unit
// over the limit) → empty, a kept day with an amount → relapse. A new mark
// needs an active day (and, for atMost, a scheduled one); removing one does
// not.
void toggleHabitDay(const Habit& habit, LocalDate day, LocalDate today, ModelContext& context,
                    DataServices& services);

// Records a failed day (check, atLeast: not done with amount 0) or a relapse
// (atMost: one unit over the limit). Refused unless the day is active and
// scheduled by the rule in force (so never for weekly or monthly habits);
// an atMost day that already holds a relapse is left alone.
void markHabitDayFailed(const Habit& habit, LocalDate day, LocalDate today, ModelContext& context,
                        DataServices& services);

// The largest amount among the day's rows; 0 without rows.
std::int64_t fetchDayAmount(const Habit& habit, LocalDate day, const ModelContext& context);

// Stores `amount` (thousandths, cut to kHabitAmountCap) for the day with the
// done flag it earns; an amount of 0 or less clears the day. `source` is ""
// for the user's entries ("health" for health data; only those may write a
// health-fed habit). Returns false when refused (future day, check habit,
// health-fed habit without a source, a mark on an inactive day) or when the
// save failed; true when saved or when nothing had to change (then nothing
// is saved). The mascot is told only of the user's entries.
bool setHabitAmount(const Habit& habit, std::int64_t amount, LocalDate day, LocalDate today, std::string_view source,
                    ModelContext& context, DataServices& services);

// The amount a step adds to: the largest among the day's rows, or for an
// atLeast day done without an amount its norm; 0 otherwise.
std::int64_t fetchAmountToAddTo(const Habit& habit, LocalDate day, const ModelContext& context);

// Adds `step` (negative to take away) to the day's amount; a done atLeast day
// without an amount counts as holding its norm. The result is kept within
// 0…kHabitAmountCap, and 0 clears the day. Returns setHabitAmount's result.
bool addHabitAmount(const Habit& habit, std::int64_t step, LocalDate day, LocalDate today, ModelContext& context,
                    DataServices& services);

// For the marking operations: deletes `rows` and, with `values`, inserts one
// new row of the habit on `day` created now, with that done flag, amount
// and `source`.
void replaceDayRows(const Uuid& habitID, LocalDate day, const std::vector<std::shared_ptr<Completion>>& rows,
                    const std::optional<CompletionValues>& values, std::string_view source, ModelContext& context,
                    DataServices& services);

// Saves through the save path and, after a good save, tells the mascot.
// Returns whether the save succeeded.
bool saveAndReport(ModelContext& context, DataServices& services);

}  // namespace quelto

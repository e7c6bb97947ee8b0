#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "domain/local_date.h"
#include "domain/schedule_rule.h"

namespace quelto {

class DataServices;
class Habit;
class HabitTimerCenter;
class ModelContext;

// Changes of a habit as a whole: its place in the list, its schedule from a
// day on, the done flags of its amounts after a norm change, archiving,
// restoring, deleting and reordering. Main thread only. A failed save has
// been rolled back and reported by the save path; then reminders and timers
// are left as they were.

// The sort order for a new habit: one above the largest; 0 without habits.
std::int64_t nextHabitSortOrder(const ModelContext& context);

// The rules rebuilt to begin exactly on `start`: the rule in force on that
// day (else the first later one) takes effect on `start`, followed by the
// later rules; earlier rules are dropped. Empty for no rules.
//   A from 2024-01-01, B from 2024-03-01, start 2024-02-10
//     → A from 2024-02-10, B from 2024-03-01
std::vector<ScheduleRule> mergeScheduleRules(std::vector<ScheduleRule> rules, LocalDate start);

// Puts `rule` in force from its `effectiveFrom` on: rules from that day on
// are replaced, earlier ones stay (so earlier days keep their schedule), and
// the list is rebuilt to begin on the habit's start day (1970-01-01 for a
// start key that is no day). Does not save. Returns false, changing
// nothing, when the habit refuses the rules (a day outside 1900–9999).
bool applyScheduleRule(const ScheduleRule& rule, Habit& habit);

// Brings the done flag of each of the habit's amount rows from `day` on in
// line with the rule in force on the row's day (rows without an amount and
// rows of a day key that is no day stay). Nothing for a check habit; does
// not stamp or save.
void recheckAmountMarks(const Habit& habit, LocalDate day, ModelContext& context);

// Archives the habit from `day` (callers pass today), or from the next day
// when `day` already counts (a limit habit's active day scheduled by its
// rule; another habit's day with a done mark). A timer of the habit is
// recorded onto its day first, so its minutes can make the day count.
// Saves; after a good save withdraws the habit's reminders and discards its
// timer. Earlier days keep their marks and states.
void archiveHabit(Habit& habit, LocalDate day, ModelContext& context, DataServices& services,
                  HabitTimerCenter& timers);

// Restores an archived habit: the archived days before `today` become a
// pause (they count neither as kept nor missed), the archive day goes.
// Saves and, after a good save, asks for a reminder refresh. A habit that
// is not archived (or whose archive key is no day) is left alone, unsaved.
void unarchiveHabit(Habit& habit, LocalDate today, ModelContext& context, DataServices& services);

// Deletes the habit with all its marks and the change stamps of its days
// (other stamps stay). Saves; after a good save withdraws its reminders and
// discards its timer unrecorded. When deleting the marks fails nothing else
// is touched: the context is rolled back and the failure reported.
void deleteHabit(const std::shared_ptr<Habit>& habit, ModelContext& context, DataServices& services,
                 HabitTimerCenter& timers);

// Moves the habits at `sourceOffsets` (in the shown order `habits`) before
// `destinationOffset` (an offset into the unmoved list, as list moves of the
// interface give it) and hands the habits' sort-order values, ascending, to
// the new order; duplicate values are first replaced by consecutive ones
// from the smallest. Offsets outside the list are ignored. Saves.
void reorderHabits(const std::vector<std::shared_ptr<Habit>>& habits, const std::vector<std::size_t>& sourceOffsets,
                   std::size_t destinationOffset, ModelContext& context, DataServices& services);

}  // namespace quelto

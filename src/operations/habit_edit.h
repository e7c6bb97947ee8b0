#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "domain/cadence.h"
#include "domain/habit_measure.h"
#include "domain/health_metric.h"
#include "domain/local_date.h"
#include "domain/uuid.h"
#include "operations/habit_reminder_draft.h"

namespace quelto {

class DataServices;
class Habit;
class ModelContext;
struct ScheduleRule;

// How the habit editor offers the kinds of a habit. Count and time are both
// stored as "atLeast" (time with the timer flag), limit as "atMost".
enum class HabitKindChoice { check, count, time, limit };

inline constexpr HabitKindChoice kAllHabitKindChoices[] = {HabitKindChoice::check, HabitKindChoice::count,
                                                           HabitKindChoice::time, HabitKindChoice::limit};

// The case name ("check", "count", "time", "limit").
std::string_view rawValue(HabitKindChoice kind);
std::optional<HabitKindChoice> habitKindChoiceFromRawValue(std::string_view raw);
// "Галочка", "Количество", "На время", "Не больше (отказ)" in the interface language.
std::string title(HabitKindChoice kind);
// The label of the norm row; empty for check.
std::string normLabel(HabitKindChoice kind);
HabitMeasure measureOf(HabitKindChoice kind);
// The kind of a stored habit: "atLeast" is time when timed, else count;
// "atMost" is limit; anything else check.
HabitKindChoice kindOfHabit(const Habit& habit);
// The health kind a habit of this kind can be fed by; none for check.
std::optional<HealthHabitKind> healthKind(HabitKindChoice kind);

// Everything the habit editor saves, already read from what was typed.
struct HabitEdit {
  std::string title;
  std::string details;
  std::string category;
  std::string colorName = "gold";
  std::string icon = "checkmark";
  LocalDate startDay;
  // The first day of a changed schedule or norm.
  LocalDate effectiveDay;
  Cadence cadence = Cadence::daily;
  std::set<std::int64_t> weekdays = {1, 3, 5};
  std::int64_t weeklyTarget = 1;
  HabitKindChoice kind = HabitKindChoice::check;
  // The norm in thousandths; none when the text is no number.
  std::optional<std::int64_t> target;
  std::string unit;
  // The "+" step in thousandths, 0 automatic; none when the text is no number.
  std::optional<std::int64_t> step;
  HabitReminderDraft reminder;
  std::string healthMetric;
  std::optional<Uuid> goalID;
};

// Whether the kind and norm differ from the stored habit's, given its
// latest rule. Same measure: for amounts, whether the current day target
// differs from the norm (none counting as −1). Other measure: unless the
// rule's day target and the new norm are both none or equal.
bool normChanged(const HabitEdit& edit, const Habit& habit, const ScheduleRule& latest);
// Whether saving `edit` over `habit` makes a new plan: weekly target,
// cadence, weekday set, then the norm. False for a new habit (null).
bool planChanged(const HabitEdit& edit, const Habit* habit);

enum class HabitSaveResult {
  saved,
  // The save failed: nothing was written, the failure was reported.
  failed,
  // A start or effective day outside 1900–9999: refused before any write.
  refusedDay,
};

struct HabitSaveOutcome {
  HabitSaveResult result = HabitSaveResult::failed;
  // The saved habit (the new one when created).
  std::shared_ptr<Habit> habit;
};

// Writes `edit` into `habit` (none: a new habit with the next sort order)
// and saves once through the save path. A changed plan takes effect from
// the later of the start and the effective day and re-checks the amount
// marks from there; an unchanged plan is re-based on the start day. After a
// good save drops the habit's timer unless it is a time habit, and asks for
// a reminder refresh. The caller checks that the values may be saved.
HabitSaveOutcome saveHabitEdit(const HabitEdit& edit, const std::shared_ptr<Habit>& habit, ModelContext& context,
                               DataServices& services);

}  // namespace quelto

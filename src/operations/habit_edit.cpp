/*
 * Turns the habit editor's input into a stored habit and maps the editor's kinds onto the stored
 * measure and timer flag. saveHabitEdit first asks planChanged how the edit differs from the
 * habit's latest rule, while the habit still holds its old values. The answer decides the day a
 * new rule starts and whether existing amount marks are judged again. Writing begins only once
 * both days are known to be storable, and all fields go into a single save. Timers and reminders
 * follow only when that save succeeded.
 */
#include "operations/habit_edit.h"

#include <algorithm>
#include <vector>

#include "domain/habit_plan.h"
#include "domain/localization.h"
#include "domain/schedule_rule.h"
#include "operations/data_services.h"
#include "operations/habit_lifecycle.h"
#include "operations/save_path.h"
#include "store/goal.h"
#include "store/habit.h"
#include "store/model_context.h"

namespace quelto {
namespace {

struct KindRow {
  std::string_view raw;
  std::string_view title;
  std::string_view normLabel;
};

// rowOf indexes this table by the enum's numeric value, so the rows must keep the order of the
// cases in HabitKindChoice, with one row for each case.
constexpr KindRow kKindRows[] = {
    {"check", "Галочка", ""},
    {"count", "Количество", "Норма в день"},
    {"time", "На время", "Минут в день"},
    {"limit", "Не больше (отказ)", "Не больше в день"},
};

const KindRow& rowOf(HabitKindChoice kind) { return kKindRows[static_cast<int>(kind)]; }

// An unknown stored value counts as check, which matches the fallback in kindOfHabit.
HabitMeasure storedMeasure(const Habit& habit) {
  return habitMeasureFromRawValue(habit.measureRaw()).value_or(HabitMeasure::check);
}

// Weekdays are copied only for the weekdays cadence, and a check rule carries no norm even if
// edit.target still holds a number. The weekly target is copied whatever the cadence.
ScheduleRule ruleFrom(const HabitEdit& edit, LocalDate from) {
  ScheduleRule rule;
  rule.cadence = edit.cadence;
  if (edit.cadence == Cadence::weekdays) rule.weekdays.assign(edit.weekdays.begin(), edit.weekdays.end());
  rule.effectiveFrom = from;
  rule.weeklyTarget = edit.weeklyTarget;
  if (edit.kind != HabitKindChoice::check) rule.dayTarget = edit.target;
  return rule;
}

}  // namespace

std::string_view rawValue(HabitKindChoice kind) { return rowOf(kind).raw; }

std::optional<HabitKindChoice> habitKindChoiceFromRawValue(std::string_view raw) {
  for (const HabitKindChoice kind : kAllHabitKindChoices) {
    if (rawValue(kind) == raw) return kind;
  }
  return std::nullopt;
}

std::string title(HabitKindChoice kind) { return localized(rowOf(kind).title); }

std::string normLabel(HabitKindChoice kind) {
  return rowOf(kind).normLabel.empty() ? std::string() : localized(rowOf(kind).normLabel);
}

HabitMeasure measureOf(HabitKindChoice kind) {
  switch (kind) {
    case HabitKindChoice::check: return HabitMeasure::check;
    case HabitKindChoice::count:
    case HabitKindChoice::time: return HabitMeasure::atLeast;
    case HabitKindChoice::limit: return HabitMeasure::atMost;
  }
  return HabitMeasure::check;
}

HabitKindChoice kindOfHabit(const Habit& habit) {
  if (habit.measureRaw() == "atLeast") return habit.timed() ? HabitKindChoice::time : HabitKindChoice::count;
  if (habit.measureRaw() == "atMost") return HabitKindChoice::limit;
  return HabitKindChoice::check;
}

std::optional<HealthHabitKind> healthKind(HabitKindChoice kind) {
  switch (kind) {
    case HabitKindChoice::check: return std::nullopt;
    case HabitKindChoice::count: return HealthHabitKind::count;
    case HabitKindChoice::time: return HealthHabitKind::time;
    case HabitKindChoice::limit: return HealthHabitKind::limit;
  }
  return std::nullopt;
}

// The measure is compared, not the kind: going from count to time stays atLeast, so with an equal
// norm this returns false and the rules are not replaced.
bool normChanged(const HabitEdit& edit, const Habit& habit, const ScheduleRule& latest) {
  const HabitMeasure newMeasure = measureOf(edit.kind);
  if (storedMeasure(habit) == newMeasure) {
    if (edit.kind == HabitKindChoice::check) return false;
    return habit.plan().currentDayTarget() != edit.target.value_or(-1);
  }
  // The measure differs here, so the rule's own target is compared. From count with 5000 to check,
  // 5000 against none is a change; from count to limit with 5000 on both sides it is not.
  const std::optional<std::int64_t> newNorm = edit.kind == HabitKindChoice::check ? std::nullopt : edit.target;
  return latest.dayTarget != newNorm;
}

bool planChanged(const HabitEdit& edit, const Habit* habit) {
  if (habit == nullptr) return false;
  const ScheduleRule latest = habit->latestRule();
  if (edit.cadence == Cadence::weekly) {
    // A latest rule that is not weekly, or has no positive target, reads as 1, and larger targets
    // are capped at 7, so a stored 9 equals an edited 7. Daily to weekly with target 1 passes this
    // test and is caught by the cadence comparison below.
    std::int64_t stored = 1;
    if (latest.cadence == Cadence::weekly && latest.weeklyTarget && *latest.weeklyTarget > 0) {
      stored = std::min<std::int64_t>(*latest.weeklyTarget, 7);
    }
    if (stored != edit.weeklyTarget) return true;
  }
  if (latest.cadence != edit.cadence) return true;
  // Comparing as sets makes the order and repetition of stored weekdays irrelevant.
  if (edit.cadence == Cadence::weekdays &&
      std::set<std::int64_t>(latest.weekdays.begin(), latest.weekdays.end()) != edit.weekdays) {
    return true;
  }
  return normChanged(edit, *habit, latest);
}

HabitSaveOutcome saveHabitEdit(const HabitEdit& edit, const std::shared_ptr<Habit>& existing, ModelContext& context,
                               DataServices& services) {
  // Must run before any setter below, because it reads the habit's stored measure and rules. For a
  // new habit it is false, so the rule starts on the start day.
  const bool changedPlan = planChanged(edit, existing.get());
  const LocalDate ruleStart = changedPlan ? std::max(edit.startDay, edit.effectiveDay) : edit.startDay;
  // A day the store cannot keep would leave the habit's schedule unreadable.
  if (!Habit::isStorableDay(edit.startDay) || !Habit::isStorableDay(ruleStart)) {
    return {HabitSaveResult::refusedDay, existing};
  }

  std::shared_ptr<Habit> habit = existing;
  std::optional<LocalDate> recheckFrom;
  if (habit) {
    // Kept now because setMeasureRaw overwrites it further down.
    const HabitMeasure before = storedMeasure(*habit);
    // Has to precede applyScheduleRule, which reads the start key back to decide where the rule
    // list begins.
    habit->setStartKey(edit.startDay.dayKey());
    if (changedPlan) {
      applyScheduleRule(ruleFrom(edit, ruleStart), *habit);
    } else {
      habit->setRules(mergeScheduleRules(habit->rules(), edit.startDay));
    }
    // The measure is tested separately because it can change without a new plan: count to limit
    // with the same norm leaves changedPlan false, yet the done flags have to be judged the other
    // way round.
    if (changedPlan || measureOf(edit.kind) != before) recheckFrom = ruleStart;
  } else {
    habit = std::make_shared<Habit>(Uuid::generate(), Goal::trimmed(edit.title), edit.startDay,
                                    ruleFrom(edit, edit.startDay), nextHabitSortOrder(context), services.now());
    context.insert(habit);
  }

  // A time habit is left out on purpose: its unit is stored empty and its step as 0, as for check.
  const bool amounts = edit.kind == HabitKindChoice::count || edit.kind == HabitKindChoice::limit;
  habit->setMeasureRaw(std::string(rawValue(measureOf(edit.kind))));
  habit->setTimed(edit.kind == HabitKindChoice::time);
  habit->setUnit(amounts ? Goal::trimmed(edit.unit) : std::string());
  habit->setStepMilli(amounts ? edit.step.value_or(0) : 0);
  // Runs after the rules and the measure are set, since the rows are judged by the plan the habit
  // has at this moment.
  if (recheckFrom) recheckAmountMarks(*habit, *recheckFrom, context);
  habit->setTitle(Goal::trimmed(edit.title));
  habit->setDetails(Goal::trimmed(edit.details));
  habit->setCategory(Goal::trimmed(edit.category));
  habit->setColorName(edit.colorName);
  habit->setIconName(edit.icon);
  edit.reminder.apply(*habit);
  habit->setHealthMetricRaw(edit.kind == HabitKindChoice::check ? std::string() : edit.healthMetric);
  habit->setGoalID(edit.goalID);

  // On failure the caller gets back what it passed in, so a habit that was being created comes
  // back as null, not as the rolled-back object.
  if (!services.savePath().saveOrRollback(context)) return {HabitSaveResult::failed, existing};
  if (edit.kind != HabitKindChoice::time) services.habitTimers().dropTimers({habit->id()});
  services.requestReminderRefresh();
  return {HabitSaveResult::saved, habit};
}

}  // namespace quelto

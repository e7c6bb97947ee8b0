/*
 * Builds the habit lists the widgets show for today and the next six days, and holds the widgets'
 * orders and the achieved test for goals. The habits are sorted once and their plans taken once;
 * each day then gets an engine whose today is that day. Within a day a habit is either due,
 * counted by the day's week or month, or left out. Change stamps are gathered separately and go
 * only into today's list.
 */
#include "exchange/widget_day_lists.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "domain/goal_status.h"
#include "domain/habit_measure.h"
#include "domain/obligation.h"
#include "domain/period.h"
#include "domain/schedule_rule.h"
#include "domain/stats_engine.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/habit.h"
#include "store/mark_clock.h"
#include "store/model_context.h"

namespace quelto {

namespace {

bool isDueOn(const HabitPlan& plan, LocalDate day) {
  if (!plan.isActive(day)) return false;
  const ScheduleRule* rule = plan.rule(day);
  // A day for which the plan has no rule is not due.
  return rule != nullptr && rule->isScheduled(day);
}

void fillQuantity(WidgetDayHabit& entry, const Habit& habit, LocalDate day, const StatsEngine& engine) {
  const std::optional<HabitMeasure> measure = habitMeasureFromRawValue(habit.measureRaw());
  // A measure text that is unknown, or a plain check, leaves the quantity fields as they were
  // initialised.
  if (!measure || *measure == HabitMeasure::check) return;
  const HabitQuantity quantity = habit.quantity(day);
  entry.measure = habit.measureRaw();
  entry.target = quantity.target;
  // An amount of zero or less is left out, so the entry's amount stays as initialised.
  if (const std::int64_t amount = engine.amount(habit.id(), day); amount >= 1) entry.amount = amount;
  if (!quantity.timed && !habit.unit().empty()) entry.measureUnit = habit.unit();
  entry.step = HabitQuantity::defaultStep(quantity.target, quantity.step, quantity.timed);
  entry.timed = quantity.timed;
  entry.automatic = habit.isHealthFed();
}

}  // namespace

WidgetDayList makeDayList(LocalDate day, const std::vector<std::shared_ptr<Habit>>& habits, const StatsEngine& engine,
                          const std::unordered_map<Uuid, MarkVersion>& stamps) {
  std::vector<WidgetDayHabit> dayEntries;
  std::vector<WidgetDayHabit> weekEntries;
  std::vector<WidgetDayHabit> monthEntries;
  for (const auto& habit : habits) {
    const HabitPlan plan = habit->plan();
    WidgetDayHabit entry{habit->id(), habit->title(), habit->iconName(), habit->colorName()};
    if (isDueOn(plan, day)) {
      const DayCellState state = engine.dayState(plan, day);
      // Any state other than done or skipped is shown as pending.
      entry.state = state == DayCellState::done      ? WidgetDayHabit::State::done
                    : state == DayCellState::skipped ? WidgetDayHabit::State::skipped
                                                     : WidgetDayHabit::State::pending;
    } else {
      std::optional<Obligation> owed;
      PeriodKind unit = PeriodKind::week;
      // The week is tried first and the search stops at the first obligation found, so a habit is
      // listed at most once per day, and unit names the period that matched.
      for (const PeriodKind kind : {PeriodKind::week, PeriodKind::month}) {
        owed = engine.obligation(plan, kind, periodKindRange(kind, day, engine.calendar()));
        unit = kind;
        if (owed) break;
      }
      if (!owed) continue;
      entry.unit = unit == PeriodKind::week ? "week" : "month";
      // A habit owed three times in its period shows done only when this very day is marked, so
      // further days can still be ticked. One owed once shows done as soon as the period's
      // obligation is done, even if this day has no mark.
      const bool done = owed->target > 1 ? engine.isDone(habit->id(), day) : owed->status == ObligationStatus::done;
      entry.state = done ? WidgetDayHabit::State::done : WidgetDayHabit::State::pending;
      WidgetDayHabit::Span span{owed->range.start().dayKey(), owed->range.end().dayKey(), owed->target, {}};
      for (const LocalDate each : owed->range.days()) {
        // Marks after the listed day are left out. Stopping here rather than skipping relies on
        // the days running in ascending order.
        if (each > day) break;
        if (plan.isActive(each) && engine.isDone(habit->id(), each)) span.marked.push_back(each.dayKey());
      }
      entry.span = std::move(span);
    }
    fillQuantity(entry, *habit, day, engine);
    if (const auto stamp = stamps.find(habit->id()); stamp != stamps.end()) entry.stamp = stamp->second;
    (entry.unit == "day" ? dayEntries : entry.unit == "week" ? weekEntries : monthEntries).push_back(std::move(entry));
  }

  WidgetDayList list{day.dayKey(), std::move(dayEntries), 0, 0};
  // Week entries go in before month entries; collecting the groups apart keeps the habits' given
  // order inside each one.
  list.habits.insert(list.habits.end(), weekEntries.begin(), weekEntries.end());
  list.habits.insert(list.habits.end(), monthEntries.begin(), monthEntries.end());
  // The counters come from the engine's own plans, not from the entries above, so habits owed by
  // week or month do not raise them.
  for (const HabitPlan& plan : engine.habits()) {
    if (!isDueOn(plan, day) || engine.today() < day) continue;
    // Done, a lapse, pending or missed: each counted plan is planned.
    ++list.planned;
    if (engine.isDoneByPlan(plan, day)) ++list.done;
  }
  return list;
}

std::vector<WidgetDayList> makeDayLists(const WidgetHabitActivity& activity) {
  std::vector<std::shared_ptr<Habit>> habits = activity.habits;
  // Sorts a copy of the list, leaving the activity untouched. The plans below are taken in the
  // same order.
  sortHabitsForWidgets(habits);
  std::vector<HabitPlan> plans;
  plans.reserve(habits.size());
  for (const auto& habit : habits) plans.push_back(habit->plan());

  const std::int64_t todayNumber = activity.today.dayNumber();
  std::vector<WidgetDayList> lists;
  lists.push_back(makeDayList(activity.today, habits, activity.engine.withInputs(plans, activity.calendar, activity.today),
                              activity.stamps));
  for (std::int64_t i = 1; i <= 6; ++i) {
    // Counting in day numbers carries the date over month and year ends without special cases.
    const LocalDate day = LocalDate::fromDayNumber(todayNumber + i);
    lists.push_back(makeDayList(day, habits, activity.engine.withInputs(plans, activity.calendar, day), {}));
  }
  return lists;
}

std::unordered_map<Uuid, MarkVersion> todayStamps(LocalDate day, const ModelContext& context) {
  // With the bar in the suffix, a longer number ending in the same digits does not match, and what
  // precedes the suffix is exactly the identifier text.
  const std::string suffix = "|" + std::to_string(day.dayKey());
  std::unordered_map<Uuid, MarkVersion> stamps;
  std::vector<std::shared_ptr<MarkClock>> rows;
  try {
    rows = context.fetch<MarkClock>([&](const MarkClock& row) { return row.key().ends_with(suffix); });
  } catch (const std::exception&) {
    // A failed fetch gives a list without stamps instead of stopping the caller.
    return {};
  }
  for (const auto& row : rows) {
    const std::string& key = row->key();
    // The filter guarantees that the key ends with the suffix, so this length cannot wrap. Other
    // marks whose keys end alike drop out when the rest is no UUID.
    const auto habitID = Uuid::parse(std::string_view(key).substr(0, key.size() - suffix.size()));
    if (!habitID) continue;
    MarkVersion version{row->updatedAt(), row->deviceID()};
    const auto [entry, added] = stamps.try_emplace(*habitID, version);
    // When two rows name one habit the newer version stays, whatever the row order: times 120 and
    // 100 leave 120. Moving is fine because try_emplace was given a copy.
    if (!added && entry->second < version) entry->second = std::move(version);
  }
  return stamps;
}

bool isGoalAchieved(const Goal& goal, std::optional<double> fraction) {
  const std::optional<GoalStatus> status = GoalStatus::fromRawValue(goal.statusRaw());
  if (status && *status == GoalStatus::achieved) return true;
  // The margin absorbs rounding in the fraction: 0.9999995 counts as achieved, 0.99 does not. A
  // goal with no fraction can only be achieved by its status.
  return fraction && *fraction >= 0.999999;
}

void sortGoalsForWidgets(std::vector<std::shared_ptr<Goal>>& goals) {
  std::stable_sort(goals.begin(), goals.end(), [](const auto& a, const auto& b) {
    // Goals without a pin take the largest number and so sort after the pinned ones: pins 2, none,
    // 1 come out as 1, 2, none. Two unpinned goals tie here and fall through to the sort order.
    constexpr std::int64_t kUnpinned = std::numeric_limits<std::int64_t>::max();
    const std::int64_t pinA = a->pinnedOrder().value_or(kUnpinned);
    const std::int64_t pinB = b->pinnedOrder().value_or(kUnpinned);
    if (pinA != pinB) return pinA < pinB;
    return a->sortOrder() < b->sortOrder();
  });
}

void sortHabitsForWidgets(std::vector<std::shared_ptr<Habit>>& habits) {
  std::stable_sort(habits.begin(), habits.end(), [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
}

void sortStepsForWidgets(std::vector<std::shared_ptr<GoalStep>>& steps) {
  std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) {
    // When the two differ, a goes first exactly if it is the required one, which keeps the
    // comparison a strict ordering.
    if (a->isRequired() != b->isRequired()) return a->isRequired();
    return a->sortOrder() < b->sortOrder();
  });
}

}  // namespace quelto

/*
 * Rebuilds a habit's dated rules and carries out archiving, restoring, deleting and reordering.
 * applyScheduleRule passes its list through mergeScheduleRules, so the stored rules begin on the
 * habit's start day, and recheckAmountMarks then judges existing rows by the resulting plan. These
 * steps leave saving to their caller. The operations on whole habits save themselves, and they
 * withdraw reminders or discard timers only after the save succeeded.
 */
#include "operations/habit_lifecycle.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <set>
#include <string>

#include "domain/day_range.h"
#include "domain/habit_plan.h"
#include "operations/data_services.h"
#include "operations/habit_day_marking.h"
#include "operations/habit_timer_center.h"
#include "domain/mark_rules.h"
#include "store/completion.h"
#include "store/habit.h"
#include "store/mark_clock.h"
#include "store/model_context.h"

namespace quelto {
namespace {

LocalDate nextDay(LocalDate day) { return LocalDate::fromDayNumber(day.dayNumber() + 1); }

// Whether `day` already counts for the habit, so archiving keeps it.
bool dayCounts(const Habit& habit, const HabitPlan& plan, LocalDate day, const ModelContext& context) {
  // A limit habit's day counts without any row, so its marks are not read. For the other measures
  // one done row is enough, and a row recorded as failed does not count.
  if (plan.measure() == HabitMeasure::atMost) return plan.isActive(day) && plan.isScheduledByRule(day);
  const auto rows = fetchCompletions(habit.id(), DayRange(day), context);
  return std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row->isDone(); });
}

}  // namespace

std::int64_t nextHabitSortOrder(const ModelContext& context) {
  const auto habits = context.fetchAll<Habit>();
  if (habits.empty()) return 0;
  // Seeded from a real habit instead of 0, so purely negative orders work: −5 and −3 give −2.
  std::int64_t largest = habits.front()->sortOrder();
  for (const auto& habit : habits) largest = std::max(largest, habit->sortOrder());
  // At the top of the range adding one would overflow, so the new habit shares the largest value;
  // reorderHabits replaces such duplicates.
  return largest == INT64_MAX ? largest : largest + 1;
}

std::vector<ScheduleRule> mergeScheduleRules(std::vector<ScheduleRule> rules, LocalDate start) {
  // The search below needs ascending dates. Stability keeps rules of the same day in their given
  // order, so the last of them wins as base.
  std::stable_sort(rules.begin(), rules.end(),
                   [](const ScheduleRule& a, const ScheduleRule& b) { return a.effectiveFrom < b.effectiveFrom; });
  const auto later = std::find_if(rules.begin(), rules.end(), [&](const ScheduleRule& r) { return r.effectiveFrom > start; });
  std::vector<ScheduleRule> after(later, rules.end());
  if (rules.empty()) return {};

  // The list is not empty here, so when no rule precedes `later`, `after` holds at least one rule
  // and front() is valid.
  ScheduleRule base = later != rules.begin() ? *std::prev(later) : after.front();
  // With no rule in force on the start day the first later rule becomes the base.
  if (!after.empty() && after.front() == base) after.erase(after.begin());
  // Changed only after the comparison above, which has to see the rule with its original date to
  // recognise it.
  base.effectiveFrom = start;

  std::vector<ScheduleRule> result{base};
  result.insert(result.end(), after.begin(), after.end());
  return result;
}

// With rules from January and March, a new rule from February keeps January's and drops March's.
bool applyScheduleRule(const ScheduleRule& rule, Habit& habit) {
  std::vector<ScheduleRule> kept;
  for (const ScheduleRule& old : habit.rules()) {
    if (old.effectiveFrom < rule.effectiveFrom) kept.push_back(old);
  }
  kept.push_back(rule);
  const LocalDate start = LocalDate::fromDayKey(habit.startKey()).value_or(LocalDate());
  return habit.setRules(mergeScheduleRules(std::move(kept), start));
}

void recheckAmountMarks(const Habit& habit, LocalDate day, ModelContext& context) {
  const HabitPlan plan = habit.plan();
  if (plan.measure() == HabitMeasure::check) return;
  const std::int64_t first = day.dayKey();
  const auto rows = context.fetch<Completion>(
      [&](const Completion& row) { return row.habitID() == habit.id() && row.dateKey() >= first; });
  for (const auto& row : rows) {
    // A failed day is stored with amount 0 and must stay failed whatever the new norm is.
    if (row->amountMilli() <= 0) continue;
    const auto rowDay = LocalDate::fromDayKey(row->dateKey());
    if (!rowDay) continue;
    const auto values = completionForAmount(plan, row->amountMilli(), *rowDay);
    // Only the flag is written, and only when it differs; the amount stays as entered. A row for
    // which the plan yields no values keeps its flag.
    if (values && values->isDone != row->isDone()) row->setIsDone(values->isDone);
  }
}

void archiveHabit(Habit& habit, LocalDate day, ModelContext& context, DataServices& services,
                  HabitTimerCenter& timers) {
  // The timer's minutes go to its day first: they may make the day count.
  if (timers.state(habit.id())) timers.record(habit, day, context, services.now());

  const HabitPlan plan = habit.plan();
  const LocalDate archiveDay = dayCounts(habit, plan, day, context) ? nextDay(day) : day;
  habit.setArchivedFromKey(archiveDay.dayKey());
  if (!services.savePath().saveOrRollback(context)) return;
  services.removeHabitReminders(habit.id());
  timers.discard(habit.id());
}

void unarchiveHabit(Habit& habit, LocalDate today, ModelContext& context, DataServices& services) {
  const auto archiveDay = habit.archivedFrom();
  if (!archiveDay) return;
  // Archived from the 10th and restored on the 15th gives a pause from the 10th to the 14th, so
  // today is active again. An archive day of today or later has no days to cover and adds no
  // pause.
  if (*archiveDay < today) {
    auto pauses = habit.pauses();
    pauses.emplace_back(*archiveDay, LocalDate::fromDayNumber(today.dayNumber() - 1));
    habit.setPauses(pauses);
  }
  habit.setArchivedFromKey(std::nullopt);
  if (services.savePath().saveOrRollback(context)) services.requestReminderRefresh();
}

void deleteHabit(const std::shared_ptr<Habit>& habit, ModelContext& context, DataServices& services,
                 HabitTimerCenter& timers) {
  // Copied because the id is still needed after the habit itself has been removed.
  const Uuid id = habit->id();
  try {
    for (const auto& row : context.fetch<Completion>([&](const Completion& row) { return row.habitID() == id; })) {
      context.remove(row);
    }
  } catch (const std::exception&) {
    services.savePath().failUnsavedChange(context);
    return;
  }
  // Stamps are found by their key text, which starts with the habit's id and this separator.
  const std::string prefix = id.toString() + "|";
  for (const auto& stamp : context.fetchAll<MarkClock>()) {
    if (stamp->key().starts_with(prefix)) context.remove(stamp);
  }
  context.remove(habit);
  if (!services.savePath().saveOrRollback(context)) return;
  services.removeHabitReminders(id);
  timers.discard(id);
}

void reorderHabits(const std::vector<std::shared_ptr<Habit>>& habits, const std::vector<std::size_t>& sourceOffsets,
                   std::size_t destinationOffset, ModelContext& context, DataServices& services) {
  const std::set<std::size_t> sources(sourceOffsets.begin(), sourceOffsets.end());
  std::vector<std::shared_ptr<Habit>> moved;
  std::vector<std::shared_ptr<Habit>> rest;
  // The destination counts positions in the unmoved list, so only staying habits before it are
  // counted. Moving A in A B C D to offset 3 counts B and C, giving 2 and the order B C A D.
  std::size_t insertAt = 0;
  for (std::size_t i = 0; i < habits.size(); ++i) {
    if (sources.contains(i)) {
      moved.push_back(habits[i]);
    } else {
      rest.push_back(habits[i]);
      if (i < destinationOffset) ++insertAt;
    }
  }
  rest.insert(rest.begin() + static_cast<std::ptrdiff_t>(insertAt), moved.begin(), moved.end());

  std::vector<std::int64_t> orders;
  for (const auto& habit : habits) orders.push_back(habit->sortOrder());
  std::sort(orders.begin(), orders.end());
  // Duplicates are adjacent after sorting. Without distinct values the new order could not be
  // expressed: 2, 2, 7 becomes 2, 3, 4. An empty list does not enter this branch, so orders[0]
  // exists.
  if (std::adjacent_find(orders.begin(), orders.end()) != orders.end()) {
    // Consecutive orders from the lowest, moved down as far as needed to stay
    // within the integer range (habits stored at its top).
    const auto count = static_cast<std::int64_t>(orders.size());
    const std::int64_t first = std::min(orders[0], std::numeric_limits<std::int64_t>::max() - (count - 1));
    for (std::size_t i = 0; i < orders.size(); ++i) orders[i] = first + static_cast<std::int64_t>(i);
  }
  // Each habit went into either `moved` or `rest`, so after the insertion both lists have the same
  // length.
  for (std::size_t i = 0; i < rest.size(); ++i) rest[i]->setSortOrder(orders[i]);
  services.savePath().saveOrRollback(context);
}

}  // namespace quelto

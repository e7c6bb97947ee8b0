/*
 * Frames the running of a command and answers the questions an operation asks about a habit.
 * runCommand drains the widget queue before the operation starts, so the operation reads a store
 * that already holds those changes, and it requests after-change work only once the operation has
 * answered. The lookups read through the context they are given; resolveIntentHabit returns its
 * refusals as finished replies, while the two checks turn a failed fetch into an answer worked out
 * without rows.
 */
#include "commands/command_run.h"

#include <algorithm>
#include <exception>

#include "commands/command_store.h"
#include "commands/habit_entity.h"
#include "commands/habit_replies.h"
#include "domain/completion_mark.h"
#include "domain/day_range.h"
#include "domain/period.h"
#include "domain/period_calendar.h"
#include "domain/stats_engine.h"
#include "operations/data_services.h"
#include "operations/habit_day_marking.h"
#include "store/completion.h"
#include "store/habit.h"
#include "store/model_context.h"

namespace quelto {

HabitResolution resolveIntentHabit(const Uuid& id, const ModelContext& context, LocalDate day) {
  const auto habits = fetchIntentHabits(context);
  const auto found = std::find_if(habits.begin(), habits.end(), [&](const auto& habit) { return habit->id() == id; });
  if (found == habits.end()) return habitReplyNoSuchHabit();
  const auto& habit = *found;
  // Tested before the plan, so an archived habit whose plan is also inactive on `day` gets the
  // archived reply.
  if (habit->archivedFromKey().has_value()) return habitReplyArchived(habit->title());
  if (!habit->plan().isActive(day)) return habitReplyNotToday(habit->title());
  return habit;
}

bool isMarkedOnDay(const Habit& habit, LocalDate day, const ModelContext& context) {
  std::vector<std::shared_ptr<Completion>> rows;
  try {
    rows = fetchCompletions(habit.id(), DayRange(day), context);
  } catch (const std::exception&) {
    // A failed read counts as not marked; the caller cannot tell it from a day without a done row.
    return false;
  }
  return std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row->isDone(); });
}

bool isPeriodSatisfied(const Habit& habit, LocalDate day, std::int64_t firstWeekday, const ModelContext& context) {
  const HabitPlan plan = habit.plan();
  const ScheduleRule* rule = plan.rule(day);
  // No rule covers `day`, so there is no period to judge.
  if (rule == nullptr) return false;
  PeriodKind unit = PeriodKind::week;
  if (rule->cadence == Cadence::weekly) {
    unit = PeriodKind::week;
  } else if (rule->cadence == Cadence::monthly) {
    unit = PeriodKind::month;
  } else {
    return false;
  }
  const PeriodCalendar calendar(firstWeekday);
  // The whole period counts, not just `day`: for a monthly habit asked about on 10 March, a row
  // from 2 March is fetched too.
  const DayRange range = periodKindRange(unit, day, calendar);
  std::vector<std::shared_ptr<Completion>> rows;
  try {
    rows = fetchCompletions(habit.id(), range, context);
  } catch (const std::exception&) {
    // The engine still judges the obligation, now with no marks at all.
    rows.clear();
  }
  std::vector<CompletionMark> marks;
  for (const auto& row : rows) {
    // A row whose day key does not parse is left out, as a mark needs a real date.
    if (const auto date = LocalDate::fromDayKey(row->dateKey())) {
      marks.push_back(CompletionMark{row->habitID(), *date, row->isDone(), row->amountMilli()});
    }
  }
  const StatsEngine engine({plan}, marks, calendar, day);
  const auto owed = engine.obligation(plan, unit, range);
  return owed && owed->status == ObligationStatus::done;
}

std::optional<CommandOutcome> runCommand(
    CommandServices& command, const std::function<std::optional<CommandOutcome>(const CommandScope&)>& operation) {
  ModelContext& context = intentModelContext(command.stores);
  const bool applied = applyPendingWidgetActions(context, command.stores, command.publisher, command.sharedFolder,
                                                 command.services.settings().get(kDemoMode));
  const CommandScope scope{context, intentToday(command.services.settings(), command.services.now()),
                           intentCalendar(command.services.settings())};
  std::optional<CommandOutcome> outcome = operation(scope);
  if (!outcome) return std::nullopt;
  // `applied` counts on its own: a refused command still triggers the refresh when the queue
  // brought changes in.
  if (outcome->changed || applied) {
    command.services.requestReminderRefresh();
    if (!command.services.settings().get(kDemoMode)) command.services.requestWidgetPublish();
  }
  return outcome;
}

}  // namespace quelto

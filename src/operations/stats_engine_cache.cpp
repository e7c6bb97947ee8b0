/*
 * Answers engine requests from a short list of kept entries, most recently asked first. A call
 * takes its context's entry out of the list, then either puts it back unchanged, carries its
 * engine forward by the changed habit-days, or builds a new engine from all marks. Whichever path
 * runs, the result goes to the front, and the list is cut back at its end.
 */
#include "operations/stats_engine_cache.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>

#include "domain/completion_mark.h"
#include "domain/habit_plan.h"
#include "store/completion.h"
#include "store/habit.h"
#include "store/model_context.h"

namespace quelto {

StatsEngine StatsEngineCache::engine(const ModelContext& context, LocalDate today, const PeriodCalendar& calendar) {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& entry) { return entry.serial == context.serial(); });
  std::optional<Entry> kept;
  if (found != entries_.end()) {
    // The entry leaves the list before any fetching, so if a fetch throws, nothing stale stays
    // behind and the next call for this context builds from scratch.
    kept = std::move(*found);
    entries_.erase(found);
  }
  if (kept && kept->revision == context.revision() && kept->today == today && kept->calendar == calendar) {
    // Copied before the entry is moved back into the list, because `kept` is not to be read after
    // the move.
    StatsEngine engine = kept->engine;
    entries_.insert(entries_.begin(), std::move(*kept));
    return engine;
  }

  auto habits = context.fetchAll<Habit>();
  // Stable, so habits with equal sort orders stay in the order they were fetched.
  std::stable_sort(habits.begin(), habits.end(),
                   [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
  std::vector<HabitPlan> plans;
  plans.reserve(habits.size());
  std::unordered_set<Uuid> healthFed;
  for (const auto& habit : habits) {
    plans.push_back(habit->plan());
    if (habit->isHealthFed()) healthFed.insert(habit->id());
  }

  // A save changes a few habit-days: the engine follows them instead of
  // reading every mark again.
  std::optional<std::vector<HabitDayKey>> changed;
  // Stays empty without a kept entry or when no change list comes back; both lead to the full read
  // below.
  if (kept) changed = context.keysChangedSince<Completion>(kept->journal);
  std::optional<StatsEngine> engine;
  if (changed) {
    std::vector<HabitDayMarks> days;
    days.reserve(changed->size());
    for (const HabitDayKey& key : *changed) {
      const auto date = LocalDate::fromDayKey(key.dateKey);
      if (!date) continue;
      // A day whose rows are all gone is still passed on, with an empty mark list, so that the
      // engine drops what it held for that day.
      HabitDayMarks marks{key.habitID, *date, {}};
      for (const auto& row : context.fetchByKey<Completion>(key)) {
        marks.marks.push_back(CompletionMark{row->habitID(), *date, row->isDone(), row->amountMilli()});
      }
      days.push_back(std::move(marks));
    }
    engine = kept->engine.withChangedDays(days).withInputs(std::move(plans), calendar, today, healthFed);
  } else {
    // Rows whose key names no real day cannot be placed on any day and are
    // left out. The marks are read straight from the records, no list made.
    engine = StatsEngine::fromMarkSource(
        std::move(plans),
        [&context](const std::function<void(const CompletionMark&)>& visit) {
          context.forEach<Completion>([&](const Completion& row) {
            const auto date = LocalDate::fromDayKey(row.dateKey());
            if (!date) return;
            visit(CompletionMark{row.habitID(), *date, row.isDone(), row.amountMilli()});
          });
        },
        calendar, today, healthFed);
  }
  entries_.insert(entries_.begin(), Entry{context.serial(), context.revision(), today, calendar,
                                          context.journalPosition<Completion>(), *engine});
  if (entries_.size() > kKeptContexts) entries_.erase(entries_.begin() + kKeptContexts, entries_.end());
  return *engine;
}

}  // namespace quelto

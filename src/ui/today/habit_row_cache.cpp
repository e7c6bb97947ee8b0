/*
 * Keeps one computed row and menu per habit id and computes them again only when a stored input
 * differs from the one passed in. `row` stamps each entry with the current pass, and `dropUnused`
 * erases the entries without that stamp.
 */
#include "ui/today/habit_row_cache.h"

#include "domain/interface_language.h"
#include "domain/localization.h"
#include "domain/stats_engine.h"

namespace quelto {

std::string HabitRowCache::languageKey() { return appLocale() + "|" + interfaceLanguage(); }

HabitRowCache::Entry& HabitRowCache::row(const std::shared_ptr<Habit>& habit, LocalDate date, LocalDate today,
                                          const StatsEngine& engine, const std::optional<HabitTimerState>& timer,
                                          const HabitDayActions& actions, const std::string& language) {
  // Exactly what the row model and the menu read from the engine.
  const DayCellState state = engine.dayState(habit->plan(), date);
  const std::int64_t amount = engine.amount(habit->id(), date);
  Kept& kept = kept_[habit->id()];
  // Stamped before the comparison, so an unchanged entry also survives the next `dropUnused`.
  kept.pass = pass_;
  // A new entry has a null `record`, so its first comparison fails and fills it.
  const bool same = kept.record == habit.get() && kept.date == date && kept.today == today && kept.state == state &&
                    kept.amount == amount && kept.timer == timer && kept.language == language &&
                    kept.fields == habit->fields();
  if (same) return kept.entry;
  kept.record = habit.get();
  kept.fields = habit->fields();
  kept.date = date;
  kept.today = today;
  kept.state = state;
  kept.amount = amount;
  kept.timer = timer;
  kept.language = language;
  kept.entry = Entry{};
  kept.entry.row = dayHabitRowModel(*habit, date, today, engine, timer);
  kept.entry.menu = actions.habitMenu(*habit, kept.entry.row.state);
  return kept.entry;
}

void HabitRowCache::dropUnused() {
  // At pass 5, an entry stamped 4 goes and one stamped 5 stays.
  std::erase_if(kept_, [this](const auto& entry) { return entry.second.pass != pass_; });
  ++pass_;
}

}  // namespace quelto

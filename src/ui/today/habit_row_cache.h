#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "domain/day_cell_state.h"
#include "domain/habit_timer_state.h"
#include "domain/local_date.h"
#include "domain/uuid.h"
#include "store/habit.h"
#include "ui/components/keyed_rows.h"
#include "ui/today/habit_day_actions.h"
#include "ui/today/habit_row_model.h"

namespace quelto {

class StatsEngine;

// The day rows of the shown day, kept from one show to the next: after a
// save a row is worked out again only when something it is made of changed
// (the habit's fields, the day, today, the habit's state and amount on the
// day in the engine, its timer, the interface language), so a tick costs the
// habits it touched, not every row. What it answers always equals a fresh
// `dayHabitRowModel` and `habitMenu`. Main thread only.
class HabitRowCache {
 public:
  struct Entry {
    HabitRowModel row;
    std::vector<HabitMenuItem> menu;
    // The keyed row the screen made from this entry, with the place it was
    // made for; dropped whenever the entry is worked out again.
    std::shared_ptr<const KeyedRows::Row> keyed;
    int keyedIndex = -1;
  };

  // The interface language and formatting locale, as one text: asked once
  // per show, since rows made in another language differ.
  static std::string languageKey();

  // The row and menu of `habit` on `actions`' day, as `dayHabitRowModel`
  // and `actions.habitMenu` give them for `engine` (the engine `actions`
  // holds) and `timer`; `language` is `languageKey()` now.
  Entry& row(const std::shared_ptr<Habit>& habit, LocalDate date, LocalDate today, const StatsEngine& engine,
             const std::optional<HabitTimerState>& timer, const HabitDayActions& actions,
             const std::string& language);
  // Forgets the habits not asked for since the last call.
  void dropUnused();
  std::size_t size() const { return kept_.size(); }

 private:
  struct Kept {
    const Habit* record = nullptr;
    HabitFields fields;
    LocalDate date;
    LocalDate today;
    DayCellState state = DayCellState::pending;
    std::int64_t amount = 0;
    std::optional<HabitTimerState> timer;
    std::string language;
    std::uint64_t pass = 0;
    Entry entry;
  };
  std::unordered_map<Uuid, Kept> kept_;
  std::uint64_t pass_ = 1;
};

}  // namespace quelto

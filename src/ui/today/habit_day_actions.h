#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/day_cell_state.h"
#include "domain/day_range.h"
#include "domain/local_date.h"
#include "domain/stats_engine.h"
#include "ui/today/day_lists.h"
#include "ui/today/today_hooks.h"

namespace quelto {

class DataServices;
class Habit;
class ModelContext;
class UndoCenter;

// One entry of a day row's context menu (or its hover buttons).
struct HabitMenuItem {
  enum class Action { enterAmount, decrease, resetDay, divider, history, edit, archive, markNotDone };
  Action action = Action::divider;
  std::string title;   // in the interface language; empty for a divider
  std::string symbol;  // symbol name; empty for a divider

  friend bool operator==(const HabitMenuItem&, const HabitMenuItem&) = default;
};

// The actions on one habit for one shown day: each mark first records an
// undo entry with its message, then calls one marking operation, which
// stamps and saves; reordering, archiving and quick-add save without undo.
// The data operations refuse future days and health-fed habits themselves;
// the menus below leave such actions out. Main thread only; the context,
// services, undo centre and hooks must outlive the object.
class HabitDayActions {
 public:
  HabitDayActions(ModelContext& context, DataServices& services, UndoCenter& undo, const TodayHooks& hooks,
                  StatsEngine engine, LocalDate date, LocalDate today);

  LocalDate date() const { return date_; }
  LocalDate today() const { return today_; }

  // The tick row's action: "Выполнено: " or "Отметка снята: ", then the day toggle.
  void toggleDay(const Habit& habit, DayCellState state);
  // The amount and task rows' action, worded by `dayToggleMessage`; with a
  // range the whole period is recorded and toggled, else the shown day.
  void toggleMark(const Habit& habit, DayCellState state, const std::optional<DayRange>& periodRange);
  // A tick task of the week or month: once per period when its target is
  // below 2, else on the shown day.
  void togglePeriodTask(const PeriodTask& task, DayCellState state);
  // Records the shown day as not done, or for a limit habit a relapse.
  void markNotDone(const Habit& habit);
  // Adds (`direction` +1) or takes away (−1) one default step.
  void stepAmount(const Habit& habit, int direction);
  // Clears the habit's record of the shown day.
  void resetDay(const Habit& habit);
  // Reorders `shown` (the day's rows) through the reorder hook; only those
  // habits get new sort orders.
  void moveHabits(const HabitList& shown, const std::vector<std::int64_t>& offsets, std::int64_t destination);
  // Archives the habit as of today through the archive hook; no undo.
  void archive(Habit& habit);
  // Creates a daily tick habit from `quickTitle` trimmed of white space and
  // line breaks, starting today, after every other habit, and saves. A
  // blank title does nothing. Clears `quickTitle` after a good save; after
  // a failed one (already rolled back and reported) the title stays.
  // Returns whether a habit was saved.
  bool quickAdd(std::string& quickTitle);

  // The context menu of a day row: the amount items, the habit items and,
  // where marking is possible, "Не выполнено" or "Записать срыв".
  std::vector<HabitMenuItem> habitMenu(const Habit& habit, DayCellState state) const;
  // The menu of a week or month task: the amount and habit items only.
  std::vector<HabitMenuItem> taskMenu(const Habit& habit, DayCellState state) const;
  // The quick buttons of a row: "В архив" and "Изменить".
  static std::vector<HabitMenuItem> swipeButtons();

 private:
  std::vector<HabitMenuItem> amountMenuItems(const Habit& habit, DayCellState state) const;
  static std::vector<HabitMenuItem> habitMenuItems();

  ModelContext& context_;
  DataServices& services_;
  UndoCenter& undo_;
  const TodayHooks& hooks_;
  StatsEngine engine_;
  LocalDate date_;
  LocalDate today_;
};

// The text with white space and line breaks removed at both ends.
std::string trimmedTitle(std::string_view text);

}  // namespace quelto

#pragma once

#include <functional>
#include <memory>

#include <QDialog>

#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "domain/stats_engine.h"
#include "ui/habits/habit_history_pages.h"
#include "ui/today/today_hooks.h"

namespace quelto {

class DataServices;
class DayContent;
class Habit;
class ModelContext;
class NavigationStack;
class UndoCenter;

// A sheet with the whole body of one day, as the Today tab shows it: its
// habits are marked, counted and timed there under the same rules. It keeps
// its own navigation stack for a habit's history, its own undo bar and the
// save-error notice. At least 520 × 640.
class DaySheet : public QDialog {
  Q_OBJECT
 public:
  // Everything passed must outlive the sheet. `inputs` gives today, the
  // engine and the week rule of the moment; the sheet asks for them again
  // after every save.
  struct Inputs {
    LocalDate today;
    StatsEngine engine;
    PeriodCalendar calendar;
  };
  DaySheet(LocalDate date, ModelContext& context, DataServices& services, UndoCenter& undo, TodayHooks hooks,
           std::function<Inputs()> inputs, QWidget* parent = nullptr);

  LocalDate date() const { return date_; }
  DayContent* content() const { return content_; }
  // Redraws the day from fresh inputs.
  void refresh();
  // Opens the habit's editor over the sheet (a row's "Изменить", or the
  // edit button of its history page).
  void editHabit(const std::shared_ptr<Habit>& habit);

 private:
  void showHistory(const std::shared_ptr<Habit>& habit);

  LocalDate date_;
  ModelContext& context_;
  DataServices& services_;
  UndoCenter& undo_;
  TodayHooks hooks_;
  std::function<Inputs()> inputs_;
  NavigationStack* stack_;
  DayContent* content_;
  HabitHistoryPages historyPages_;
};

}  // namespace quelto

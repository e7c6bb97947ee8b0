#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QPointer>
#include <QWidget>

#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "domain/stats_engine.h"
#include "mascot/focus_hint.h"
#include "ui/components/keyed_rows.h"
#include "ui/today/habit_day_actions.h"
#include "ui/today/habit_row_cache.h"
#include "ui/today/habit_row_model.h"
#include "ui/today/today_hooks.h"

class QLineEdit;
class QVBoxLayout;

namespace quelto {

class DataServices;
class DayNoteField;
class Habit;
class ModelContext;
class RowScroller;
class UndoCenter;

// The body of one day: the summary card, the day's habits (reorderable by
// drag), the week's and month's tasks, the goal steps of the day and the
// day note; the first-habit card when the store holds no habit; and the
// quick-add row. Every change goes through the day actions; sheets and
// pages are asked for through the callbacks. It shows what the store and
// the engine say at the last `show`; the host calls `show` again after
// each new engine. Main thread only.
class DayContent : public QWidget {
  Q_OBJECT

 public:
  struct Callbacks {
    std::function<void(const std::shared_ptr<Habit>&)> onEdit;
    std::function<void(const std::shared_ptr<Habit>&)> onHistory;
    std::function<void()> onAdd;    // optional: no add button without it
    std::function<void()> onIdeas;  // optional: no ideas button without it
    std::function<void(const std::shared_ptr<Habit>&, LocalDate)> onEnterAmount;
    std::function<void(const std::shared_ptr<Habit>&)> onTimer;
    // Builds the day note's field, once; the content keeps it across
    // redraws and hands it each shown day. Without it the section is left out.
    std::function<DayNoteField*()> dayNoteField;
  };

  // Everything passed must outlive the content.
  DayContent(ModelContext& context, DataServices& services, UndoCenter& undo, const TodayHooks& hooks,
             Callbacks callbacks, QWidget* parent = nullptr);

  // Shows `date` from the store and `engine`, reconciling every section and
  // row by identity: rows that stay keep their widgets and focus.
  void show(LocalDate date, LocalDate today, const StatsEngine& engine, PeriodCalendar calendar);
  // Lets the quick-add row bring itself into view when it gains focus.
  void setRowScroller(RowScroller* scroller) { scroller_ = scroller; }

  QLineEdit* quickAddField() const { return quickField_; }
  // The day note's field; null until the first show with a field supplied.
  DayNoteField* dayNoteField() const { return noteField_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildQuickAddRow();
  void updateQuickAddButton();
  void submitQuickAdd();
  HabitDayActions actions() const;
  // Today's focus as the summary card's focus line shows it.
  FocusStatus focusStatus() const;
  void runMenuAction(const Uuid& habitID, HabitMenuItem::Action action);
  // An action of a row that runs `act` on the habit the store holds when it
  // runs (see runMenuAction).
  std::function<void()> withHabit(const Uuid& habitID, std::function<void(Habit&)> act);
  // Moves the reorderable row at `index` one place by `step` (the keyboard's
  // move) and says its new place.
  void moveRow(int index, int step);
  void rebuild();
  // The keyed row of one habit (a day row or a week's or month's task).
  KeyedRows::Row habitRow(const std::shared_ptr<Habit>& habit, const HabitRowModel& row,
                          std::vector<HabitMenuItem> menu, int dragIndex, const std::string& keySuffix,
                          std::function<void()> onCheck, const std::optional<DayRange>& range);

  ModelContext& context_;
  DataServices& services_;
  UndoCenter& undo_;
  const TodayHooks& hooks_;
  Callbacks callbacks_;
  RowScroller* scroller_ = nullptr;

  LocalDate date_;
  LocalDate today_;
  StatsEngine engine_;
  PeriodCalendar calendar_;

  QVBoxLayout* layout_;
  KeyedRows* sections_ = nullptr;
  // Kept across redraws so that a half-typed title and the focus survive;
  // `quickHome_` names the card that holds it ("first", "habits" or none).
  QWidget* quickRow_ = nullptr;
  const char* quickHome_ = nullptr;
  QLineEdit* quickField_ = nullptr;
  QWidget* quickAddButton_ = nullptr;
  QWidget* quickSettingsButton_ = nullptr;
  // Kept across redraws so that typing and the focus survive each save.
  DayNoteField* noteField_ = nullptr;
  // The day rows of the last show: a save works out again only the rows of
  // the habits it changed.
  HabitRowCache rowCache_;
  // The day's reorderable habits as last shown, in their order.
  HabitList movable_;
};

}  // namespace quelto

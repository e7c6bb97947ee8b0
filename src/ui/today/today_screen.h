#pragma once

#include <memory>

#include <QPointer>
#include <QWidget>

#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "domain/stats_engine.h"
#include "platform/subscription.h"
#include "ui/components/row_scroller.h"
#include "ui/habits/habit_history_pages.h"
#include "ui/today/today_hooks.h"
#include "ui/today/today_screen_model.h"

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace quelto {

struct HabitEditorInputs;

class AppRouter;
class DataServices;
class DayContent;
class GoalDetailView;
class HabitsListView;
class KeyedRows;
class NavigationStack;
class PinnedGoalsRow;
class RefreshWhenShown;
class ModelContext;
class Settings;
class UndoCenter;

// The Today tab: a navigation stack whose root page holds the toolbar
// (title, "Ещё" menu, "Добавить") and one scrolling column with the header
// card (demo notice, day header, week strip, pinned goals), the welcome-back
// card and the shown day's body with its day note; a habit's history, the
// list of all habits and a goal's page are pushed over it, and the window's
// undo bar stands below the stack. It consumes the router's requests for the
// Today tab when it comes into view and when they change; a screen request
// or a day shift returns the stack to its root first, so the day it shows
// is on view. It opens the sheets of its rows and cards itself.
//
// The window passes its context, services, undo centre, router and
// settings (all must outlive the screen) and publishes `today`, the engine
// and the calendar through the setters after each change.
class TodayScreen : public QWidget {
  Q_OBJECT

 public:
  TodayScreen(ModelContext& context, DataServices& services, UndoCenter& undo, AppRouter& router, Settings& settings,
              QWidget* parent = nullptr);
  ~TodayScreen() override;

  // The inputs published by the window; redraws the screen and its pages
  // (while its tab is hidden, once it shows again).
  void setInputs(LocalDate today, StatsEngine engine, PeriodCalendar calendar);
  // The archive, reorder and timer operations, used from the next redraw
  // (the window sets them before its first inputs).
  void setHooks(TodayHooks hooks);
  // Replaces the bar under the stack (the undo bar by default); taken over.
  void setBottomBar(QWidget* bar);
  // The tab shows the main store (see GoalDetailView::setMainStore).
  void setMainStore(bool mainStore) { mainStore_ = mainStore; }

  TodayScreenModel& model() { return model_; }
  DayContent* dayContent() const { return dayContent_; }
  PinnedGoalsRow* pinnedGoals() const { return pinnedGoals_; }
  // The tab's stack: the day at its root, the pushed pages over it.
  NavigationStack* navigation() const { return navigation_; }
  // The history pages opened from this screen, still open.
  const HabitHistoryPages& historyPages() const { return historyPages_; }
  // Redraws everything from the store and the inputs.
  void refresh();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildHeader();
  // Publishes today and the engine to the pushed pages.
  void refreshPages();
  // The router's requests; each returns the stack to its root before it
  // moves to a day.
  void applyScreenRequest();
  void applyPendingRequests();
  void present(const TodayPresentation& presentation);
  void pushHistory(const std::shared_ptr<Habit>& habit);
  void pushAllHabits();
  void pushGoal(const std::shared_ptr<Goal>& goal);
  void openHabitEditor(HabitEditorInputs inputs);
  // Gives the keyboard to the row of the habit just created, on the page
  // shown (the day or the list of all habits), and says it was added.
  void showCreated(const std::shared_ptr<Habit>& habit);

  ModelContext& context_;
  DataServices& services_;
  UndoCenter& undo_;
  AppRouter& router_;
  Settings& settings_;
  TodayHooks hooks_;
  TodayScreenModel model_;
  PeriodCalendar calendar_;
  RowScroller scroller_;
  HabitHistoryPages historyPages_;
  bool mainStore_ = false;

  NavigationStack* navigation_ = nullptr;
  QPointer<HabitsListView> allHabits_;
  QPointer<GoalDetailView> goalPage_;
  RefreshWhenShown* redraw_ = nullptr;
  QLabel* title_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QVBoxLayout* headerSlot_ = nullptr;
  QWidget* header_ = nullptr;
  KeyedRows* headerRows_ = nullptr;
  QWidget* welcomeBack_ = nullptr;
  DayContent* dayContent_ = nullptr;
  PinnedGoalsRow* pinnedGoals_ = nullptr;
  QVBoxLayout* bottomSlot_ = nullptr;
  Subscription screenWatch_;
  Subscription newHabitWatch_;
  Subscription shiftWatch_;
};

}  // namespace quelto

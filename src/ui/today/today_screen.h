#pragma once

#include <functional>
#include <memory>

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
class KeyedRows;
class PinnedGoalsRow;
class RefreshWhenShown;
class ModelContext;
class Settings;
class UndoCenter;

// The Today tab: a toolbar (title, "Ещё" menu, "Добавить"), then one
// scrolling column with the header card (demo notice, day header, week
// strip, pinned goals), the welcome-back card and the shown day's body with
// its day note. It consumes the router's requests for the Today tab when it
// comes into view and when they change. It opens the amount and timer
// sheets itself; sheets and pages that do not exist yet open a placeholder.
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

  // The inputs published by the window; redraws the screen (while its tab
  // is hidden, once it shows again).
  void setInputs(LocalDate today, StatsEngine engine, PeriodCalendar calendar);
  // The archive, reorder and timer operations, used from the next redraw
  // (the window sets them before its first inputs).
  void setHooks(TodayHooks hooks);
  // Replaces the bar under the list (the undo bar by default); taken over.
  void setBottomBar(QWidget* bar);
  // Opens sheets and pages; replaces the placeholder dialog.
  void setPresenter(std::function<void(const TodayPresentation&)> presenter);

  TodayScreenModel& model() { return model_; }
  DayContent* dayContent() const { return dayContent_; }
  PinnedGoalsRow* pinnedGoals() const { return pinnedGoals_; }
  // The history pages opened from this screen, still open.
  const HabitHistoryPages& historyPages() const { return historyPages_; }
  // Redraws everything from the store and the inputs.
  void refresh();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildHeader();
  void present(const TodayPresentation& presentation);
  void openHabitEditor(HabitEditorInputs inputs, QWidget* over = nullptr);
  // A history page for `habit` inside `window`; `onBack` leaves it.
  QWidget* makeHistoryPage(const std::shared_ptr<Habit>& habit, QWidget* window, std::function<void()> onBack);

  ModelContext& context_;
  DataServices& services_;
  UndoCenter& undo_;
  AppRouter& router_;
  Settings& settings_;
  TodayHooks hooks_;
  TodayScreenModel model_;
  PeriodCalendar calendar_;
  RowScroller scroller_;
  std::function<void(const TodayPresentation&)> presenter_;
  HabitHistoryPages historyPages_;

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

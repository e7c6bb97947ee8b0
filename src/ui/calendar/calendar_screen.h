#pragma once

#include <memory>

#include <QPointer>
#include <QWidget>

#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "domain/stats_engine.h"
#include "ui/calendar/calendar_screen_model.h"
#include "ui/components/navigation_stack.h"
#include "ui/habits/habit_history_pages.h"
#include "ui/today/today_hooks.h"

class QAbstractButton;
class QLabel;
class QVBoxLayout;

namespace quelto {

class AppRouter;
class DataServices;
class DaySheet;
class Habit;
class HabitGridView;
class ModelContext;
class MonthCalendarView;
class MonthHabitListView;
class MonthSummaryCardView;
class RefreshWhenShown;
class SegmentedPicker;
class UndoCenter;

// The calendar tab: a navigation stack whose root page holds the demo
// notice, the choice between the habit grid and the month calendar, and
// the chosen view; the window's undo bar stands at its bottom edge. In the
// calendar view a day opens its sheet and a habit its history page. The
// grid is built afresh each time its view is chosen.
//
// The window passes its context, services, undo centre, router and the
// Today hooks (all must outlive the screen) and publishes today, the engine
// and the week rule after each change.
class CalendarScreen : public QWidget {
  Q_OBJECT
 public:
  CalendarScreen(ModelContext& context, DataServices& services, UndoCenter& undo, AppRouter& router,
                 TodayHooks hooks = {}, QWidget* parent = nullptr);
  ~CalendarScreen() override;

  // The inputs published by the window; redraws the screen (while its tab
  // is hidden, once it shows again), the open day sheet and history pages.
  void setInputs(LocalDate today, StatsEngine engine, PeriodCalendar calendar);
  CalendarScreenModel& model() { return model_; }
  void refresh();

  // ----- Actions -----
  void setMode(CalendarScreenModel::Mode mode);
  void openDay(LocalDate day);
  void openMonthPicker();
  void openHistory(const std::shared_ptr<Habit>& habit);
  void popToRoot();

  // ----- For tests -----
  HabitGridView* grid() const { return grid_; }
  MonthCalendarView* monthCalendar() const { return monthView_; }
  DaySheet* daySheet() const;
  NavigationStack* navigation() const { return navigation_; }
  QAbstractButton* backToCurrentButton() const { return backToCurrent_; }
  QAbstractButton* previousMonthButton() const { return previousMonth_; }
  QAbstractButton* nextMonthButton() const { return nextMonth_; }
  QAbstractButton* monthTitleButton() const { return monthTitle_; }

 private:
  QWidget* buildCalendarMode();
  std::vector<std::shared_ptr<Habit>> sortedHabits() const;

  ModelContext& context_;
  DataServices& services_;
  UndoCenter& undo_;
  AppRouter& router_;
  TodayHooks hooks_;
  CalendarScreenModel model_;
  StatsEngine engine_;
  PeriodCalendar calendar_;

  NavigationStack* navigation_ = nullptr;
  SegmentedPicker* modes_ = nullptr;
  QAbstractButton* calendarButton_ = nullptr;
  QAbstractButton* gridButton_ = nullptr;
  QVBoxLayout* modeSlot_ = nullptr;
  RefreshWhenShown* redraw_ = nullptr;
  HabitGridView* grid_ = nullptr;
  QWidget* calendarMode_ = nullptr;
  QAbstractButton* previousMonth_ = nullptr;
  QAbstractButton* nextMonth_ = nullptr;
  QAbstractButton* monthTitle_ = nullptr;
  QAbstractButton* backToCurrent_ = nullptr;
  MonthCalendarView* monthView_ = nullptr;
  MonthSummaryCardView* summary_ = nullptr;
  MonthHabitListView* habitList_ = nullptr;
  QPointer<DaySheet> daySheet_;
  HabitHistoryPages historyPages_;
};

}  // namespace quelto

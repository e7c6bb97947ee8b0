#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QWidget>

#include "ui/calendar/habit_grid_model.h"
#include "ui/stats/rows_by_key.h"

class QAbstractButton;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace quelto {

class DataServices;
class GridKeys;
class InkLabel;
class ModelContext;
class SegmentedPicker;
class UndoCenter;

// A flat previous/next button of the calendar tab with the `symbol` icon,
// named and tipped with the looked-up `name`.
QToolButton* stepArrow(std::string_view symbol, const char* name);

// The grid mode of the calendar tab: the span choice, the period header,
// the daily table (a frozen names column beside horizontally scrolling day
// columns, opened with today near the middle), the weekly and monthly
// tables (scrolled sideways where the window is too narrow for them) and
// the legend. The tables' names column grows with the window until every
// name has its one line; names break only between words. Taps mark days and periods through the model; rows
// stay across redraws and are matched by habit. The daily table is one stop
// of the Tab key, entered at today's cell of the first habit; the arrow
// keys, Home and End move through its names and days as in any table. Built afresh each time the
// grid mode is entered.
class HabitGridView : public QWidget {
  Q_OBJECT
 public:
  // Everything passed must outlive the view. `openHistory` opens a habit's
  // history page.
  HabitGridView(ModelContext& context, DataServices& services, UndoCenter& undo,
                std::function<void(const std::shared_ptr<Habit>&)> openHistory, QWidget* parent = nullptr);

  void setInputs(LocalDate today, StatsEngine engine, PeriodCalendar calendar,
                 std::vector<std::shared_ptr<Habit>> habits);
  HabitGridModel& model() { return model_; }
  void refresh();

  // ----- For tests -----
  // The day cell of a habit and day; null when not shown.
  QAbstractButton* dayCell(const Uuid& habit, LocalDate day) const;
  // The total under a day; null when not shown.
  QLabel* dayTotal(LocalDate day) const;
  QScrollArea* dayScroller() const { return scroller_; }
  double columnWidth() const { return columnWidth_; }

  // The tables size themselves from their rows; the page never has to ask
  // for a height per width (which the scrolled day columns cannot answer).
  bool hasHeightForWidth() const override { return false; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  class DailyRow;
  class NameRow;
  class PeriodSectionView;
  // Notes how wide the listed habits' names are on one line.
  void measureNames(const std::vector<std::shared_ptr<Habit>>& daily,
                    const std::vector<HabitGridModel::PeriodSection>& sections);
  // The width the page offers the grid.
  int offeredWidth() const;
  // Gives the names column of every table its width for the grid's width
  // and the names.
  void fitNames();
  void layoutColumns();
  void scrollToToday();
  // Lays the tables out again and scrolls to today once the event loop has
  // placed them: after the grid or its tables came on screen.
  void settleOnScreen();
  // Moves the day columns to the pending scroll position as far as the
  // range allows; the position stays pending until it is reached.
  void applyScroll();
  void fitScroller();
  void arrangeSections();
  void layoutLegend();

  ModelContext& context_;
  DataServices& services_;
  UndoCenter& undo_;
  std::function<void(const std::shared_ptr<Habit>&)> openHistory_;
  HabitGridModel model_;
  GridMetrics metrics_;
  double columnWidth_ = 44;
  int nameWidth_ = static_cast<int>(GridMetrics::kNameWidth);
  double widestName_ = 0;
  bool aligned_ = false;
  std::optional<int> scrollTarget_;
  PeriodKind scrolledSpan_ = PeriodKind::month;

  SegmentedPicker* spans_ = nullptr;
  QAbstractButton* week_ = nullptr;
  QAbstractButton* month_ = nullptr;
  QLabel* title_ = nullptr;
  QAbstractButton* backToToday_ = nullptr;
  InkLabel* empty_ = nullptr;
  QWidget* tables_ = nullptr;
  InkLabel* noDaily_ = nullptr;
  QWidget* dailyTable_ = nullptr;
  QWidget* namesColumn_ = nullptr;
  QVBoxLayout* names_ = nullptr;
  RowsByKey<NameRow> nameRows_;
  QScrollArea* scroller_ = nullptr;
  QWidget* days_ = nullptr;
  QVBoxLayout* dayRowsLayout_ = nullptr;
  QWidget* headerRow_ = nullptr;
  std::vector<QWidget*> headers_;
  RowsByKey<DailyRow> dailyRows_;
  GridKeys* keys_ = nullptr;
  QWidget* totalRow_ = nullptr;
  std::vector<QLabel*> totals_;
  QWidget* trailing_ = nullptr;
  std::vector<LocalDate> shownDays_;

  QGridLayout* sections_ = nullptr;
  PeriodSectionView* weekly_ = nullptr;
  PeriodSectionView* monthly_ = nullptr;
  QWidget* legend_ = nullptr;
  QGridLayout* legendGrid_ = nullptr;
  std::vector<QWidget*> legendEntries_;
};

}  // namespace quelto

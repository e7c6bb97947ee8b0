#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QAbstractButton>
#include <QWidget>

#include "domain/local_date.h"
#include "ui/calendar/month_calendar_model.h"
#include "ui/stats/rows_by_key.h"

class QGridLayout;
class QLabel;

namespace quelto {

class Habit;
class InkLabel;
class StatLine;

// One day of the month calendar: its number over the indicator (a dash, a
// dashed circle for a future day with plans, or a ring of done over due),
// on a rounded box that marks today.
class MonthDayButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit MonthDayButton(QWidget* parent = nullptr);
  void showCell(const MonthCalendarModel::DayCell& cell);
  const MonthCalendarModel::DayCell& cell() const { return cell_; }
  // Where the day's mark (its ring, dashed circle or dash) is drawn.
  QRectF markRect() const;
  QSize sizeHint() const override { return {44, 52}; }
  QSize minimumSizeHint() const override { return {10, 52}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  MonthCalendarModel::DayCell cell_;
};

// The month calendar: weekday headings, blanks and one button per day. The
// buttons stay across months and redraws; only their number changes.
class MonthCalendarView : public QWidget {
  Q_OBJECT
 public:
  explicit MonthCalendarView(std::function<void(LocalDate)> onOpen, QWidget* parent = nullptr);
  void showModel(const MonthCalendarModel& model);
  const std::vector<MonthDayButton*>& dayButtons() const { return days_; }

 protected:
  // Up and Down on a day move to the same weekday a week before or after,
  // as in every calendar; Left and Right to the day before or after in the
  // language's reading order; Home and End to the month's first and last
  // day. At the month's ends they do nothing: the keys never leave the grid.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(LocalDate)> onOpen_;
  QGridLayout* grid_;
  std::vector<InkLabel*> headings_;
  std::vector<MonthDayButton*> days_;
  // How many of `days_` show a day of the month.
  std::size_t shown_ = 0;
};

// The card "Итоги месяца".
class MonthSummaryCardView : public QWidget {
  Q_OBJECT
 public:
  explicit MonthSummaryCardView(QWidget* parent = nullptr);
  void showModel(const MonthSummaryModel& model);

 private:
  StatLine* daily_;
  InkLabel* notStarted_;
  StatLine* weekly_;
  StatLine* monthly_;
  StatLine* plan_;
  InkLabel* note_;
};

// The card "История привычек": one row per habit, leading to its history.
class MonthHabitListView : public QWidget {
  Q_OBJECT
 public:
  explicit MonthHabitListView(std::function<void(const std::shared_ptr<Habit>&)> onOpen, QWidget* parent = nullptr);
  void showModel(const MonthHabitListModel& model);

 private:
  class Row;
  std::function<void(const std::shared_ptr<Habit>&)> onOpen_;
  InkLabel* empty_;
  RowsByKey<Row> rows_;
};

}  // namespace quelto

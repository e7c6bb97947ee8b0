#pragma once

#include <QColor>
#include <QWidget>

#include "ui/habits/habit_history_model.h"

class QScrollArea;

namespace quelto {

class InkLabel;
class YearLegend;
class YearStrip;

// A tile's fill from the habit colour, the muted and the failure colour.
QColor yearTileColor(const YearTile& tile, const QColor& habit, const QColor& muted, const QColor& failure);

// A habit's last weeks as a strip of day tiles, one column per week under
// the month names, today outlined; the year text and the legend below. The
// strip scrolls sideways and starts at its right end (the current week).
// It only displays.
class HabitYearGrid : public QWidget {
  Q_OBJECT

 public:
  explicit HabitYearGrid(QWidget* parent = nullptr);

  void showYear(const HistoryYear& year, HabitColor color);
  const HistoryYear& year() const { return year_; }
  QScrollArea* strip() const { return scroll_; }
  // Whether the legend is laid out in two rows at its current width.
  bool legendWraps() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void scrollToEnd();

  HistoryYear year_;
  YearStrip* tiles_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  InkLabel* summary_ = nullptr;
  YearLegend* legend_ = nullptr;
  bool pendingScroll_ = true;
};

}  // namespace quelto

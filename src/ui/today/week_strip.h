#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "ui/today/week_strip_model.h"

namespace quelto {

// The seven days of the shown day's week, each with its weekday, day of the
// month and a small ring of the day's done share; the selected day is
// tinted and today outlined. A click reports the day through `onSelect`.
class WeekStrip : public QWidget {
  Q_OBJECT

 public:
  WeekStrip(std::vector<WeekStripCell> cells, std::function<void(LocalDate)> onSelect, QWidget* parent = nullptr);

  // Shows `cells` in place (a ring that moved animates, a selection moves
  // within the strip); false when their number differs from the strip's.
  bool setCells(const std::vector<WeekStripCell>& cells, std::function<void(LocalDate)> onSelect);

 private:
  std::function<void(LocalDate)> onSelect_;
  std::vector<QWidget*> cells_;
};

}  // namespace quelto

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
};

}  // namespace quelto

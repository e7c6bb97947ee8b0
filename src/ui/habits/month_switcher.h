#pragma once

#include <functional>

#include <QWidget>

#include "domain/local_date.h"

class QLabel;
class QToolButton;

namespace quelto {

// One line that names the shown month and steps it one month back or
// forward; neither step is ever disabled. The host keeps the month: a step
// hands the first day of the neighbouring month to `onChange`.
class MonthSwitcher : public QWidget {
  Q_OBJECT

 public:
  MonthSwitcher(std::function<void(LocalDate)> onChange, QWidget* parent = nullptr);

  // Shows the month of `month`.
  void setMonth(LocalDate month);
  LocalDate month() const { return month_; }
  QString title() const;
  // Presses the back (−1) or forward (+1) button.
  void step(int delta);

 private:
  std::function<void(LocalDate)> onChange_;
  LocalDate month_;
  QLabel* title_ = nullptr;
};

}  // namespace quelto

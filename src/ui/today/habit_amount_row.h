#pragma once

#include <functional>

#include <QWidget>

#include "ui/today/habit_row_model.h"

class QLabel;
class QTimer;

namespace quelto {

class InkLabel;

// The row of a counted or limit habit: the state glyph (with the norm's arc
// for a counted habit), the title with its status line, and a plus button,
// a timer button or the habit's badge. While the habit's timer counts for
// this row the status line shows the counted time, redrawn every second.
// The row changes nothing itself; each control runs its callback.
class HabitAmountRow : public QWidget {
  Q_OBJECT

 public:
  struct Callbacks {
    std::function<void()> onOpen;
    std::function<void()> onToggle;
    std::function<void()> onStep;
    std::function<void()> onTimer;
  };
  // `model` is an amount-form row model; `now` gives the moment of the live
  // timer line.
  HabitAmountRow(const HabitRowModel& model, Callbacks callbacks, std::function<Instant()> now,
                 QWidget* parent = nullptr);

 private:
  void updateLiveLine();

  HabitRowModel model_;
  std::function<Instant()> now_;
  InkLabel* statusLine_ = nullptr;
  QTimer* ticker_ = nullptr;
};

}  // namespace quelto

#pragma once

#include <functional>

#include <QWidget>

#include "ui/today/habit_row_model.h"

class QAbstractButton;
class QLabel;
class QTimer;
class QToolButton;

namespace quelto {

class HabitBadge;
class InkLabel;
class LiveLine;
class MarkButton;

// The row of a counted or limit habit: the state glyph (with the norm's arc
// for a counted habit), the title with its status line, and a plus button,
// a timer button or the habit's badge. While the habit's timer counts for
// this row the status line shows the counted time, repainted every second
// without laying the list out again. The row changes nothing itself; each
// control runs its callback.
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

  // Shows a new model of the same habit in place, so that a focused button
  // keeps its focus. Returns false, changing nothing, when the trailing
  // control differs (the caller makes a new row then).
  bool setModel(const HabitRowModel& model, Callbacks callbacks);
  const HabitRowModel& model() const { return model_; }
  // The control at the row's end: the plus button, the timer button or the badge.
  QWidget* trailingControl() const;

 private:
  void updateLiveLine();

  HabitRowModel model_;
  Callbacks callbacks_;
  std::function<Instant()> now_;
  MarkButton* mark_ = nullptr;
  QWidget* open_ = nullptr;
  InkLabel* title_ = nullptr;
  InkLabel* statusLine_ = nullptr;
  LiveLine* liveLine_ = nullptr;
  HabitBadge* badge_ = nullptr;
  QToolButton* timer_ = nullptr;
  QAbstractButton* plus_ = nullptr;
  QTimer* ticker_ = nullptr;
  bool first_ = true;  // no model shown yet
};

}  // namespace quelto

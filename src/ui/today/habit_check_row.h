#pragma once

#include <functional>

#include <QWidget>

#include "ui/today/habit_row_model.h"

namespace quelto {

class HabitBadge;
class InkLabel;
class MarkButton;

// The row of a tick habit: the mark button, then the title with its
// optional second line and the habit's badge, which together open the
// habit's history. The row changes nothing itself: the mark runs `action`,
// the title area `onOpen`.
class HabitCheckRow : public QWidget {
  Q_OBJECT

 public:
  // `model` is a check-form row model (`checkRowModel`).
  HabitCheckRow(const HabitRowModel& model, std::function<void()> onOpen, std::function<void()> action,
                QWidget* parent = nullptr);

  // Shows a new model of the same habit in place: the mark keeps its focus.
  void setModel(const HabitRowModel& model, std::function<void()> onOpen, std::function<void()> action);
  const HabitRowModel& model() const { return model_; }
  // The control at the row's end: the badge.
  QWidget* trailingControl() const;

 private:
  HabitRowModel model_;
  std::function<void()> onOpen_;
  std::function<void()> action_;
  MarkButton* mark_;
  QWidget* open_;
  InkLabel* title_;
  InkLabel* subtitle_;
  HabitBadge* badge_;
};

}  // namespace quelto

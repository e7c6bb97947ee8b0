#pragma once

#include <functional>

#include <QWidget>

#include "ui/today/habit_row_model.h"

namespace quelto {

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
};

}  // namespace quelto

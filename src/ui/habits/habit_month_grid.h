#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

#include "ui/habits/habit_month_grid_model.h"

class QGridLayout;
class QLabel;

namespace quelto {

class DataServices;
class ModelContext;
class MonthDayCell;
class UndoCenter;

// One month of one habit as a seven-column calendar under weekday labels.
// A click on an enabled day closes or clears it (a limit habit's relapse is
// recorded or removed), with an undo entry first when the day held an
// amount; the context menu of an amount habit's day offers "Ввести
// количество…", which asks `onEnterAmount` to open the amount sheet.
// Cells are kept across redraws, so the focus stays on the clicked day.
class HabitMonthGrid : public QWidget {
  Q_OBJECT

 public:
  HabitMonthGrid(ModelContext& context, DataServices& services, UndoCenter& undo,
                 std::function<void(LocalDate)> onEnterAmount, QWidget* parent = nullptr);
  ~HabitMonthGrid() override;

  // Shows `model`'s month; cells that stay keep their widgets.
  void showMonth(const HabitMonthGridModel& model);
  const HabitMonthGridModel* model() const { return model_.get(); }

  // The cell of `day`; null when the month has none.
  QWidget* cellOf(LocalDate day) const;
  // Clicks the cell of `day` as a person would.
  void click(LocalDate day);
  // The actions of the cell's context menu (empty when none is offered).
  std::vector<QString> menuOf(LocalDate day) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void showMenu(std::size_t index, const QPoint& at);

  ModelContext& context_;
  DataServices& services_;
  UndoCenter& undo_;
  std::function<void(LocalDate)> onEnterAmount_;
  std::unique_ptr<HabitMonthGridModel> model_;
  std::vector<HabitMonthGridModel::Cell> cells_;
  QGridLayout* grid_ = nullptr;
  std::vector<QLabel*> header_;
  std::vector<MonthDayCell*> widgets_;
  std::int64_t blanks_ = -1;
};

}  // namespace quelto

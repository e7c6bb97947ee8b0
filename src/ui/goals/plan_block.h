#pragma once

#include <map>
#include <optional>

#include <QWidget>

#include "ui/goals/plan_block_model.h"
#include "ui/goals/plan/plan_tracker_row.h"

class QToolButton;
class QVBoxLayout;

namespace quelto {

class BlockTitle;
class InkLabel;

// The plan block of a goal's page: one row per plan action, linked habit
// and health link (kept by record), the empty hint, the add menu, the
// health notice and the footer. Each row's context menu holds its actions:
// a plan action's "Записать значение", a linked habit's "Отвязать от цели",
// a health link's "Изменить" and "Отключить показатель".
class PlanBlock : public QWidget {
  Q_OBJECT

 public:
  // Plan actions show as PlanTrackerRow with `trackerHooks`.
  PlanBlock(PlanBlockModel& model, PlanTrackerRow::Hooks trackerHooks, QWidget* parent = nullptr);

  void refresh();
  QToolButton* addMenuButton() const { return add_; }
  // The row of a plan action; null when none is shown.
  PlanTrackerRow* trackerRow(const Uuid& trackerID) const;

 private:
  QWidget* makeRow(const PlanRowContent& row);
  PlanTrackerRowModel trackerRowModel(const Uuid& trackerID) const;

  PlanBlockModel& model_;
  QVBoxLayout* rows_;
  std::map<Uuid, QWidget*> rowById_;
  InkLabel* empty_;
  QToolButton* add_;
  InkLabel* footer_;
  PlanTrackerRow::Hooks trackerHooks_;
};

}  // namespace quelto

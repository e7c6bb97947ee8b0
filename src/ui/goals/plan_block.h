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
// health notice and the footer. A linked habit is unlinked from its row's
// context menu.
class PlanBlock : public QWidget {
  Q_OBJECT

 public:
  explicit PlanBlock(PlanBlockModel& model, QWidget* parent = nullptr);

  void refresh();
  QToolButton* addMenuButton() const { return add_; }
  // Plan actions show as PlanTrackerRow with these hooks once they are set
  // (before the first refresh).
  void setTrackerHooks(PlanTrackerRow::Hooks hooks) { trackerHooks_ = std::move(hooks); }
  // The row of a plan action; null when none is shown.
  PlanTrackerRow* trackerRow(const Uuid& trackerID) const;

 private:
  QWidget* makeRow(const PlanRowContent& row);
  std::optional<PlanTrackerRowModel> trackerRowModel(const Uuid& trackerID) const;

  PlanBlockModel& model_;
  QVBoxLayout* rows_;
  std::map<Uuid, QWidget*> rowById_;
  InkLabel* empty_;
  QToolButton* add_;
  InkLabel* footer_;
  std::optional<PlanTrackerRow::Hooks> trackerHooks_;
};

}  // namespace quelto

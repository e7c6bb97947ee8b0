#pragma once

#include <map>

#include <QWidget>

#include "ui/goals/plan_block_model.h"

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

 private:
  QWidget* makeRow(const PlanRowContent& row);

  PlanBlockModel& model_;
  QVBoxLayout* rows_;
  std::map<Uuid, QWidget*> rowById_;
  InkLabel* empty_;
  QToolButton* add_;
  InkLabel* footer_;
};

}  // namespace quelto

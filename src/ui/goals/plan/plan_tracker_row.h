#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

#include "ui/goals/plan/plan_tracker_row_model.h"

class QHBoxLayout;
class QPushButton;
class QToolButton;

namespace quelto {

class InkLabel;
class StatusCheckbox;

// One plan action in the goal page's plan block: the title, the current
// period's status and caption (a click opens the action's history), the
// control at the right end and the quick values. It keeps no state: the
// block hands it a new model after every save and the row updates its
// labels in place. Main thread only.
class PlanTrackerRow : public QWidget {
  Q_OBJECT

 public:
  // What the row needs from the page; every pointer must outlive the row.
  struct Hooks {
    ModelContext* context = nullptr;
    DataServices* services = nullptr;
    UndoCenter* undo = nullptr;
    std::function<void(const std::shared_ptr<GoalTracker>&)> openHistory;
    std::function<void(const std::shared_ptr<GoalTracker>&)> enterValue;
  };

  PlanTrackerRow(PlanTrackerRowModel model, Hooks hooks, QWidget* parent = nullptr);

  const PlanTrackerRowModel& model() const { return model_; }
  void setModel(PlanTrackerRowModel model);
  // The control at the right end (check box, "+1" or the pencil).
  QWidget* control() const { return control_; }
  const std::vector<QPushButton*>& quickButtons() const { return quickButtons_; }
  void openHistory();

 protected:
  // "Записать значение" opens the value sheet, whatever the row's control.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void rebuildControl();
  void rebuildQuickValues();
  QPushButton* quickButton(const QuickValueButton& value);

  PlanTrackerRowModel model_;
  Hooks hooks_;
  InkLabel* title_ = nullptr;
  InkLabel* status_ = nullptr;
  InkLabel* caption_ = nullptr;
  QHBoxLayout* firstLine_ = nullptr;
  QWidget* control_ = nullptr;
  StatusCheckbox* checkbox_ = nullptr;
  TrackerStyle controlStyle_ = TrackerStyle::check;
  QHBoxLayout* quickLine_ = nullptr;
  std::vector<QPushButton*> quickButtons_;
  std::vector<QuickValueButton> shownQuick_;
};

}  // namespace quelto

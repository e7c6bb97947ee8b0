#pragma once

#include <QDialog>

#include "ui/goals/editor/goal_blocks_sheet_model.h"

class QAbstractButton;
class QListWidget;
class QPushButton;

namespace quelto {

class InkLabel;
class SegmentedPicker;

// The sheet "Порядок блоков": the scope ("Только эта цель" / "Все цели")
// with its note, the blocks in a list reordered by dragging (blocks this
// goal does not show say "нет у этой цели"), the reset and remove-own-order
// buttons, "Отмена" and "Готово".
class GoalBlocksSheet : public QDialog {
  Q_OBJECT

 public:
  explicit GoalBlocksSheet(GoalBlocksSheetModel model, QWidget* parent = nullptr);

  GoalBlocksSheetModel& model() { return model_; }
  QListWidget* list() const { return list_; }
  // Takes the list's order after a drag.
  void readListOrder();
  void saveAndClose();

 private:
  void refresh();
  void fillList();

  GoalBlocksSheetModel model_;
  SegmentedPicker* scopes_;
  QAbstractButton* goalScope_;
  QAbstractButton* allScope_;
  InkLabel* note_;
  QListWidget* list_;
  QPushButton* reset_;
  QPushButton* removeOwn_;
};

}  // namespace quelto

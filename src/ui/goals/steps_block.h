#pragma once

#include <map>

#include <QWidget>

#include "ui/goals/steps_block_model.h"

class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace quelto {

class BlockTitle;
class InkLabel;
class StatusCheckbox;
class StepRow;

// The steps block of a goal's page: a card of step rows (kept by step, so
// focus and open menus survive a refresh), the quick-add row and, for a
// manual goal, "Отметить цель достигнутой", with its header and footer.
// A row deletes its step from its context menu or with the Delete key.
class StepsBlock : public QWidget {
  Q_OBJECT

 public:
  explicit StepsBlock(StepsBlockModel& model, QWidget* parent = nullptr);

  // Redraws from the records.
  void refresh();
  QLineEdit* newStepField() const { return field_; }
  QPushButton* addButton() const { return add_; }
  StepRow* row(const Uuid& id) const;

 private:
  StepsBlockModel& model_;
  BlockTitle* header_;
  InkLabel* footer_;
  QVBoxLayout* rows_;
  std::map<Uuid, StepRow*> rowByStep_;
  QLineEdit* field_;
  QPushButton* add_;
  QPushButton* markAchieved_;
};

// One step: the check button, title with its badges, and the day menu.
class StepRow : public QWidget {
  Q_OBJECT

 public:
  StepRow(StepsBlockModel& model, const Uuid& id, QWidget* parent = nullptr);

  void setContent(const StepRowContent& content);
  const StepRowContent& content() const { return content_; }
  QPushButton* checkButton() const { return check_; }

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  StepsBlockModel& model_;
  Uuid id_;
  StepRowContent content_;
  QPushButton* check_;
  StatusCheckbox* box_;
  InkLabel* title_;
  QWidget* badge_;  // "обязательный" with its flag
  InkLabel* day_;
  QToolButton* menuButton_;
};

}  // namespace quelto

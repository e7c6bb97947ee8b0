#pragma once

#include <memory>

#include <QDialog>

#include "ui/goals/logs/goal_log_form.h"

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace quelto {

class DataServices;
class InkLabel;
class ModelContext;
class SegmentedPicker;
class UndoCenter;

// The sheet that records, corrects or deletes one value of a goal by hand
// (see GoalLogForm). It closes after a good save or deletion; after a
// failed one it stays open with the input and the save-error notice shows
// over it. Everything passed must outlive the sheet. Main thread only.
class GoalLogSheet : public QDialog {
  Q_OBJECT

 public:
  GoalLogSheet(std::shared_ptr<Goal> goal, std::shared_ptr<GoalLog> log, LocalDate today, ModelContext& context,
               DataServices& services, UndoCenter& undo, QWidget* parent = nullptr);

  GoalLogForm& form() { return form_; }
  QLineEdit* amountField() const { return amount_; }
  QPushButton* saveButton() const { return save_; }
  QPushButton* deleteButton() const { return delete_; }
  QDateEdit* dateEdit() const { return date_; }
  void save();
  // Asks "Удалить запись?" and deletes on "Удалить".
  void confirmDelete();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void sync();

  GoalLogForm form_;
  ModelContext& context_;
  DataServices& services_;
  UndoCenter& undo_;
  SegmentedPicker* type_ = nullptr;
  QLineEdit* amount_ = nullptr;
  QDateEdit* date_ = nullptr;
  QLineEdit* note_ = nullptr;
  InkLabel* footer_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* delete_ = nullptr;
};

}  // namespace quelto

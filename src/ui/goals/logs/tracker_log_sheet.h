#pragma once

#include <memory>

#include <QDialog>

#include "ui/goals/logs/tracker_log_form.h"

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace quelto {

class DataServices;
class ModelContext;
class UndoCenter;

// The sheet that records, corrects or deletes (at once, without a question)
// one entry of a plan action (see TrackerLogForm). It closes after a good
// save or deletion and stays open with the input after a failed one.
// Everything passed must outlive the sheet. Main thread only.
class TrackerLogSheet : public QDialog {
  Q_OBJECT

 public:
  TrackerLogSheet(std::shared_ptr<GoalTracker> tracker, std::shared_ptr<TrackerLog> log, LocalDate today,
                  ModelContext& context, DataServices& services, UndoCenter& undo, QWidget* parent = nullptr);

  TrackerLogForm& form() { return form_; }
  QLineEdit* valueField() const { return value_; }
  QPushButton* saveButton() const { return save_; }
  QPushButton* deleteButton() const { return delete_; }
  void save();
  void remove();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TrackerLogForm form_;
  ModelContext& context_;
  DataServices& services_;
  UndoCenter& undo_;
  QLineEdit* value_ = nullptr;
  QDateEdit* date_ = nullptr;
  QLineEdit* note_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* delete_ = nullptr;
};

}  // namespace quelto

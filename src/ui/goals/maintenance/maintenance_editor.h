#pragma once

#include <memory>

#include <QDialog>

#include "domain/local_date.h"
#include "ui/goals/maintenance/maintenance_editor_model.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;
class QWidget;

namespace quelto {

class InkLabel;

// The sheet that sets up an achieved goal's maintenance (see
// MaintenanceEditorModel). While a bound does not read, the bar at its foot
// says why and "Сохранить" is disabled. Otherwise "Сохранить" closes it
// whatever the save's outcome; the sheet closes before it saves, so a failed
// save's notice shows over the window rather than vanishing with the sheet. With the
// reminder on it then asks the notification layer for permission and
// ignores the answer. Everything passed must outlive the sheet. Main
// thread only.
class MaintenanceEditor : public QDialog {
  Q_OBJECT

 public:
  MaintenanceEditor(std::shared_ptr<Goal> goal, LocalDate today, ModelContext& context, DataServices& services,
                    QWidget* parent = nullptr);

  MaintenanceEditorModel& model() { return model_; }
  QPlainTextEdit* ruleField() const { return rule_; }
  QSpinBox* everyBox() const { return every_; }
  QCheckBox* reminderSwitch() const { return reminder_; }
  QTimeEdit* timeEdit() const { return time_; }
  QWidget* rangeRow() const { return range_; }
  QPushButton* saveButton() const { return save_; }
  InkLabel* validationBar() const { return validation_; }
  void save();

 private:
  void sync();

  MaintenanceEditorModel model_;
  LocalDate today_;
  ModelContext& context_;
  DataServices& services_;
  QPlainTextEdit* rule_ = nullptr;
  QWidget* range_ = nullptr;
  QSpinBox* every_ = nullptr;
  InkLabel* everyText_ = nullptr;
  QCheckBox* reminder_ = nullptr;
  QWidget* timeRow_ = nullptr;
  QTimeEdit* time_ = nullptr;
  InkLabel* validation_ = nullptr;
  QPushButton* save_ = nullptr;
};

}  // namespace quelto

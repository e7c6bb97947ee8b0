#pragma once

#include <memory>

#include <QDialog>

#include "ui/goals/plan/tracker_editor_model.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace quelto {

class CardSection;
class InkLabel;

// The sheet that creates, changes or deletes a plan action (see
// TrackerEditorModel). Rows hidden by the style or threshold keep their
// text. It closes after a good save or deletion and stays open after a
// failed one. Everything passed must outlive the sheet. Main thread only.
class TrackerEditorSheet : public QDialog {
  Q_OBJECT

 public:
  TrackerEditorSheet(std::shared_ptr<Goal> goal, std::shared_ptr<GoalTracker> tracker, ModelContext& context,
                     DataServices& services, QWidget* parent = nullptr);

  TrackerEditorModel& model() { return model_; }
  QLineEdit* nameField() const { return name_; }
  QComboBox* stylePicker() const { return style_; }
  QComboBox* thresholdPicker() const { return threshold_; }
  QLineEdit* quickField() const { return quick_; }
  QPushButton* saveButton() const { return save_; }
  InkLabel* validationBar() const { return validation_; }
  void save();
  // Asks "Удалить действие и его записи?" and deletes on "Удалить".
  void confirmDelete();

 private:
  void sync();

  TrackerEditorModel model_;
  ModelContext& context_;
  DataServices& services_;
  QLineEdit* name_ = nullptr;
  QComboBox* style_ = nullptr;
  QWidget* unitRow_ = nullptr;
  QWidget* aggregationRow_ = nullptr;
  QComboBox* aggregation_ = nullptr;
  InkLabel* styleFooter_ = nullptr;
  QComboBox* period_ = nullptr;
  QComboBox* threshold_ = nullptr;
  QWidget* lowRow_ = nullptr;
  InkLabel* lowLabel_ = nullptr;
  QLineEdit* low_ = nullptr;
  InkLabel* lowUnit_ = nullptr;
  QWidget* highRow_ = nullptr;
  InkLabel* highLabel_ = nullptr;
  QLineEdit* high_ = nullptr;
  InkLabel* highUnit_ = nullptr;
  CardSection* quickCard_ = nullptr;
  QLineEdit* quick_ = nullptr;
  InkLabel* validation_ = nullptr;
  QPushButton* save_ = nullptr;
};

}  // namespace quelto

#pragma once

#include <vector>

#include <QDialog>

#include "ui/goals/editor/goal_editor_model.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace quelto {

class GoalPhotoView;

// The goal form: title, result by kind, optional fields, caption, steps and
// notes in a scrolling form, "Отмена" and "Сохранить" (the default button,
// disabled while the input has a problem) with the problem in a bar under
// the form, and "Удалить цель" for an edited goal. Widgets only write the
// model's fields; the model decides and saves.
class GoalEditorDialog : public QDialog {
  Q_OBJECT

 public:
  explicit GoalEditorDialog(std::unique_ptr<GoalEditorModel> model, QWidget* parent = nullptr);

  GoalEditorModel& model() { return *model_; }
  QPushButton* saveButton() const { return save_; }
  QLabel* messageBar() const { return messageBar_; }
  QListWidget* stepList() const { return stepList_; }
  // Loads the picture file off the main thread; the last pick wins.
  void pickPhotoFile(const QString& path);
  // Saves and closes after a good save.
  void trySave();

 signals:
  // A picked photo's load was applied to the form.
  void photoApplied();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refresh();
  void fillSteps();
  void readSteps();
  void confirmDelete();

  std::unique_ptr<GoalEditorModel> model_;
  QLineEdit* title_ = nullptr;
  QComboBox* kind_ = nullptr;
  QComboBox* currency_ = nullptr;
  QLabel* resultFooter_ = nullptr;
  QWidget* savingsRows_ = nullptr;
  QWidget* measuredRows_ = nullptr;
  QWidget* directionRow_ = nullptr;
  QLabel* stepsHint_ = nullptr;
  QLabel* goalValueLabel_ = nullptr;
  QLineEdit* goalValue_ = nullptr;
  QWidget* quickSection_ = nullptr;
  std::vector<QCheckBox*> actionToggles_;  // in the order of suggestedActionRows()
  QComboBox* quickAction_ = nullptr;
  std::vector<QuickActionOption> shownQuickOptions_;
  QLineEdit* customSphere_ = nullptr;
  GoalPhotoView* photo_ = nullptr;
  QCheckBox* widgetPhoto_ = nullptr;
  QPushButton* removePhoto_ = nullptr;
  QPushButton* pickPhoto_ = nullptr;
  QDateEdit* deadline_ = nullptr;
  QFormLayout* deadlineRows_ = nullptr;
  QLabel* stepsHeader_ = nullptr;
  QLabel* stepsFooter_ = nullptr;
  QListWidget* stepList_ = nullptr;
  QWidget* templateSteps_ = nullptr;
  QLineEdit* newStep_ = nullptr;
  QPushButton* addStep_ = nullptr;
  QLabel* messageBar_ = nullptr;
  QPushButton* save_ = nullptr;
};

}  // namespace quelto

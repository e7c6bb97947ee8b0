#pragma once

#include <string>
#include <vector>

#include <QDialog>

#include "ui/goals/editor/goal_editor_model.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace quelto {

class BlockTitle;
class GoalPhotoView;
class KeyedRows;
class StepRowDelegate;

// The goal form: title, result by kind, actions, optional fields, caption,
// photo, steps and notes, each on a card as the habit editor shows its
// parts, in a scrolling form, "Отмена" and "Сохранить" (the default button,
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
  // The template steps offered as "Добавить «…»" buttons, in order.
  QWidget* templateOffers() const { return templateSteps_; }
  // The caption phrases' buttons, in order (none while they are hidden).
  std::vector<QPushButton*> captionPhrases() const;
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
  // The form's cards, in their order.
  QWidget* titleSection();
  QWidget* resultSection();
  QWidget* actionsSection();
  QWidget* optionalSection();
  QWidget* captionSection();
  QWidget* photoSection();
  QWidget* stepsSection();
  QWidget* notesSection();
  QWidget* deleteSection();
  void refresh();
  // Shows or hides the caption phrases, made for the title and kind now.
  void syncSuggestions();
  void fillSteps();
  // Shows each row's required flag under the steps kind, hides them under
  // the others; a row without its flag gets one.
  void placeFlags();
  void flipRequired(int row);
  // The "Добавить «…»" buttons of the template's steps no row holds yet.
  void fillTemplateOffers();
  void readSteps();
  void confirmDelete();

  std::unique_ptr<GoalEditorModel> model_;
  QLineEdit* title_ = nullptr;
  QComboBox* kind_ = nullptr;
  QComboBox* currency_ = nullptr;
  QLabel* resultFooter_ = nullptr;
  std::vector<QWidget*> savingsRows_;
  std::vector<QWidget*> measuredRows_;  // the direction's among them
  QWidget* directionRow_ = nullptr;
  QLabel* stepsHint_ = nullptr;
  QLabel* goalValueLabel_ = nullptr;
  QLineEdit* target_ = nullptr;
  QLineEdit* start_ = nullptr;
  QLineEdit* startValue_ = nullptr;
  QLineEdit* goalValue_ = nullptr;
  std::vector<QCheckBox*> actionToggles_;  // in the order of suggestedActionRows()
  std::vector<QLabel*> actionDetails_;     // under each toggle, in the same order
  QComboBox* quickAction_ = nullptr;
  QWidget* quickRow_ = nullptr;
  std::vector<QuickActionOption> shownQuickOptions_;
  QLineEdit* customSphere_ = nullptr;
  GoalPhotoView* photo_ = nullptr;
  QCheckBox* widgetPhoto_ = nullptr;
  QPushButton* removePhoto_ = nullptr;
  QPushButton* pickPhoto_ = nullptr;
  QDateEdit* deadline_ = nullptr;
  QWidget* deadlineRow_ = nullptr;
  QLineEdit* caption_ = nullptr;
  QPushButton* suggest_ = nullptr;
  KeyedRows* phrases_ = nullptr;
  BlockTitle* stepsHeader_ = nullptr;
  QLabel* stepsFooter_ = nullptr;
  QListWidget* stepList_ = nullptr;
  StepRowDelegate* stepRows_ = nullptr;
  bool flagsShown_ = false;
  QWidget* templateSteps_ = nullptr;
  std::vector<std::string> shownOffers_;
  QLineEdit* newStep_ = nullptr;
  QPushButton* addStep_ = nullptr;
  QLabel* messageBar_ = nullptr;
  QPushButton* save_ = nullptr;
};

}  // namespace quelto

#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "platform/subscription.h"
#include "ui/goals/review/weekly_review_model.h"

class QPlainTextEdit;
class QToolButton;

namespace quelto {

class InkLabel;
class Settings;
class ToviIcon;

// The weekly review block of a goal's page: the week navigation, the week
// fact (spoken by Тови while the mascot is on, else the "Факт недели"
// row), the result and actions rows and the next step, a field of one to
// three lines that stores its text for the shown week when Return is
// pressed, when it loses the focus, or before the week or goal changes.
// `context`, `services` and `settings` must outlive it. Main thread only.
class WeeklyReviewSection : public QWidget {
  Q_OBJECT

 public:
  WeeklyReviewSection(std::shared_ptr<Goal> goal, WeeklyReviewInputs inputs, ModelContext& context,
                      DataServices& services, QWidget* parent = nullptr);
  // Stores a typed step that was not stored yet (the page goes when another
  // goal is shown, before the field could lose the focus).
  ~WeeklyReviewSection() override;

  WeeklyReviewModel& model() { return model_; }
  // New inputs after a save or a day change; the typed step stays.
  void setInputs(WeeklyReviewInputs inputs);
  // Another goal in the same place: the typed step is stored for the old one.
  void setGoal(std::shared_ptr<Goal> goal);
  void refresh();

  QToolButton* previousButton() const { return previous_; }
  QToolButton* nextButton() const { return next_; }
  QPlainTextEdit* nextStepField() const { return field_; }
  InkLabel* weekTitle() const { return weekTitle_; }
  InkLabel* resultText() const { return result_; }
  InkLabel* actionsText() const { return actions_; }
  QWidget* factRow() const { return fact_; }
  // The mascot's icon in the week fact's line.
  ToviIcon* factMascot() const { return mascotIcon_; }

  void showPreviousWeek();
  void showNextWeek();
  void saveNextStep();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void loadField();
  void fitField();

  WeeklyReviewModel model_;
  ModelContext& context_;
  DataServices& services_;
  QToolButton* previous_ = nullptr;
  QToolButton* next_ = nullptr;
  InkLabel* weekTitle_ = nullptr;
  QWidget* fact_ = nullptr;
  QWidget* mascotLine_ = nullptr;
  ToviIcon* mascotIcon_ = nullptr;
  InkLabel* mascotFact_ = nullptr;
  QWidget* mascotNote_ = nullptr;
  InkLabel* mascotNoteText_ = nullptr;
  QWidget* factPlain_ = nullptr;
  InkLabel* factPlainText_ = nullptr;
  InkLabel* result_ = nullptr;
  InkLabel* actions_ = nullptr;
  QPlainTextEdit* field_ = nullptr;
  QToolButton* steps_ = nullptr;
  Subscription toviWatch_;
};

}  // namespace quelto

#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "domain/local_date.h"
#include "domain/stats_engine.h"
#include "platform/subscription.h"
#include "ui/goals/goal_detail_model.h"
#include "ui/goals/steps_block_model.h"

class QComboBox;


class QPushButton;
class QScrollArea;
class QStackedLayout;
class QToolButton;
class QVBoxLayout;

namespace quelto {

class CardSection;
class GoalNotesField;
class HistoryBlock;
class PaceBlock;
class MaintenanceBlock;
class MaintenanceBlockModel;
class PlanBlock;
class PlanBlockModel;
class HistoryBlockModel;
class StepsBlock;
class Chip;
class GoalPhotoView;
class InkLabel;
class ProgressRing;
class StatLine;
class SymbolLabel;
class GoalTracker;
class UndoCenter;
class CalendarFileOpener;
class WeeklyReviewSection;

// The page of one goal: the block-order card, the Result card (header rows,
// progress, explanation, log button, status picker, pin button) and the
// eight block slots in the stored order, with the actions menu and the
// sheets its state opens; the tab that holds it shows the window's undo bar
// below it. It re-reads the store after every save (good or failed) and
// when either block-order setting changes, updating its parts in place; a
// deleted goal turns it into "Цель удалена" and `onGone` is called.
// Everything passed must outlive the page. Main thread only.
class GoalDetailView : public QWidget {
  Q_OBJECT

 public:
  GoalDetailView(std::shared_ptr<Goal> goal, ModelContext& context, DataServices& services, UndoCenter& undo,
                 AppRouter& router, LocalDate today, QWidget* parent = nullptr);
  ~GoalDetailView() override;

  GoalDetailModel& model() { return *model_; }
  void setToday(LocalDate today);
  // The window's engine, which the linked habits' rows and the weekly
  // review's habit lines ask; redraws them.
  void setEngine(StatsEngine engine);
  // Whether changes happen without animation (the desktop's reduced
  // motion); none: motion is allowed.
  void setReduceMotion(std::function<bool()> reduceMotion) { reduceMotion_ = std::move(reduceMotion); }
  // Called once when the goal is gone (the host closes the page).
  void setOnGone(std::function<void()> onGone) { onGone_ = std::move(onGone); }
  // The page shows the main store: the block-order sheet then drops own
  // orders of deleted goals when it saves (never for the demo store).
  void setMainStore(bool mainStore) { mainStore_ = mainStore; }
  // Places a back button before the title; `onBack` pops the page.
  void setBackAction(std::function<void()> onBack);
  // The slot of `block`; empty until its content is placed there.
  QWidget* blockSlot(GoalBlock block) const;
  // Re-reads the store and updates the page.
  void refresh();

  QComboBox* statusPicker() const { return statusPicker_; }
  QPushButton* pinButton() const { return pinButton_; }
  bool showsGone() const;
  StepsBlock* stepsBlock() const { return stepsBlock_; }
  StepsBlockModel& stepsModel() { return *stepsModel_; }
  GoalNotesField* notesField() const { return notes_; }
  HistoryBlock* historyBlock() const { return history_; }
  HistoryBlockModel& historyModel() { return *historyModel_; }
  PlanBlockModel& planModel() { return *planModel_; }
  MaintenanceBlock* maintenanceBlock() const { return maintenance_; }
  void setCalendar(PeriodCalendar calendar);
  WeeklyReviewSection* reviewSection() const { return review_; }
  // How many times the review was handed new inputs (for tests: once per save).
  std::int64_t reviewBuilds() const { return reviewBuilds_; }
  // Shows the history of `tracker` over the page.
  void pushTrackerHistory(const std::shared_ptr<GoalTracker>& tracker);
  // The open sheet dialog, if any.
  QDialog* openSheet() const { return qobject_cast<QDialog*>(sheet_.data()); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildPage();
  QWidget* buildResultSummary();
  void updateResult();
  void placeBlocks();
  void animateMovedBlocks(const std::vector<GoalBlock>& before, const std::vector<GoalBlock>& after);
  void syncSheets();
  // A save reaches the page three times (the page's own reload, the week
  // rule and the engine the window publishes): the review, whose inputs read
  // every log and entry of the goal, is rebuilt once, after all of them.
  void requestReview();
  void buildReview();
  // Opens `sheet` as the page's sheet; closing it applies `clear`.
  void presentSheet(QDialog* sheet, std::function<void(GoalDetailModel::Sheets&)> clear);

  std::unique_ptr<GoalDetailModel> model_;
  std::unique_ptr<CalendarFileOpener> calendarOpener_;
  std::function<bool()> reduceMotion_;
  ModelContext& context_;
  UndoCenter& undo_;
  std::unique_ptr<StepsBlockModel> stepsModel_;
  StepsBlock* stepsBlock_ = nullptr;
  GoalNotesField* notes_ = nullptr;
  std::unique_ptr<HistoryBlockModel> historyModel_;
  HistoryBlock* history_ = nullptr;
  std::unique_ptr<PlanBlockModel> planModel_;
  PlanBlock* plan_ = nullptr;
  std::unique_ptr<MaintenanceBlockModel> maintenanceModel_;
  MaintenanceBlock* maintenance_ = nullptr;
  PaceBlock* pace_ = nullptr;
  WeeklyReviewSection* review_ = nullptr;
  std::optional<StatsEngine> engine_;
  bool reviewPending_ = false;
  std::int64_t reviewBuilds_ = 0;
  std::function<void()> onGone_;
  bool goneReported_ = false;
  bool mainStore_ = false;

  QStackedLayout* pages_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QWidget* gonePage_ = nullptr;
  QWidget* cardPage_ = nullptr;
  QToolButton* backButton_ = nullptr;
  QToolButton* actionsButton_ = nullptr;
  InkLabel* blockOrderNote_ = nullptr;
  GoalPhotoView* photo_ = nullptr;
  Chip* sphereChip_ = nullptr;
  Chip* kindChip_ = nullptr;
  SymbolLabel* pinMark_ = nullptr;
  InkLabel* title_ = nullptr;
  InkLabel* caption_ = nullptr;
  InkLabel* details_ = nullptr;
  ProgressRing* ring_ = nullptr;
  InkLabel* percent_ = nullptr;
  InkLabel* headline_ = nullptr;
  InkLabel* detail_ = nullptr;
  InkLabel* explanation_ = nullptr;
  QPushButton* logButton_ = nullptr;
  QVBoxLayout* attributes_ = nullptr;
  QComboBox* statusPicker_ = nullptr;
  QPushButton* pinButton_ = nullptr;
  QVBoxLayout* blocksLayout_ = nullptr;
  std::map<GoalBlock, QWidget*> slots_;
  std::vector<GoalBlock> placedOrder_;
  // Held as a plain object: a closing sheet's handlers run from QWidget's
  // destructor, when it is no longer a dialog, and look at this pointer.
  QPointer<QObject> sheet_;
  QPointer<QObject> achievedAlert_;
  GoalDetailModel::Sheets shownSheets_;

  Subscription savedWatch_;
  Subscription failedWatch_;
  Subscription orderWatch_;
  Subscription ownOrdersWatch_;
  Subscription pendingWatch_;
};

}  // namespace quelto

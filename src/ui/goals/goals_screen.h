#pragma once

#include <map>
#include <memory>
#include <optional>

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include "domain/local_date.h"
#include "domain/stats_engine.h"
#include "domain/period_calendar.h"
#include "platform/subscription.h"
#include "ui/goals/goals_screen_model.h"


class QListView;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace quelto {

class DataServices;
class GoalCard;
class GoalDetailView;
class GoalListModel;
class GoalsSummaryCard;
class InkLabel;
class NavigationStack;
class Settings;
class UndoCenter;

// The goals tab. From 640 points wide: the list column (0.38 of the width,
// 280…380 points) beside the selected goal's page, each in its own
// navigation stack; narrower: one column of goal cards whose pages are
// pushed over it. Both show the header block (demo notice, summary card,
// filter bar, empty state), and the window's undo bar stands under either
// at the tab's bottom edge. It re-reads the store after every save, keeps
// rows and cards by goal, carries out the router's open-goal requests and
// starts adding a goal (Ctrl+Shift+N while the tab shows). Everything
// passed must outlive the screen. Main thread only.
class GoalsScreen : public QWidget {
  Q_OBJECT

 public:
  GoalsScreen(ModelContext& context, DataServices& services, UndoCenter& undo, AppRouter& router,
              QWidget* parent = nullptr);
  ~GoalsScreen() override;

  GoalsScreenModel& model() { return model_; }
  void setToday(LocalDate today);
  void setCalendar(PeriodCalendar calendar);
  // The window's engine, handed to every goal page.
  void setEngine(StatsEngine engine);
  // The tab shows the main store (see GoalDetailView::setMainStore).
  void setMainStore(bool mainStore) { mainStore_ = mainStore; }
  // Re-reads the store and updates what is shown.
  void refresh();

  bool isSplit() const { return split_; }
  // The list column's width in the split layout.
  int listColumnWidth() const;
  QListView* listView() const { return listView_; }
  GoalListModel* listModel() const { return listModel_; }
  GoalsSummaryCard* summaryCard() const { return summary_; }
  // The page shown in the detail pane, or pushed in the stacked layout.
  GoalDetailView* detailPage() const;
  GoalDetailView* pushedPage() const;
  NavigationStack* detailStack() const { return detailStack_; }
  NavigationStack* cardStack() const { return cardStack_; }
  const std::map<Uuid, GoalCard*>& cards() const { return cards_; }
  QDialog* openDialog() const { return qobject_cast<QDialog*>(dialog_.data()); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* buildToolbar();
  QWidget* buildHeaderBlock();
  void applyLayout();
  void updateHeader();
  void updateList();
  void updateCards();
  void updateDetailPane();
  void pushPage(const std::shared_ptr<Goal>& goal, bool opened);
  void syncSheets();
  // Gives the keyboard to the row (or card) of the goal just created and
  // says it was added.
  void showCreated(const Uuid& id, const std::string& title);
  GoalDetailView* makePage(const std::shared_ptr<Goal>& goal);

  ModelContext& context_;
  DataServices& services_;
  UndoCenter& undo_;
  AppRouter& router_;
  GoalsScreenModel model_;
  LocalDate today_;
  PeriodCalendar calendar_;
  std::optional<StatsEngine> engine_;
  bool split_ = true;
  bool mainStore_ = false;

  QWidget* headerBlock_ = nullptr;
  GoalsSummaryCard* summary_ = nullptr;
  QWidget* filterBar_ = nullptr;
  InkLabel* filterLabel_ = nullptr;
  QWidget* emptyState_ = nullptr;

  QWidget* splitView_ = nullptr;
  QWidget* listColumn_ = nullptr;
  QVBoxLayout* listHeaderSlot_ = nullptr;
  QWidget* goalsHeading_ = nullptr;
  QListView* listView_ = nullptr;
  GoalListModel* listModel_ = nullptr;
  NavigationStack* detailStack_ = nullptr;
  std::optional<Uuid> detailGoal_;

  NavigationStack* cardStack_ = nullptr;
  QVBoxLayout* cardHeaderSlot_ = nullptr;
  QVBoxLayout* cardsLayout_ = nullptr;
  std::map<Uuid, GoalCard*> cards_;
  std::shared_ptr<Goal> pushedOpened_;

  // Held as a QObject: it is still read while the dialog's destructor
  // announces its end, when it is no longer a QDialog.
  QPointer<QObject> dialog_;
  bool pickerShown_ = false;
  bool updatingList_ = false;
  bool editorShown_ = false;

  Subscription savedWatch_;
  Subscription failedWatch_;
  Subscription requestWatch_;
};

}  // namespace quelto

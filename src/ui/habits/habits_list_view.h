#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "domain/local_date.h"
#include "domain/uuid.h"
#include "platform/subscription.h"
#include "ui/today/today_hooks.h"

class QLabel;
class QListView;

namespace quelto {

class DataServices;
class Habit;
class HabitsListModel;
class ModelContext;

// The page "Все привычки": the active habits, dragged into order, and the
// archive. A row opens the habit's history; its menu edits it and archives
// or restores it; "Добавить" creates a habit; a back button before the
// title leaves the page when the host gives a back action. Redraws in place
// after every save.
class HabitsListView : public QWidget {
  Q_OBJECT

 public:
  struct Callbacks {
    // The back action; without one there is no back button.
    std::function<void()> onBack;
    std::function<void(const std::shared_ptr<Habit>&)> onHistory;
    std::function<void(const std::shared_ptr<Habit>&)> onEdit;
    std::function<void()> onAdd;
  };

  HabitsListView(ModelContext& context, DataServices& services, TodayHooks hooks, LocalDate today,
                 Callbacks callbacks, QWidget* parent = nullptr);
  ~HabitsListView() override;

  void setToday(LocalDate today);
  void refresh();

  // Makes the row of the active habit `id` the current one of its list and
  // gives the list the keyboard; returns the list, or null when no active
  // row shows the habit.
  QWidget* focusHabit(const Uuid& id);

  // The page's actions on a habit, as its menu carries them out.
  void archive(const std::shared_ptr<Habit>& habit);
  void restore(const std::shared_ptr<Habit>& habit);

  HabitsListModel& activeModel() const { return *active_; }
  HabitsListModel& archivedModel() const { return *archived_; }
  QListView* activeList() const { return activeList_; }
  QListView* archivedList() const { return archivedList_; }
  bool showsNoActiveText() const;
  bool showsArchive() const;

 protected:
  // Clicks on a row's action button archive or restore instead of opening.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QListView* makeList(HabitsListModel* model);
  void showMenu(QListView* list, const QPoint& position);

  ModelContext& context_;
  DataServices& services_;
  TodayHooks hooks_;
  LocalDate today_;
  Callbacks callbacks_;
  HabitsListModel* active_ = nullptr;
  HabitsListModel* archived_ = nullptr;
  QListView* activeList_ = nullptr;
  QListView* archivedList_ = nullptr;
  QLabel* noActive_ = nullptr;
  QWidget* archiveSection_ = nullptr;
  // The row whose action button took the latest press, until the release:
  // the button acts only when the release is on the same button.
  QListView* pressedList_ = nullptr;
  std::shared_ptr<Habit> pressedHabit_;
  Subscription savedWatch_;
  Subscription failedWatch_;
};

}  // namespace quelto

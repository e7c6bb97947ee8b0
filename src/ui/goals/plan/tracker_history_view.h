#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "platform/subscription.h"
#include "ui/goals/plan/tracker_history_model.h"

class QDialog;
class QListWidget;
class QListWidgetItem;
class QToolButton;

namespace quelto {

class InkLabel;

// The page of one plan action: its last six periods against the plan and
// every entry (day, note, value), newest first. A click on an entry, or
// Return, corrects it; a click with Ctrl or Shift only selects. "Записать"
// adds one, "Настроить" edits the action (disabled without an owning
// goal); selected entries are deleted together with the Delete key or the
// context menu, with one undo entry, which the window's undo bar below the
// page's host offers. It re-reads the store after every save and calls
// `onDismiss` once when its action is gone. Everything passed must outlive
// the view. Main thread only.
class TrackerHistoryView : public QWidget {
  Q_OBJECT

 public:
  TrackerHistoryView(std::shared_ptr<GoalTracker> tracker, ModelContext& context, DataServices& services,
                     UndoCenter& undo, LocalDate today, PeriodCalendar calendar, QWidget* parent = nullptr);

  TrackerHistoryModel& model() { return model_; }
  void setOnDismiss(std::function<void()> onDismiss) { onDismiss_ = std::move(onDismiss); }
  void refresh();
  QListWidget* entryList() const { return list_; }
  QToolButton* configureButton() const { return configure_; }
  QDialog* openSheet() const { return sheet_; }
  // Deletes the selected entries.
  void deleteSelected();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void present(QDialog* sheet);
  // Opens the entry sheet for the row's entry, unless a sheet is open.
  void openEntry(QListWidgetItem* item);

  TrackerHistoryModel model_;
  ModelContext& context_;
  DataServices& services_;
  UndoCenter& undo_;
  std::function<void()> onDismiss_;
  bool dismissed_ = false;
  InkLabel* title_ = nullptr;
  QToolButton* configure_ = nullptr;
  std::vector<InkLabel*> periodRanges_;
  std::vector<InkLabel*> periodStatuses_;
  std::array<bool, 6> met_{};
  InkLabel* planFooter_ = nullptr;
  InkLabel* empty_ = nullptr;
  QListWidget* list_ = nullptr;
  std::map<Uuid, QListWidgetItem*> items_;
  QPointer<QDialog> sheet_;
  Subscription savedWatch_;
  Subscription failedWatch_;
};

}  // namespace quelto

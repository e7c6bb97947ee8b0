#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "ui/today/habit_day_actions.h"

class QToolButton;

namespace quelto {

// Wraps one habit row of a day: its context menu (`menuItems`), and the
// quick buttons that appear while the pointer is over the row ("В архив",
// "Изменить" and, for reorderable rows, a handle to drag the row by).
class DayRowFrame : public QWidget {
  Q_OBJECT

 public:
  // The MIME type of a dragged day row; its data is the row's index.
  static constexpr const char* kMimeType = "application/x-quelto-day-row";

  // `row` is taken over. `onAction` runs a menu or button action.
  // `dragIndex` is the row's place among the reorderable rows, or −1.
  DayRowFrame(QWidget* row, std::vector<HabitMenuItem> menuItems,
              std::function<void(HabitMenuItem::Action)> onAction, int dragIndex, QWidget* parent = nullptr);

  // The wrapped row.
  QWidget* row() const { return row_; }
  // New menu, actions and place for the same row, in place.
  void update(std::vector<HabitMenuItem> menuItems, std::function<void(HabitMenuItem::Action)> onAction,
              int dragIndex);
  bool quickButtonsShown() const { return quickButtonsShown_; }

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void setQuickButtonsShown(bool shown);

  std::vector<HabitMenuItem> menuItems_;
  std::function<void(HabitMenuItem::Action)> onAction_;
  QWidget* row_;
  std::vector<QWidget*> quickButtons_;
  int dragIndex_ = -1;
  bool quickButtonsShown_ = true;
};

}  // namespace quelto

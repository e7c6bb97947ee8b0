#pragma once

#include <functional>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "ui/today/habit_day_actions.h"

class QToolButton;

namespace quelto {

// Wraps one habit row of a day: its context menu (`menuItems`), and the
// quick buttons that appear while the pointer is over the row ("В архив",
// "Изменить" and, for reorderable rows, a handle to drag the row by). The
// buttons take no room of their own: the row spans the frame, and while
// the pointer is over it they stand over the end of its title area, just
// before the row's trailing control, on the card's fill.
class DayRowFrame : public QWidget {
  Q_OBJECT

 public:
  // The MIME type of a dragged day row; its data is the row's index.
  static constexpr const char* kMimeType = "application/x-quelto-day-row";

  // `row` is taken over. `onAction` runs a menu or button action.
  // `dragIndex` is the row's place among the reorderable rows, or −1.
  // `trailing`, a control of `row` at its end (a badge, a plus button), is
  // left uncovered by the quick buttons; none: they stand at the row's end.
  DayRowFrame(QWidget* row, std::vector<HabitMenuItem> menuItems,
              std::function<void(HabitMenuItem::Action)> onAction, int dragIndex, QWidget* trailing = nullptr,
              QWidget* parent = nullptr);

  // The wrapped row.
  QWidget* row() const { return row_; }
  // New menu, actions and place for the same row, in place.
  void update(std::vector<HabitMenuItem> menuItems, std::function<void(HabitMenuItem::Action)> onAction,
              int dragIndex);
  // The keyboard's way to move a reorderable row (see row_moves.h): Alt+Up
  // and Alt+Down with the focus in the row, and "Поднять выше" and
  // "Опустить ниже" in its menu, call `move` with the row's place and the
  // step (−1 or +1); `count` tells how many reorderable rows there are.
  void setMoves(std::function<int()> count, std::function<void(int index, int step)> move);
  bool quickButtonsShown() const { return quickButtonsShown_; }
  // The strip that holds the quick buttons, over the row.
  QWidget* quickButtons() const { return quickBar_; }

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setQuickButtonsShown(bool shown);
  // Puts the strip before the trailing control, as tall as the row.
  void placeQuickButtons();
  void moveBy(int step);

  std::vector<HabitMenuItem> menuItems_;
  std::function<void(HabitMenuItem::Action)> onAction_;
  QWidget* row_;
  QPointer<QWidget> trailing_;
  QWidget* quickBar_ = nullptr;
  std::vector<QWidget*> quickButtons_;
  int dragIndex_ = -1;
  std::function<int()> moveCount_;
  std::function<void(int, int)> move_;
  bool quickButtonsShown_ = true;
};

}  // namespace quelto

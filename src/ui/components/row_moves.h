#pragma once

#include <functional>
#include <string>

class QAbstractItemView;
class QKeyEvent;
class QMenu;
class QString;

namespace quelto {

// The keyboard's way to reorder what the pointer reorders by dragging, one
// for every list whose rows can be moved: Alt+Up and Alt+Down move the
// focused row one place, the row's menu offers the same as "Поднять выше"
// and "Опустить ниже", and the row's new place is spoken. Main thread only.

// −1 for Alt+Up, +1 for Alt+Down (keypad arrows too), 0 for any other key.
int moveStepOf(const QKeyEvent& press);

// Adds "Поднять выше" (when `index` is not the first of `count`) and
// "Опустить ниже" (when it is not the last) to `menu`; each calls `move`
// with its step (−1 or +1).
void addMoveItems(QMenu& menu, int index, int count, const std::function<void(int step)>& move);

// The words that tell `title`'s new place: "«Вода»: место 2 из 5".
// `index` counts from 0.
QString movedWords(const std::string& title, int index, int count);

// Moves the current row of `list` one place by `step` through its model's
// `moveRows` (the drag's own way), keeps it current and speaks its new
// place with `title` (the row's name). False when the row is at that end or
// there is no current row.
bool moveCurrentRow(QAbstractItemView& list, int step, const std::string& title);

}  // namespace quelto

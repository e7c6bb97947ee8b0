/*
 * Reorders the rows of a list from the keyboard or a menu. A key press or a menu item is turned
 * into a step of −1 or +1, and moveCurrentRow applies that step through the list's model. After a
 * successful move it restores the current row and announces the new place with movedWords.
 */
#include "ui/components/row_moves.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMenu>

#include "domain/localization.h"
#include "ui/components/accessible_events.h"
#include "ui/components/colors.h"
#include "ui/components/symbol_icon.h"

namespace quelto {

int moveStepOf(const QKeyEvent& press) {
  // Keypad arrows carry KeypadModifier, so it is masked out first. The rest must be exactly Alt:
  // Alt+Shift+Up gives 0.
  if ((press.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return 0;
  if (press.key() == Qt::Key_Up) return -1;
  if (press.key() == Qt::Key_Down) return 1;
  return 0;
}

void addMoveItems(QMenu& menu, int index, int count, const std::function<void(int step)>& move) {
  if (index > 0) {
    QAction* up = menu.addAction(symbolIcon("arrow.up", primaryTextColor),
                                 QString::fromStdString(localized("Поднять выше")), [move] { move(-1); });
    up->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
  }
  if (index + 1 < count) {
    QAction* down = menu.addAction(symbolIcon("arrow.down", primaryTextColor),
                                   QString::fromStdString(localized("Опустить ниже")), [move] { move(1); });
    down->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
  }
}

QString movedWords(const std::string& title, int index, int count) {
  // The numbers are formatted to text first, since each slot of the sentence takes a text.
  return QString::fromStdString(localizedFormat(
      "«%@»: место %@ из %@", {title, localizedFormat("%lld", {index + 1}), localizedFormat("%lld", {count})}));
}

bool moveCurrentRow(QAbstractItemView& list, int step, const std::string& title) {
  QAbstractItemModel* model = list.model();
  const QModelIndex current = list.currentIndex();
  if (model == nullptr || !current.isValid() || step == 0) return false;
  const int from = current.row();
  const int to = from + step;
  const int count = model->rowCount(current.parent());
  if (to < 0 || to >= count) return false;
  // The destination counts rows before the move: one further down for a
  // step down.
  if (!model->moveRows(current.parent(), from, 1, current.parent(), step > 0 ? to + 1 : to)) return false;
  // `current` was taken before the move, so the index is asked for again at `to`. Moving row 1 of
  // 3 down passes destination 3, yet the row lands at 2.
  const QModelIndex moved = model->index(to, current.column(), current.parent());
  list.setCurrentIndex(moved);
  list.scrollTo(moved);
  announce(list, movedWords(title, to, count));
  return true;
}

}  // namespace quelto

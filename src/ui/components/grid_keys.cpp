#include "ui/components/grid_keys.h"

#include <algorithm>

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace quelto {
namespace {

// Enabled and not hidden on purpose: a cell just made is hidden until its
// table shows it, and it takes the keys as it does.
bool usable(const QWidget* cell) {
  return cell != nullptr && cell->isEnabled() &&
         !(cell->isHidden() && cell->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

}  // namespace

GridKeys::GridKeys(QWidget& table, std::function<Rows()> rows, std::function<QWidget*()> start)
    : QObject(&table), table_(table), rowsOf_(std::move(rows)), start_(std::move(start)) {}

void GridKeys::refresh() {
  rows_ = rowsOf_();
  bool stopShown = false;
  QWidget* first = nullptr;
  for (const auto& row : rows_) {
    for (QWidget* cell : row) {
      cell->installEventFilter(this);
      if (cell == stop_) stopShown = true;
      if (first == nullptr && usable(cell)) first = cell;
    }
  }
  if (!stopShown || !usable(stop_)) {
    QWidget* start = start_ ? start_() : nullptr;
    stop_ = usable(start) ? start : first;
  }
  for (const auto& row : rows_) {
    for (QWidget* cell : row) cell->setFocusPolicy(cell == stop_ ? Qt::TabFocus : Qt::NoFocus);
  }
}

void GridKeys::restart() {
  bool focused = false;
  for (const auto& row : rowsOf_()) {
    for (const QWidget* cell : row) focused = focused || cell->hasFocus();
  }
  if (!focused) stop_ = nullptr;
  refresh();
}

bool GridKeys::eventFilter(QObject* watched, QEvent* event) {
  const bool clicked = event->type() == QEvent::MouseButtonPress &&
                       static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::FocusIn && !clicked) return false;
  std::size_t row = 0;
  std::size_t column = 0;
  bool found = false;
  for (std::size_t r = 0; r < rows_.size() && !found; ++r) {
    for (std::size_t c = 0; c < rows_[r].size(); ++c) {
      if (rows_[r][c] != watched) continue;
      row = r;
      column = c;
      found = true;
      break;
    }
  }
  if (!found) return false;
  if (clicked) {
    // The keys go on from the cell clicked, as in any table: left where it
    // was, the focus could be on a button far away that the next Space
    // would press.
    if (usable(rows_[row][column])) moveTo(rows_[row][column]);
    return false;
  }
  if (event->type() == QEvent::FocusIn) {
    // Reached some other way (a click on a field, the program): the table
    // is entered here next time.
    if (stop_ != watched) moveTo(rows_[row][column]);
    return false;
  }
  const auto* press = static_cast<QKeyEvent*>(event);
  if ((press->modifiers() & ~Qt::KeypadModifier) != 0) return false;
  switch (press->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End: break;
    default: return false;
  }
  // At an edge the key does nothing: it does not leave the table as a
  // button's arrow keys would.
  if (QWidget* next = target(press->key(), row, column)) moveTo(next);
  event->accept();
  return true;
}

QWidget* GridKeys::target(int key, std::size_t row, std::size_t column) const {
  const bool mirrored = table_.layoutDirection() == Qt::RightToLeft;
  if (mirrored && (key == Qt::Key_Left || key == Qt::Key_Right)) key = key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
  const std::vector<QWidget*>& cells = rows_[row];
  switch (key) {
    case Qt::Key_Right:
      for (std::size_t c = column + 1; c < cells.size(); ++c) {
        if (usable(cells[c])) return cells[c];
      }
      return nullptr;
    case Qt::Key_Left:
      for (std::size_t c = column; c-- > 0;) {
        if (usable(cells[c])) return cells[c];
      }
      return nullptr;
    case Qt::Key_Home:
      for (QWidget* cell : cells) {
        if (usable(cell)) return cell;
      }
      return nullptr;
    case Qt::Key_End:
      for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
        if (usable(*it)) return *it;
      }
      return nullptr;
    case Qt::Key_Up:
    case Qt::Key_Down: {
      const bool down = key == Qt::Key_Down;
      for (std::size_t r = row; down ? r + 1 < rows_.size() : r > 0;) {
        r = down ? r + 1 : r - 1;
        if (rows_[r].empty()) continue;
        QWidget* cell = rows_[r][std::min(column, rows_[r].size() - 1)];
        if (usable(cell)) return cell;
      }
      return nullptr;
    }
    default: return nullptr;
  }
}

void GridKeys::moveTo(QWidget* cell) {
  QWidget* before = stop_;
  stop_ = cell;
  cell->setFocusPolicy(Qt::TabFocus);
  if (!cell->hasFocus()) cell->setFocus(Qt::OtherFocusReason);
  if (before != nullptr && before != cell) before->setFocusPolicy(Qt::NoFocus);
}

}  // namespace quelto

#include "ui/components/inside_window.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QScrollBar>

namespace quelto {
namespace {

InsideWindow* installed = nullptr;

// The window `shown` (a popup or a dialog) opens over: its parent's window,
// past the menus it comes out of; the active window for a popup made
// without a parent.
QWidget* ownerOf(const QWidget& shown) {
  QWidget* owner = shown.parentWidget() != nullptr ? shown.parentWidget()->window() : nullptr;
  while (owner != nullptr && owner->windowType() == Qt::Popup && owner->parentWidget() != nullptr) {
    owner = owner->parentWidget()->window();
  }
  if (owner == nullptr && shown.windowType() == Qt::Popup) owner = QApplication::activeWindow();
  if (owner == nullptr || owner == &shown || owner->windowType() == Qt::Popup || !owner->isVisible()) return nullptr;
  return owner;
}

// `box` moved the least that brings it inside `room`, along each direction
// in which it fits there.
QRect keptInside(QRect box, const QRect& room) {
  if (box.width() <= room.width()) {
    if (box.right() > room.right()) box.moveRight(room.right());
    if (box.left() < room.left()) box.moveLeft(room.left());
  }
  if (box.height() <= room.height()) {
    if (box.bottom() > room.bottom()) box.moveBottom(room.bottom());
    if (box.top() < room.top()) box.moveTop(room.top());
  }
  return box;
}

// The list of a picker's choices made wide enough for its widest choice, up
// to `room`'s width, growing away from the picker's leading edge.
QRect widenedList(const QWidget& popup, QRect box, const QRect& room) {
  const auto* picker = qobject_cast<const QComboBox*>(popup.parentWidget());
  if (picker == nullptr) return box;
  const QAbstractItemView* list = picker->view();
  // Beside the choices: the popup's frame and the list's own, and the
  // scroll bar when the list is longer than the popup.
  int beside = popup.width() - list->width() + 2 * list->frameWidth();
  if (list->verticalScrollBar() != nullptr && list->verticalScrollBar()->maximum() > 0) {
    beside += list->verticalScrollBar()->sizeHint().width();
  }
  const int wanted = std::min(list->sizeHintForColumn(0) + beside, room.width());
  if (wanted <= box.width()) return box;
  if (picker->layoutDirection() == Qt::RightToLeft) {
    box.setLeft(box.right() - wanted + 1);
  } else {
    box.setWidth(wanted);
  }
  return box;
}

}  // namespace

InsideWindow::InsideWindow() : QObject(QApplication::instance()) {}

void InsideWindow::install() {
  if (installed != nullptr) return;
  installed = new InsideWindow;
  QApplication::instance()->installEventFilter(installed);
}

bool InsideWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only these events are looked at, so nothing is cast while its widget
  // is being destroyed.
  if (event->type() != QEvent::Move && event->type() != QEvent::Show) return false;
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  // A window the desktop places only once it shows (the first launch's,
  // whose language sheet opens at once) takes its sheets along.
  if (event->type() == QEvent::Move && widget->isWindow() && widget->windowType() != Qt::Popup) {
    // Sheets belong to a widget inside the window, not to the window itself.
    std::erase_if(sheets_, [](const QPointer<QWidget>& sheet) { return sheet.isNull() || !sheet->isVisible(); });
    for (const QPointer<QWidget>& sheet : sheets_) {
      if (ownerOf(*sheet) == widget) place(*sheet, widget->geometry());
    }
    return false;
  }
  // The popup or dialog has its place and size by now, and is not yet on
  // the screen: moved here, it is never seen elsewhere.
  if (event->type() != QEvent::Show) return false;
  QWidget* shown = widget;
  if (!shown->isWindow()) return false;
  const bool popup = shown->windowType() == Qt::Popup;
  if (!popup && qobject_cast<QDialog*>(shown) == nullptr) return false;
  const QWidget* owner = ownerOf(*shown);
  if (owner == nullptr) return false;
  const QRect room = owner->geometry();
  if (popup) {
    const QRect box = keptInside(widenedList(*shown, shown->geometry(), room), room);
    if (box != shown->geometry()) shown->setGeometry(box);
    return false;
  }
  place(*shown, room);
  if (std::find(sheets_.begin(), sheets_.end(), shown) == sheets_.end()) sheets_.emplace_back(shown);
  return false;
}

void InsideWindow::place(QWidget& sheet, const QRect& room) {
  // A sheet larger than the window is made as small as it allows, and
  // placed as it will stand once a sheet laid out by layOutSheet has its size
  // bounded by the window's; one still larger starts at the window's
  // top-left corner.
  const QSize fitted = sheet.size().boundedTo(room.size()).expandedTo(sheet.minimumSize());
  if (fitted != sheet.size()) sheet.resize(fitted);
  const QRect box(sheet.geometry().topLeft(), sheet.size().boundedTo(room.size()));
  const QPoint shift = keptInside(box, room).topLeft() - box.topLeft();
  // A window's place is that of its frame.
  if (!shift.isNull()) sheet.move(sheet.pos() + shift);
}

}  // namespace quelto

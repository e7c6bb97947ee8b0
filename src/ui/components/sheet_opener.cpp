#include "ui/components/sheet_opener.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTimer>

namespace quelto {
namespace {

SheetOpener* installed = nullptr;

// The control the keyboard reaches nearest `widget` in its window: itself
// or the nearest of its ancestors that Tab stops at.
QWidget* keyboardControl(QWidget* widget) {
  for (QWidget* up = widget; up != nullptr && !up->isWindow(); up = up->parentWidget()) {
    if ((up->focusPolicy() & Qt::TabFocus) != 0 && up->isEnabled()) return up;
  }
  return nullptr;
}

// Watches one sheet: what opened it, given the keyboard back once the
// sheet has closed.
class OpenerWatch : public QObject {
 public:
  explicit OpenerWatch(QDialog& sheet) : QObject(&sheet) { sheet.installEventFilter(this); }

  QPointer<QWidget> opener;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // No cast: a sheet being destroyed sends its last events as a plain
    // widget.
    if (watched != parent() || event->type() != QEvent::Hide || !opener) return false;
    const QPointer<QWidget> back = opener;
    // After the closing, once Qt has handed the window under the sheet its
    // old focus; on a window not yet active again the control becomes the
    // one it focuses as it comes forward.
    QTimer::singleShot(0, back, [back] {
      if (!back || !back->isVisible() || !back->isEnabled()) return;
      back->setFocus(Qt::OtherFocusReason);
    });
    return false;
  }
};

OpenerWatch* watchOf(const QDialog& sheet) {
  for (QObject* child : sheet.children()) {
    if (auto* watch = dynamic_cast<OpenerWatch*>(child)) return watch;
  }
  return nullptr;
}

}  // namespace

SheetOpener::SheetOpener() : QObject(QApplication::instance()) {}

void SheetOpener::install() {
  if (installed != nullptr) return;
  installed = new SheetOpener;
  QApplication::instance()->installEventFilter(installed);
}

QWidget* SheetOpener::openerOf(const QDialog& sheet) {
  const OpenerWatch* watch = watchOf(sheet);
  return watch != nullptr ? watch->opener.data() : nullptr;
}

bool SheetOpener::eventFilter(QObject* watched, QEvent* event) {
  // Only these events are looked at, so nothing is cast while its widget
  // is being destroyed.
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::KeyPress && type != QEvent::Show) return false;
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      // The press goes up the parents that do not take it; each sees the
      // same control under the pointer. A menu's own clicks leave the
      // control that opened the menu.
      QWidget* window = widget->window();
      if (window->windowType() == Qt::Popup) return false;
      const auto* press = static_cast<const QMouseEvent*>(event);
      QWidget* at = window->childAt(window->mapFromGlobal(press->globalPosition().toPoint()));
      clicked_ = at != nullptr ? at : window;
      return false;
    }
    case QEvent::KeyPress:
      if (widget->window()->windowType() != Qt::Popup) clicked_ = nullptr;
      return false;
    case QEvent::Show:
      if (auto* sheet = qobject_cast<QDialog*>(widget); sheet != nullptr && sheet->isWindow()) sheetShown(*sheet);
      return false;
    default:
      return false;
  }
}

void SheetOpener::sheetShown(QDialog& sheet) {
  QWidget* under = sheet.parentWidget() != nullptr ? sheet.parentWidget()->window() : nullptr;
  if (under == nullptr) return;
  QWidget* opener = nullptr;
  if (clicked_ && clicked_->window() == under) opener = keyboardControl(clicked_);
  if (opener == nullptr) opener = under->focusWidget();
  OpenerWatch* watch = watchOf(sheet);
  if (watch == nullptr) watch = new OpenerWatch(sheet);
  watch->opener = opener;
}

}  // namespace quelto

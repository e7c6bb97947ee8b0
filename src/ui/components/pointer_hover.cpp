#include "ui/components/pointer_hover.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

namespace quelto {
namespace {

PointerHover* installed = nullptr;

}  // namespace

PointerHover::PointerHover() : QObject(QApplication::instance()) {}

void PointerHover::install() {
  if (installed != nullptr) return;
  installed = new PointerHover;
  QApplication::instance()->installEventFilter(installed);
}

bool PointerHover::eventFilter(QObject* watched, QEvent* event) {
  // Only these events are looked at, so nothing is cast while its widget
  // is being destroyed.
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseMove && type != QEvent::Leave && type != QEvent::Polish) return false;
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::MouseMove: {
      QWidget* window = widget->window();
      if (window->windowType() == Qt::Popup) return false;
      pointerWindow_ = window;
      pointer_ = static_cast<const QMouseEvent*>(event)->globalPosition().toPoint();
      return false;
    }
    case QEvent::Leave:
      if (widget == pointerWindow_) pointerWindow_ = nullptr;
      return false;
    case QEvent::Polish:
      if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
          connect(bar, &QScrollBar::valueChanged, this, [this, area] { followLater(area->window()); });
        }
      }
      return false;
    default:
      return false;
  }
}

void PointerHover::followLater(QWidget* window) {
  if (window != pointerWindow_ || pending_) return;
  pending_ = true;
  // Once the page has moved its content and laid it out.
  QTimer::singleShot(0, this, [this] {
    pending_ = false;
    if (pointerWindow_) follow(pointerWindow_);
  });
}

void PointerHover::follow(QWidget* window) {
  // Not while a button is held (a drag of the bar's thumb) or a menu is
  // open, nor over a window a sheet blocks: none of them hovers.
  if (QApplication::mouseButtons() != Qt::NoButton || QApplication::activePopupWidget() != nullptr) return;
  QWidget* modal = QApplication::activeModalWidget();
  if (modal != nullptr && modal != window) return;
  QWindow* handle = window->windowHandle();
  if (handle == nullptr || !window->isVisible()) return;
  const QPointF local = handle->mapFromGlobal(pointer_);
  if (!QRectF(QPointF(0, 0), QSizeF(handle->size())).contains(local)) return;
  QMouseEvent moved(QEvent::MouseMove, local, local, pointer_, Qt::NoButton, Qt::NoButton,
                    QApplication::keyboardModifiers());
  QCoreApplication::sendEvent(handle, &moved);
}

}  // namespace quelto

/*
 * Filters the widget's events for a parent change and its top-level window's for activation,
 * moving the second filter when the window differs.
 */
#include "ui/components/window_activation.h"

#include <QEvent>
#include <QWidget>

namespace quelto {

WindowActivation::WindowActivation(QWidget& widget, std::function<void(bool active)> onChange)
    : widget_(widget), onChange_(std::move(onChange)) {
  widget_.installEventFilter(this);
  follow();
}

void WindowActivation::follow() {
  QWidget* window = widget_.window();
  if (window == window_) return;
  // A widget that was its own window keeps its filter, or its next parent change would go unseen.
  if (window_ && window_ != &widget_) window_->removeEventFilter(this);
  window_ = window;
  if (window_ != &widget_) window_->installEventFilter(this);
}

bool WindowActivation::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &widget_ && event->type() == QEvent::ParentChange) follow();
  if (watched == window_ && event->type() == QEvent::ActivationChange) onChange_(window_->isActiveWindow());
  return QObject::eventFilter(watched, event);
}

}  // namespace quelto

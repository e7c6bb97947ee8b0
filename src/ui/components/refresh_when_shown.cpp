#include "ui/components/refresh_when_shown.h"

#include <QEvent>
#include <QWidget>

namespace quelto {

RefreshWhenShown::RefreshWhenShown(QWidget* screen, std::function<void()> refresh)
    : QObject(screen), screen_(screen), refresh_(std::move(refresh)) {}

QWidget* RefreshWhenShown::hiddenHolder() const {
  // Hidden by a call to hide() (a stacked page that is not current, or the
  // page a tab's screen sits in), not merely not shown yet.
  // A closed window is not looked at: a screen redraws in it as before.
  for (QWidget* widget = screen_; widget != nullptr && (widget == screen_ || !widget->isWindow());
       widget = widget->parentWidget()) {
    if (widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide)) return widget;
  }
  return nullptr;
}

void RefreshWhenShown::request() {
  if (QWidget* holder = hiddenHolder()) {
    pending_ = true;
    // Showing it again is told to the widget that was hidden, not to the
    // screen inside it.
    if (holder != watched_) {
      if (watched_ != nullptr) watched_->removeEventFilter(this);
      watched_ = holder;
      watched_->installEventFilter(this);
    }
    return;
  }
  pending_ = false;
  refresh_();
}

bool RefreshWhenShown::eventFilter(QObject* watched, QEvent* event) {
  // Sent when the widget is shown again, whether or not its window is on screen yet.
  if (watched == watched_ && event->type() == QEvent::ShowToParent && pending_) {
    watched_->removeEventFilter(this);
    watched_ = nullptr;
    // Another hidden widget between the screen and its window still holds it.
    request();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace quelto

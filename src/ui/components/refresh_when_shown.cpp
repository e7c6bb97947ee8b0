#include "ui/components/refresh_when_shown.h"

#include <QEvent>
#include <QWidget>

namespace quelto {

RefreshWhenShown::RefreshWhenShown(QWidget* screen, std::function<void()> refresh)
    : QObject(screen), screen_(screen), refresh_(std::move(refresh)) {
  screen_->installEventFilter(this);
}

void RefreshWhenShown::request() {
  // Hidden by a call to hide() (a stacked page that is not current), not
  // merely not shown yet.
  if (screen_->isHidden() && screen_->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
    pending_ = true;
    return;
  }
  pending_ = false;
  refresh_();
}

bool RefreshWhenShown::eventFilter(QObject* watched, QEvent* event) {
  // Sent when the screen is shown again, whether or not its window is on screen yet.
  if (watched == screen_ && event->type() == QEvent::ShowToParent && pending_) {
    pending_ = false;
    refresh_();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace quelto

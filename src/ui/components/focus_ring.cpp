#include "ui/components/focus_ring.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>

#include "ui/components/colors.h"

namespace quelto {
namespace {

// Whether `widget` is the content a scroll area moves: a ring above it
// would not scroll with the control.
bool isScrolledContent(const QWidget* widget) {
  const QWidget* parent = widget->parentWidget();
  const auto* area = parent != nullptr ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
  return area != nullptr && area->viewport() == parent;
}

}  // namespace

FocusRing::FocusRing() {
  setObjectName(QStringLiteral("focusRing"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoChildEventsForParent);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void FocusRing::follow(QWidget* target) {
  stopWatching();
  target_ = target != nullptr && !target->isWindow() ? target : nullptr;
  if (!target_) {
    hide();
    return;
  }
  // The nearest ancestor that holds the whole ring.
  const QRect around = target_->rect().adjusted(-kMargin, -kMargin, kMargin, kMargin);
  QWidget* host = target_->parentWidget();
  while (!host->isWindow() && !isScrolledContent(host) &&
         !host->rect().contains(around.translated(target_->mapTo(host, QPoint(0, 0))))) {
    host = host->parentWidget();
  }
  if (parentWidget() != host) setParent(host);
  for (QWidget* up = target_; up != host; up = up->parentWidget()) {
    up->installEventFilter(this);
    watched_.emplace_back(up);
  }
  place();
}

bool FocusRing::eventFilter(QObject* /*watched*/, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      place();
      break;
    case QEvent::ParentChange:
      follow(target_);
      break;
    default:
      break;
  }
  return false;
}

void FocusRing::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Color::accent(), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 5, 5);
}

void FocusRing::place() {
  if (!target_ || parentWidget() == nullptr || !target_->isVisibleTo(parentWidget())) {
    hide();
    return;
  }
  setGeometry(QRect(target_->mapTo(parentWidget(), QPoint(0, 0)), target_->size())
                  .adjusted(-kMargin, -kMargin, kMargin, kMargin));
  stackOverTarget();
  show();
}

void FocusRing::stackOverTarget() {
  // Just above the control's branch of the host: a card or a bar laid over
  // the control stays on top of the ring as it is on top of the control.
  QWidget* branch = target_;
  while (branch->parentWidget() != parentWidget()) branch = branch->parentWidget();
  QWidget* above = nullptr;
  bool passed = false;
  for (QObject* child : parentWidget()->children()) {
    if (child == branch) {
      passed = true;
    } else if (passed && child != this && child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow()) {
      above = static_cast<QWidget*>(child);
      break;
    }
  }
  if (above != nullptr) {
    stackUnder(above);
  } else {
    raise();
  }
}

void FocusRing::stopWatching() {
  for (const QPointer<QWidget>& each : watched_) {
    if (each) each->removeEventFilter(this);
  }
  watched_.clear();
}

}  // namespace quelto

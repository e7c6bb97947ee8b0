/*
 * Finds a row by object name and scrolls the area's vertical bar to centre it.
 */
#include "ui/components/row_scroller.h"

#include <QPropertyAnimation>
#include <QScrollBar>

namespace quelto {

bool RowScroller::scrollTo(const QString& rowId, bool animated) {
  if (!proxy_ || !proxy_->widget()) return false;
  QWidget* content = proxy_->widget();
  auto* row = content->findChild<QWidget*>(rowId);
  if (!row) return false;
  const int rowCentre = row->mapTo(content, QPoint(0, row->height() / 2)).y();
  QScrollBar* bar = proxy_->verticalScrollBar();
  // Rows near an end cannot be centred: a centre at 900 in a view 400 high asks for 700, but a bar
  // ending at 600 stops there.
  const int target = std::clamp(rowCentre - proxy_->viewport()->height() / 2, bar->minimum(), bar->maximum());
  if (!animated) {
    bar->setValue(target);
    return true;
  }
  // No start value is set, so the animation begins at the bar's current position.
  auto* animation = new QPropertyAnimation(bar, "value", bar);
  animation->setDuration(250);
  animation->setEasingCurve(QEasingCurve::InOutCubic);
  animation->setEndValue(target);
  animation->start(QAbstractAnimation::DeleteWhenStopped);
  return true;
}

}  // namespace quelto

/*
 * Paints a thin progress bar: setValue stores the share and asks for a repaint only when it
 * changed, and paintEvent reads it back with the tint.
 */
#include "ui/goals/linear_bar.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "ui/components/rounded_fill.h"

namespace quelto {

LinearBar::LinearBar(InkProvider tint, QWidget* parent) : QWidget(parent), tint_(std::move(tint)) {
  setFixedHeight(6);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LinearBar::setValue(std::optional<double> value) {
  if (value == value_) return;
  value_ = value;
  update();
}

void LinearBar::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF track = QRectF(rect()).adjusted(0, 1, 0, -1);
  fillRoundedRect(painter, track, track.height() / 2, withOpacity(Color::cardStroke(), 0.8));
  // NaN and infinity draw an empty bar, as clamp would let NaN through; 1.4 fills the whole track.
  const double share = value_ && std::isfinite(*value_) ? std::clamp(*value_, 0.0, 1.0) : 0.0;
  if (share <= 0) return;
  QRectF filled = track;
  filled.setWidth(track.width() * share);
  // In right-to-left layouts the fill is anchored at the right edge, so it grows leftwards.
  if (layoutDirection() == Qt::RightToLeft) filled.moveRight(track.right());
  fillRoundedRect(painter, filled, track.height() / 2, tint_ ? tint_() : Color::positive());
}

}  // namespace quelto

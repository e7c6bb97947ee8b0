/*
 * Draws a ring whose arc follows shown_, while target_ holds the value it is heading for. setValue
 * either copies the target into shown_ or starts the animation, whose ticks write shown_ and ask
 * for a repaint. Inks are kept as functions and called while painting, so each repaint takes their
 * current answer.
 */
#include "ui/components/progress_ring.h"

#include <QGridLayout>
#include <QPainter>
#include <QVariantAnimation>

#include "ui/components/component_looks.h"

namespace quelto {

ProgressRing::ProgressRing(int diameter, double lineWidth, InkProvider tint, QWidget* parent)
    : QWidget(parent),
      diameter_(diameter),
      lineWidth_(lineWidth),
      tint_(std::move(tint)),
      animation_(new QVariantAnimation(this)) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setMinimumSize(diameter, diameter);
  animation_->setDuration(350);
  animation_->setEasingCurve(QEasingCurve::OutCubic);
  connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    shown_ = value.toDouble();
    update();
  });
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

void ProgressRing::setValue(std::optional<double> value, bool animated) {
  target_ = progressRingFraction(value);
  // Stopped before the jump below, or a running animation would overwrite shown_ at its next tick.
  animation_->stop();
  if (!animated || !isVisible()) {
    shown_ = target_;
    update();
    return;
  }
  // Starts from what is drawn now, so a change midway does not jump: an arc caught at 0.5 on its
  // way to 0.8 and sent to 0.3 runs from 0.5 to 0.3.
  animation_->setStartValue(shown_);
  animation_->setEndValue(target_);
  animation_->start();
}

void ProgressRing::setTint(InkProvider tint) {
  tint_ = std::move(tint);
  update();
}

void ProgressRing::setTrackInk(InkProvider ink) {
  trackInk_ = std::move(ink);
  update();
}

void ProgressRing::setLineWidth(double lineWidth) {
  lineWidth_ = lineWidth;
  update();
}

void ProgressRing::setLabel(QWidget* label) {
  // The old label goes before the new one is placed, so pass a different widget, or null to leave
  // the centre empty.
  delete label_;
  label_ = label;
  if (label_) static_cast<QGridLayout*>(layout())->addWidget(label_, 0, 0, Qt::AlignCenter);
}

QSize ProgressRing::sizeHint() const { return {diameter_, diameter_}; }

void ProgressRing::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double side = std::min(width(), height());
  const QRectF circle =
      QRectF((width() - side) / 2, (height() - side) / 2, side, side)
          .adjusted(lineWidth_ / 2, lineWidth_ / 2, -lineWidth_ / 2, -lineWidth_ / 2);

  painter.setBrush(Qt::NoBrush);
  const QColor track = trackInk_ ? trackInk_() : withOpacity(Color::cardStroke(), 0.6);
  painter.setPen(QPen(track, lineWidth_, Qt::SolidLine, Qt::FlatCap));
  painter.drawEllipse(circle);

  // Leaves the track alone, with no round cap at the top for a value of zero.
  if (shown_ <= 0) return;
  painter.setPen(QPen(tint_ ? tint_() : Color::accent(), lineWidth_, Qt::SolidLine, Qt::RoundCap));
  // Qt's angles run counter-clockwise from three o'clock in 1/16 degrees:
  // start at the top and sweep clockwise.
  const int span = -static_cast<int>(std::round(shown_ * 360 * 16));
  if (shown_ >= 1) {
    painter.drawEllipse(circle);
  } else {
    // A quarter gives a span of -1440, from 1440 at the top to 0 at three o'clock.
    painter.drawArc(circle, 90 * 16, span);
  }
}

}  // namespace quelto

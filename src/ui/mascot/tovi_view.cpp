/*
 * Shows the mascot by computing a frame from the view's state each time it paints. Setters store a
 * value and call changed, which renews the spoken name and the timer's interval, starts or stops
 * the timer and asks for a repaint. The timer holds no progress: it only causes painting, and the
 * scene's position comes from the clock minus the start moment. A late tick therefore skips ahead
 * instead of slowing the scene.
 */
#include "ui/mascot/tovi_view.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QTimer>

#include "domain/localization.h"
#include "mascot/tovi_center.h"
#include "platform/clock.h"
#include "ui/components/accessible_names.h"
#include "ui/mascot/tovi_body.h"
#include "platform/reduced_motion.h"

namespace quelto {

void drawToviCanvas(QPainter& painter, const ToviFrame& frame, double width, double height) {
  // The smaller ratio fits both sides. A 400 × 220 canvas gives min(2, 1) = 1, and the figure is
  // moved right by (400 - 200) / 2 = 100.
  const double s = std::min(width / kToviDesignWidth, height / kToviDesignHeight);
  // Written this way the test also rejects a scale that is not a number. It returns before save(),
  // so save and restore stay paired.
  if (!(s > 0)) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate((width - kToviDesignWidth * s) / 2, (height - kToviDesignHeight * s) / 2);
  painter.scale(s, s);
  drawBackdrop(painter, frame);
  if (frame.facing == ToviFacing::threeQuarterRight) {
    // Together the two steps map x to 200 - x, so 30 lands on 170. They come after the backdrop,
    // which is already painted.
    painter.translate(kToviDesignWidth, 0);
    painter.scale(-1, 1);
  }
  Figure figure;
  figure.f = frame;
  // The right three-quarter view is the left one mirrored.
  if (frame.facing == ToviFacing::threeQuarterRight) figure.f.facing = ToviFacing::threeQuarterLeft;
  figure.simple = false;
  figure.outline = ToviPalette::ink;
  drawFigure(painter, figure);
  painter.restore();
}

ToviView::ToviView(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
  setAttribute(Qt::WA_TranslucentBackground);
  reducedMotion_ = ReducedMotion::shared().reduced();
  // The desktop's preference can change while a view is shown.
  motionWatch_ = ReducedMotion::shared().observe([this] { setReducedMotion(ReducedMotion::shared().reduced()); });
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  timer_->setTimerType(Qt::PreciseTimer);
  connect(timer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
  changed();
}

void ToviView::setScene(ToviScene scene) {
  if (scene == scene_) return;
  scene_ = scene;
  changed();
}

void ToviView::setEmotion(std::optional<ToviEmotion> emotion) {
  if (emotion == emotion_) return;
  emotion_ = emotion;
  changed();
}

void ToviView::setFacing(ToviFacing facing) {
  if (facing == facing_) return;
  facing_ = facing;
  changed();
}

void ToviView::setBadge(std::optional<std::string> badge) {
  if (badge == badge_) return;
  badge_ = std::move(badge);
  changed();
}

void ToviView::setStartedAt(std::optional<Instant> startedAt) {
  startedAt_ = startedAt;
  changed();
}

void ToviView::setAnimated(bool animated) {
  if (animated == animated_) return;
  animated_ = animated;
  changed();
}

void ToviView::setLook(const ToviLook& look) {
  if (look == look_) return;
  look_ = look;
  changed();
}

void ToviView::setShowsBackdrop(bool shows) {
  if (shows == showsBackdrop_) return;
  showsBackdrop_ = shows;
  changed();
}

void ToviView::setReducedMotion(bool reduced) {
  if (reduced == reducedMotion_) return;
  reducedMotion_ = reduced;
  changed();
}

void ToviView::setClock(const Clock* clock) {
  clock_ = clock;
  changed();
}

bool ToviView::plays() const { return playsScene(animated_, reducedMotion_, startedAt_.has_value()); }

bool ToviView::isTicking() const { return timer_->isActive(); }

int ToviView::tickInterval() const { return timer_->interval(); }

Instant ToviView::now() const {
  if (clock_) return clock_->now();
  if (const ToviCenter* center = ToviCenter::shared()) return center->now();
  static const SystemClock system;
  return system.now();
}

ToviClockReading ToviView::frameClock() const {
  // A still view reads as finished, which gives the end pose. The check also guards startedAt_,
  // which is dereferenced below.
  if (!plays()) return {1, 0};
  return sceneClock(scene_, now().seconds - startedAt_->seconds);
}

ToviFrame ToviView::currentFrame() const {
  return makeFrame(scene_, emotion_, facing_, badge_, look_, showsBackdrop_, frameClock());
}

void ToviView::renderFrame(QPainter& painter, double width, double height) const {
  drawToviCanvas(painter, currentFrame(), width, height);
}

void ToviView::changed() {
  setSpokenName(*this, QString::fromStdString(localizedFormat("Тови: %@", {title(scene_)})));
  // Never closer than the interval: 1/12 s asleep is 84 ms, not 83.
  timer_->setInterval(static_cast<int>(std::ceil(frameInterval(scene_) * 1000 - 1e-6)));
  if (plays() && isVisible()) {
    timer_->start();
  } else {
    timer_->stop();
  }
  update();
}

void ToviView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Setters called while hidden leave the timer stopped, so showing the view has to decide again.
  changed();
}

void ToviView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  timer_->stop();
}

void ToviView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  renderFrame(painter, width(), height());
}

}  // namespace quelto

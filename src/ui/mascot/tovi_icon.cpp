/*
 * A widget that shows the mascot's badge and keeps its face up to date. Setters change a copy of
 * the request and pass it to change(), which stores it and calls reread(); that works out the face
 * from the request, sleep state, look schedule and time, and repaints if it differs. Observers and
 * a repeating task call reread() too. The pose bypasses this path and affects only painting.
 */
#include "ui/mascot/tovi_icon.h"

#include <cmath>

#include <QPainter>

#include "mascot/tovi_center.h"
#include "mascot/tovi_look_center.h"
#include "mascot/tovi_settings.h"
#include "platform/settings.h"
#include "ui/mascot/tovi_badge.h"

namespace quelto {
namespace {

// Sleep state depends on the time as well as on observed changes, so the face is checked again at
// this interval.
constexpr double kRereadSeconds = 30;

}  // namespace

ToviIcon::ToviIcon(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  const auto again = [this] { reread(); };
  // Either shared centre may be absent; the icon then goes without those observers.
  if (ToviCenter* center = ToviCenter::shared()) {
    watches_.push_back(center->observe("lastAction", again));
    watches_.push_back(center->observe("sleepRating", again));
    Settings& settings = center->settings();
    for (const std::string& key : {kToviSleepModeKey.name, kToviSleepStartKey.name, kToviSleepEndKey.name,
                                   kToviSleepLearnedKey.name, kToviLookAutoKey.name, kToviLookPinnedKey.name}) {
      watches_.push_back(settings.observe(key, again));
    }
  }
  if (ToviLookCenter* looks = ToviLookCenter::shared()) watches_.push_back(looks->observe(again));
  setIconSize(request_.size);
  reread();
}

// The pending task captures `this`, so it must not run after the widget is gone.
ToviIcon::~ToviIcon() { rereadTask_.cancel(); }

void ToviIcon::setEmotion(ToviEmotion emotion) {
  ToviIconRequest next = request_;
  next.emotion = emotion;
  change(next);
}

void ToviIcon::setGlowing(bool glowing) {
  ToviIconRequest next = request_;
  next.glowing = glowing;
  change(next);
}

void ToviIcon::setIconSize(double size) {
  ToviIconRequest next = request_;
  next.size = size;
  // Rounded up so that a fractional size fits: 22.5 takes 23 pixels.
  const int side = static_cast<int>(std::ceil(size));
  setMinimumSize(side, side);
  updateGeometry();
  change(next);
}

void ToviIcon::setReacting(bool reacting) {
  ToviIconRequest next = request_;
  next.reacting = reacting;
  change(next);
}

void ToviIcon::setCalm(bool calm) {
  ToviIconRequest next = request_;
  next.calm = calm;
  change(next);
}

void ToviIcon::setPose(const NodPose& pose) {
  if (pose == pose_) return;
  pose_ = pose;
  update();
}

void ToviIcon::change(ToviIconRequest request) {
  request_ = request;
  reread();
}

void ToviIcon::reread() {
  const ToviCenter* center = ToviCenter::shared();
  const ToviLookCenter* looks = ToviLookCenter::shared();
  // One reading of the time serves both the sleep state and the face, so they cannot disagree.
  // Without a centre the mascot counts as awake.
  const Instant now = center ? center->now() : Instant();
  const ToviSleepState state = center ? center->sleepState(now) : ToviSleepState::awake;
  const ToviLookSchedule schedule = looks ? looks->schedule() : ToviLookSchedule();
  const ToviIconFace face = toviIconFace(request_, state, schedule, now);
  if (face != face_) {
    face_ = face;
    update();
  }
  scheduleReread();
}

void ToviIcon::scheduleReread() {
  // Cancelling first keeps a single task pending however often observers or setters call reread().
  // Without a scheduler, updates come from those calls alone.
  rereadTask_.cancel();
  const ToviCenter* center = ToviCenter::shared();
  if (Scheduler* scheduler = center ? center->scheduler() : nullptr) {
    rereadTask_ = scheduler->after(kRereadSeconds, [this] { reread(); });
  }
}

QSize ToviIcon::sizeHint() const {
  const int side = static_cast<int>(std::ceil(request_.size));
  return {side, side};
}

void ToviIcon::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const double size = request_.size;
  // The last translate applies to the badge first: it centres the badge on the origin, so scaling
  // and turning happen about its middle. The lift is added outside both, so it stays vertical and
  // unscaled, and a positive value moves the badge down.
  painter.translate(width() / 2.0, height() / 2.0 + pose_.lift);
  painter.rotate(pose_.angle);
  painter.scale(pose_.scale, pose_.scale);
  painter.translate(-size / 2, -size / 2);
  paintToviBadge(painter, face_, size, size);
}

}  // namespace quelto

/*
 * Chooses the face and background of a mascot glyph from its sleep state, times the badge's awake
 * spells and computes the nod animation. ToviNodWake holds the only lasting state, while faces and
 * poses are worked out afresh from their arguments.
 */
#include "mascot/tovi_icon_model.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace quelto {
namespace {

// A spring keyframe runs a critically damped spring of 0.5 s response, its
// curve stretched so the value arrives exactly at the keyframe's end.
double springProgress(double u, double duration) {
  constexpr double kOmega = 2 * std::numbers::pi / 0.5;
  const auto curve = [&](double tau) { return 1 - (1 + kOmega * tau) * std::exp(-kOmega * tau); };
  // Dividing by the curve's end value makes the result exactly 1 at u = 1. Unscaled, a 0.18 s key
  // would reach only about 66% of its way and then jump.
  return curve(u * duration) / curve(duration);
}

struct Keyframe {
  double target;
  double duration;
  bool spring;
};

// Keys play in turn, each starting from the previous target, and the last target is held
// afterwards. In the nod's angle track, 0.2 s is halfway through the second key: -9 + 16 × 0.5 =
// -1.
double track(double seconds, double rest, std::initializer_list<Keyframe> keys) {
  double from = rest;
  double start = 0;
  for (const Keyframe& key : keys) {
    if (seconds < start + key.duration) {
      const double u = std::max(0.0, (seconds - start) / key.duration);
      const double p = key.spring ? springProgress(u, key.duration) : u;
      return from + (key.target - from) * p;
    }
    from = key.target;
    start += key.duration;
  }
  return from;
}

}  // namespace

ToviIconFace toviIconFace(const ToviIconRequest& request, ToviSleepState state, const ToviLookSchedule& schedule,
                          Instant date) {
  // Must precede the switch, whose awake branch alone copies the requested emotion and glow.
  if (request.reacting) state = ToviSleepState::awake;
  ToviIconFace face;
  face.detailed = request.size >= kToviIconDetailedSize;
  ToviBackdrop preferred = ToviBackdrop::blue;
  switch (state) {
    case ToviSleepState::asleep:
      face.emotion = ToviEmotion::sleepy;
      preferred = ToviBackdrop::navy;
      break;
    case ToviSleepState::tired:
      face.emotion = ToviEmotion::tired;
      preferred = ToviBackdrop::lilac;
      break;
    case ToviSleepState::justWoke:
      face.emotion = ToviEmotion::waking;
      preferred = ToviBackdrop::blue;
      break;
    case ToviSleepState::awake:
      face.emotion = request.emotion;
      face.glowing = request.glowing;
      preferred = request.calm ? ToviBackdrop::green : ToviBackdrop::blue;
      break;
  }
  face.look = dressedLook(schedule, date, /*sporty=*/false, preferred);
  return face;
}

ToviNodWake::ToviNodWake(Scheduler& scheduler, std::function<void()> onChange)
    : scheduler_(scheduler), onChange_(std::move(onChange)) {}

// The pending task captures this, so it must not outlive the object.
ToviNodWake::~ToviNodWake() { task_.cancel(); }

void ToviNodWake::wake(double seconds) {
  setAwake(true);
  // Drops the earlier spell's end: with nods at 0 and 3 s, rest comes at 7 s, not 4.
  task_.cancel();
  task_ = scheduler_.after(seconds, [this] { setAwake(false); });
}

void ToviNodWake::rest() {
  task_.cancel();
  setAwake(false);
}

void ToviNodWake::setAwake(bool awake) {
  // A nod during a spell changes nothing, so onChange is not called again.
  if (awake == awake_) return;
  awake_ = awake;
  if (onChange_) onChange_();
}

NodPose nodPoseAt(double seconds) {
  // The negated test also sends NaN to rest. The tracks end at their rest values by 0.63 s, so
  // switching to the default pose causes no jump.
  if (!(seconds > 0) || seconds >= kNodSeconds) return {};
  return {track(seconds, 1, {{1.16, 0.18, true}, {1.0, 0.45, true}}),
          track(seconds, 0, {{-9, 0.12, false}, {7, 0.16, false}, {0, 0.35, true}}),
          track(seconds, 0, {{-6, 0.16, true}, {0, 0.45, true}})};
}

}  // namespace quelto

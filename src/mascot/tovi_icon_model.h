#pragma once

#include <cstdint>
#include <functional>

#include "domain/instant.h"
#include "mascot/sleep_window.h"
#include "mascot/tovi_figure.h"
#include "mascot/tovi_look.h"
#include "mascot/tovi_look_schedule.h"
#include "platform/scheduler.h"

namespace quelto {

// What a mascot glyph is asked to show while awake.
struct ToviIconRequest {
  ToviEmotion emotion = ToviEmotion::neutral;
  bool glowing = false;
  double size = 44;
  // Treated as awake whatever the sleep state.
  bool reacting = false;
  // Prefers the green background while awake.
  bool calm = false;
};

// What the glyph then draws.
struct ToviIconFace {
  ToviEmotion emotion = ToviEmotion::neutral;
  bool glowing = false;
  bool detailed = false;
  ToviLook look;
  friend bool operator==(const ToviIconFace&, const ToviIconFace&) = default;
};

// Glyphs of at least this size are drawn detailed.
inline constexpr double kToviIconDetailedSize = 40;

// The glyph at `date`: asleep it is sleepy on navy, tired on lilac, just
// woken on blue, never glowing; awake (or reacting) the requested emotion
// and glow on green when calm, else blue. The outfit and hat follow the
// schedule's segment at `date` on the background that contrasts with them
// (the default look without a segment); a pinned look is used unchanged.
ToviIconFace toviIconFace(const ToviIconRequest& request, ToviSleepState state, const ToviLookSchedule& schedule,
                          Instant date);

// The awake spell of the nod badge: every nod wakes it for 4 seconds; a new
// nod restarts the 4 seconds. Main thread only.
class ToviNodWake {
 public:
  static constexpr double kAwakeSeconds = 4;

  // `onChange` runs after each change of `awake()`. The scheduler must
  // outlive the object.
  ToviNodWake(Scheduler& scheduler, std::function<void()> onChange);
  ToviNodWake(const ToviNodWake&) = delete;
  ToviNodWake& operator=(const ToviNodWake&) = delete;
  ~ToviNodWake();

  // Awake for `seconds` from now (a badge made during a spell takes its rest).
  void wake(double seconds = kAwakeSeconds);
  // Ends the spell at once (the badge starts afresh).
  void rest();
  bool awake() const { return awake_; }

 private:
  void setAwake(bool awake);

  Scheduler& scheduler_;
  std::function<void()> onChange_;
  bool awake_ = false;
  ScheduledTask task_;
};

// One moment of the nod: the glyph swells, tips one way and the other and
// hops, then settles.
struct NodPose {
  double scale = 1;
  double angle = 0;  // degrees
  double lift = 0;   // points, negative is up
  friend bool operator==(const NodPose&, const NodPose&) = default;
};

// Seconds the nod takes.
inline constexpr double kNodSeconds = 0.63;
// The pose `seconds` after the nod began; at rest before 0 and from the end.
NodPose nodPoseAt(double seconds);

}  // namespace quelto

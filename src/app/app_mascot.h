#pragma once

#include "mascot/tovi_center.h"
#include "mascot/tovi_look_center.h"
#include "platform/random_source.h"
#include "platform/reaction_sound.h"
#include "ui/root/root_hooks.h"

namespace quelto {

class Clock;
class Scheduler;
class Settings;

// The process's mascot: its centre and look centre over the settings, the
// clock and the system's random source, installed as the shared ones for as
// long as it lives; and what a window's root asks of it.
class AppMascot final : public RootMascot {
 public:
  AppMascot(Settings& settings, const Clock& clock, Scheduler& scheduler);
  AppMascot(const AppMascot&) = delete;
  AppMascot& operator=(const AppMascot&) = delete;
  ~AppMascot() override;

  ToviCenter& center() { return center_; }
  ToviLookCenter& looks() { return looks_; }

  void refreshLooks(Instant now) override;

 private:
  SystemRandomSource random_;
  // No sound library is linked yet: reactions stay silent.
  ReactionSound sound_;
  ToviCenter center_;
  ToviLookCenter looks_;
};

}  // namespace quelto

#pragma once

#include "mascot/tovi_center.h"
#include "mascot/tovi_look_center.h"
#include "platform/random_source.h"
#include "ui/root/root_hooks.h"

namespace quelto {

class Clock;
class Settings;

// The process's mascot: its centre and look centre over the settings, the
// clock and the system's random source, installed as the shared ones for as
// long as it lives; and what a window's root asks of it.
class AppMascot final : public RootMascot {
 public:
  AppMascot(Settings& settings, const Clock& clock);
  AppMascot(const AppMascot&) = delete;
  AppMascot& operator=(const AppMascot&) = delete;
  ~AppMascot() override;

  ToviCenter& center() { return center_; }
  ToviLookCenter& looks() { return looks_; }

  void refreshLooks(Instant now) override;

 private:
  SystemRandomSource random_;
  ToviCenter center_;
  ToviLookCenter looks_;
};

}  // namespace quelto

#pragma once

#include "mascot/tovi_center.h"
#include "mascot/tovi_look_center.h"
#include "platform/random_source.h"
#include "app/canberra_reaction_sound.h"
#include "ui/root/root_hooks.h"

namespace quelto {

class Clock;
class Scheduler;
class Settings;
class StoreProvider;

// The process's mascot: its centre and look centre over the settings, the
// clock and the system's random source, installed as the shared ones for as
// long as it lives, the look centre renewing its outfit periods by itself;
// and what a window's root asks of it.
class AppMascot final : public RootMascot {
 public:
  AppMascot(Settings& settings, const Clock& clock, Scheduler& scheduler);
  AppMascot(const AppMascot&) = delete;
  AppMascot& operator=(const AppMascot&) = delete;
  ~AppMascot() override;

  ToviCenter& center() { return center_; }
  ToviLookCenter& looks() { return looks_; }

  // Tells the demo store from the main one for the scan; until then every
  // context counts as the main store.
  void setStores(const StoreProvider& stores) { stores_ = &stores; }

  void refreshLooks(Instant now) override;
  void collectEvents(ModelContext& context, const StatsEngine& engine) override;
  void checkComeback(ModelContext& context, LocalDate today, bool demo) override;

 private:
  SystemRandomSource random_;
  CanberraReactionSound sound_;
  ToviCenter center_;
  ToviLookCenter looks_;
  const StoreProvider* stores_ = nullptr;
};

}  // namespace quelto

#pragma once

#include <functional>
#include <memory>

#include "platform/keyed_signal.h"
#include "platform/settings.h"
#include "platform/subscription.h"
#include "ui/components/palette.h"

namespace quelto {

// The user's dark background and accent tone, kept in the settings
// "darkBackground" and "accentTone". Every palette colour and the accent
// colour read the shared store, so a change redraws whatever uses them.
// Main thread only.
//
//   AppearanceStore::installShared(settings);  // once, at start-up
//   AppearanceStore::shared().setAccentTone(AccentTone::sky);
class AppearanceStore {
 public:
  // Reads both settings once: exactly "black" gives the black background,
  // anything else navy; an accent text that is no tone gives tovi. Nothing
  // is written back. `settings` must outlive the store.
  explicit AppearanceStore(Settings& settings);
  AppearanceStore(const AppearanceStore&) = delete;
  AppearanceStore& operator=(const AppearanceStore&) = delete;

  // Makes the shared store read and write `settings` (which must live until
  // the end of the process). Only before the first use of shared(): returns
  // false and changes nothing once the shared store exists.
  static bool installShared(Settings& settings);
  // The one store of the process, created on first use; over settings kept
  // in memory only when installShared was never called (tests, previews).
  static AppearanceStore& shared();

  DarkBackground darkBackground() const { return darkBackground_; }
  AccentTone accentTone() const { return accentTone_; }

  // Stores the choice and writes its raw value to the settings, also when it
  // is unchanged; observers hear only real changes, once each.
  void setDarkBackground(DarkBackground background);
  void setAccentTone(AccentTone tone);

  // Calls `onChange` after each change of either choice, until the token
  // goes away.
  [[nodiscard]] Subscription observe(std::function<void()> onChange);

 private:
  Settings& settings_;
  DarkBackground darkBackground_;
  AccentTone accentTone_;
  KeyedSignal<> changed_;
};

}  // namespace quelto

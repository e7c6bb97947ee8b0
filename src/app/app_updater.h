#pragma once

#include <functional>

#include "platform/keyed_signal.h"
#include "platform/subscription.h"

namespace quelto {

// The update check behind the menu item "Проверить обновления…". On Linux
// the program ships with no update framework: nothing is ever downloaded or
// run, the updater never reports that a check can start, and so the menu
// item stays disabled. Updates come through the system's package manager.
//
// One instance per process, created on first use and never released. Main
// thread only.
class AppUpdater {
 public:
  // The process's updater.
  static AppUpdater& shared();

  AppUpdater(const AppUpdater&) = delete;
  AppUpdater& operator=(const AppUpdater&) = delete;

  // Whether a user-initiated check can start now: false until an update
  // framework reports otherwise, which on Linux never happens.
  bool canCheck() const { return canCheck_; }
  // Whether the menu item is enabled: exactly while a check can start.
  bool isEnabled() const { return canCheck_; }

  // Calls `onChange` after every change of `canCheck` until the token goes
  // away; the handler reads the new value itself.
  [[nodiscard]] Subscription observeCanCheck(std::function<void()> onChange);

  // The menu item's action: starts a user-initiated check when one can
  // start; otherwise (always, on Linux) does nothing and reports nothing.
  void checkForUpdates();

 private:
  AppUpdater() = default;

  bool canCheck_ = false;
  KeyedSignal<> changed_;
};

}  // namespace quelto

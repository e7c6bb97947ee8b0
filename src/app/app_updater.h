#pragma once

#include <functional>
#include <memory>

#include "platform/keyed_signal.h"
#include "platform/subscription.h"
#include "platform/update_controller.h"

namespace quelto {

// The update check behind the menu item "Проверить обновления…": mirrors
// its controller's can-check flag in `canCheck` (read at once when made,
// then at every change) and hands the user's request to the controller.
//
// On Linux the program ships with no update framework: the shared updater
// has no controller, never reports that a check can start, and so the menu
// item stays disabled. Updates come through the system's package manager.
//
// Main thread only.
class AppUpdater {
 public:
  // The process's updater, without a controller; created on first use and
  // never released.
  static AppUpdater& shared();

  // An updater over `controller` (none: no check can ever start).
  explicit AppUpdater(std::unique_ptr<UpdateController> controller);
  AppUpdater(const AppUpdater&) = delete;
  AppUpdater& operator=(const AppUpdater&) = delete;

  // Whether a user-initiated check can start now: the controller's last
  // reported flag; false without a controller.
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
  void setCanCheck(bool canCheck);

  std::unique_ptr<UpdateController> controller_;
  bool canCheck_ = false;
  KeyedSignal<> changed_;
  Subscription controllerWatch_;
};

}  // namespace quelto

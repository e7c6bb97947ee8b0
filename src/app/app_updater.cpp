#include "app/app_updater.h"

#include <utility>

namespace quelto {
namespace {

constexpr const char* kCanCheck = "canCheck";

}  // namespace

AppUpdater& AppUpdater::shared() {
  // Never destroyed: the menu may still read it while the program exits.
  static AppUpdater* const updater = new AppUpdater();
  return *updater;
}

Subscription AppUpdater::observeCanCheck(std::function<void()> onChange) {
  return changed_.connect(kCanCheck, std::move(onChange));
}

void AppUpdater::checkForUpdates() {
  // No update framework ships on Linux: there is no controller to hand a
  // check to, and canCheck_ never becomes true, so the request ends here.
}

}  // namespace quelto

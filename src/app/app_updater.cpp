#include "app/app_updater.h"

#include <utility>

namespace quelto {
namespace {

constexpr const char* kCanCheck = "canCheck";

}  // namespace

AppUpdater& AppUpdater::shared() {
  // Never destroyed: the menu may still read it while the program exits.
  static AppUpdater* const updater = new AppUpdater(nullptr);
  return *updater;
}

AppUpdater::AppUpdater(std::unique_ptr<UpdateController> controller) : controller_(std::move(controller)) {
  if (!controller_) return;
  controllerWatch_ = controller_->observeCanCheck([this] { setCanCheck(controller_->canCheck()); });
  setCanCheck(controller_->canCheck());
}

Subscription AppUpdater::observeCanCheck(std::function<void()> onChange) {
  return changed_.connect(kCanCheck, std::move(onChange));
}

void AppUpdater::checkForUpdates() {
  // A disabled item cannot start a second check while one is running.
  if (controller_ && canCheck_) controller_->checkForUpdates();
}

void AppUpdater::setCanCheck(bool canCheck) {
  if (canCheck_ == canCheck) return;
  canCheck_ = canCheck;
  changed_.emit(kCanCheck);
}

}  // namespace quelto

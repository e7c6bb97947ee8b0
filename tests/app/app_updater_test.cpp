/*
 * Checks that the shared updater starts out unable to check, and that requesting a check anyway
 * neither enables it nor notifies an observer.
 */
#include "app/app_updater.h"

#include <gtest/gtest.h>

namespace quelto {
namespace {

TEST(AppUpdaterTest, WithoutAnUpdateFrameworkTheCheckStaysDisabledAndARequestDoesNothing) {
  AppUpdater& updater = AppUpdater::shared();
  EXPECT_EQ(&updater, &AppUpdater::shared());
  int changes = 0;
  const Subscription watch = updater.observeCanCheck([&] { ++changes; });

  EXPECT_FALSE(updater.canCheck());
  EXPECT_FALSE(updater.isEnabled());
  updater.checkForUpdates();
  EXPECT_FALSE(updater.isEnabled());
  // Zero also means that subscribing made no immediate call.
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace quelto

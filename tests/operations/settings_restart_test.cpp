/*
 * Writes settings through one FileSettings, reads them through a second on the same file, then
 * damages the file and expects defaults, a load error and a new device ID.
 */
#include <gtest/gtest.h>

#include "operations/data_services.h"
#include "operations/mark_stamps.h"
#include "platform/file_settings.h"
#include "support/files.h"

namespace quelto::test {
namespace {

TEST(OperationSettingsTest, SettingsSurviveARestartAndADamagedFileGivesDefaults) {
  TempFolder folder;
  const auto file = folder.path() / "settings.json";
  std::string device;
  {
    // The inner scope ends this object before the next one opens the file, as a restart would.
    FileSettings settings(file);
    device = loadOrCreateDeviceID(settings);
    settings.set(kDemoMode, true);
  }
  {
    FileSettings restarted(file);
    EXPECT_EQ(loadOrCreateDeviceID(restarted), device);
    EXPECT_TRUE(restarted.get(kDemoMode));
  }
  // JSON cut off inside a string, so nothing in it can be parsed.
  writeText(file, "{\"deviceID\": \"mac-");
  FileSettings damaged(file);
  EXPECT_FALSE(damaged.loadError().empty());
  EXPECT_FALSE(damaged.get(kDemoMode));
  const std::string fresh = loadOrCreateDeviceID(damaged);
  EXPECT_NE(fresh, device);
  EXPECT_TRUE(fresh.starts_with("mac-"));
}

}  // namespace
}  // namespace quelto::test

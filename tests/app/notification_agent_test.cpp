#include "app/notification_agent.h"

#include <gtest/gtest.h>

#include "support/files.h"

namespace quelto {
namespace {

TEST(NotificationAgentTest, AutostartEntryQuotesPaths) {
  const struct {
    const char* name;
    const char* folder;
    const char* exec;
  } kCases[] = {
      {"plain", "/home/a/.local/share/quelto", R"(Exec="/opt/q/quelto-notify" --data "/home/a/.local/share/quelto")"},
      {"space and percent", "/home/a b/100%", R"(Exec="/opt/q/quelto-notify" --data "/home/a b/100%%")"},
      {"reserved characters", R"(/x/"$`\)", R"(Exec="/opt/q/quelto-notify" --data "/x/\\"\\$\\`\\\\")"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string entry = notificationAgentAutostartEntry("/opt/q/quelto-notify", c.folder);
    EXPECT_NE(entry.find(std::string(c.exec) + "\n"), std::string::npos) << entry;
  }
}

TEST(NotificationAgentTest, DeletingEverythingRemovesTheAutostartEntry) {
  test::TempFolder folder;
  const auto autostart = folder.path() / "autostart" / "quelto-notify.desktop";
  (void)installNotificationAgent(folder.path() / "missing-agent", folder.path(), autostart);
  EXPECT_FALSE(std::filesystem::exists(autostart)) << "no agent, no entry";
  std::filesystem::create_directories(autostart.parent_path());
  test::writeText(autostart, "[Desktop Entry]\n");

  DesktopNotificationCenter center(folder.path() / "pending-notifications.json");
  center.setAutostartFile(autostart);
  ASSERT_TRUE(center.add({"habit-a", Instant(1), "A", "B"}));
  center.removeAllPending();
  EXPECT_TRUE(center.pendingRequests().empty());
  EXPECT_FALSE(std::filesystem::exists(autostart));
}

}  // namespace
}  // namespace quelto

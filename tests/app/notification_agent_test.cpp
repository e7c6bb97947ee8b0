#include "app/notification_agent.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

#include "app/app_test_support.h"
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

// The agent outlives the program: it holds none of the program's standard
// streams, or a reader of the program's output would wait for it to end, and
// none of its other descriptors either (here one opened without
// close-on-exec, as a descriptor inherited from a launcher is).
TEST(NotificationAgentTest, TheAgentKeepsNoneOfTheProgramsStreams) {
  test::ensureApplication();
  test::TempFolder folder;
  test::writeText(folder.path() / "inherited", "");
  // Far above what the shell running the agent opens for itself.
  const int opened = ::open((folder.path() / "inherited").c_str(), O_RDONLY);
  const int inherited = ::fcntl(opened, F_DUPFD, 300);
  ::close(opened);
  ASSERT_GE(inherited, 300);
  const auto agent = folder.path() / "agent";
  test::writeText(agent, "#!/bin/sh\nstreams=$(readlink /proc/$$/fd/0 /proc/$$/fd/1 /proc/$$/fd/2 /proc/$$/fd/" +
                             std::to_string(inherited) +
                             ")\n"
                             "echo \"$streams\" > \"$2/streams.tmp\" && mv \"$2/streams.tmp\" \"$2/streams\"\n");
  std::filesystem::permissions(agent, std::filesystem::perms::owner_all);
  ASSERT_TRUE(installNotificationAgent(agent, folder.path(), std::nullopt));
  QElapsedTimer waited;
  waited.start();
  while (!std::filesystem::exists(folder.path() / "streams") && waited.elapsed() < 10000) QThread::msleep(20);
  ::close(inherited);
  EXPECT_EQ(test::readText(folder.path() / "streams"), "/dev/null\n/dev/null\n/dev/null\n");
}

}  // namespace
}  // namespace quelto

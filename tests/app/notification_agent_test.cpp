/*
 * Exercises the agent that shows reminders outside the main program, from its autostart entry to
 * the notices it sends. The entry's text and its removal are checked on strings and files in a
 * temporary folder. The other tests start a real process: a shell script in the agent's place, or
 * the program named by QUELTO_NOTIFY_PROGRAM. Their results arrive later, as a file or as a D-Bus
 * call into the fake service, so both poll for up to ten seconds.
 */
#include "app/notification_agent.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <QVariantMap>
#include <gtest/gtest.h>

#include "app/app_test_support.h"
#include "platform/clock.h"
#include "platform/file_locations.h"
#include "reminders/file_notification_center.h"
#include "support/files.h"

namespace quelto::test {

// The desktop's notification service, as far as the agent uses it: it
// records the program name each notice is sent with.
class FakeNotificationService : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  QStringList senders;

 public slots:
  // The slots are exported under their C++ names and argument types, so a renamed slot or a
  // changed parameter would no longer match the agent's call.
  QStringList GetCapabilities() { return {}; }
  uint Notify(const QString& appName, uint, const QString&, const QString&, const QString&, const QStringList&,
              const QVariantMap&, int) {
    senders << appName;
    // The name is appended first, so ids start at 1; 0 is not a valid notification id.
    return static_cast<uint>(senders.size());
  }
};

}  // namespace quelto::test

namespace quelto {
namespace {

TEST(NotificationAgentTest, AutostartEntryQuotesPaths) {
  // Two escapings stack in the expected lines: quoting turns " into \" and the entry's own string
  // escaping then doubles the backslash, giving \\". A single backslash thus ends up as four,
  // while a percent sign is doubled to %%.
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
    // The added newline ties the match to the end of the line, so extra arguments after the folder
    // would fail.
    EXPECT_NE(entry.find(std::string(c.exec) + "\n"), std::string::npos) << entry;
  }
}

TEST(NotificationAgentTest, DeletingEverythingRemovesTheAutostartEntry) {
  test::TempFolder folder;
  const auto autostart = folder.path() / "autostart" / "quelto-notify.desktop";
  (void)installNotificationAgent(folder.path() / "missing-agent", folder.path(), autostart);
  EXPECT_FALSE(std::filesystem::exists(autostart)) << "no agent, no entry";
  std::filesystem::create_directories(autostart.parent_path());
  // Written by hand because the install above left no entry to remove.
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
  // F_DUPFD takes the lowest free number from 300 up and leaves close-on-exec off, so the
  // descriptor would survive into the agent unless the launch closes it.
  const int inherited = ::fcntl(opened, F_DUPFD, 300);
  ::close(opened);
  ASSERT_GE(inherited, 300);
  const auto agent = folder.path() / "agent";
  // readlink prints a line only for descriptors that exist, so a leaked one would add a fourth
  // line to the three expected. $$ stays the script's own process even inside $(...). The rename
  // at the end makes the file appear complete, so the polling loop can't read it half written.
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

// A notice comes from the program under its name in the interface language,
// as the desktop lists it beside the notice.
TEST(NotificationAgentTest, NoticesCarryTheProgramsNameInTheInterfaceLanguage) {
  test::ensureApplication();
  const struct {
    const char* language;
    const char* name;
  } kCases[] = {
      {"ja", "クエルト"},
      {"de", "Quelto"},
      {"ru", "Квелто"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    // A session bus of the test's own, with the fake service on it.
    QProcess bus;
    // Without forking the daemon stays this QProcess's child, so the kill below ends it; its
    // address comes as the first line of output.
    bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                              QStringLiteral("--print-address")});
    ASSERT_TRUE(bus.waitForReadyRead(10000));
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    // connectToBus hands back an existing connection for a known name, so each round needs its
    // own.
    const QString connectionName = QStringLiteral("notices-") + QString::fromLatin1(c.language);
    {
      QDBusConnection connection = QDBusConnection::connectToBus(address, connectionName);
      test::FakeNotificationService service;
      ASSERT_TRUE(connection.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                            QDBusConnection::ExportAllSlots));
      // The name is claimed after the object is registered, so a caller that finds the service
      // also finds the object.
      ASSERT_TRUE(connection.registerService(QStringLiteral("org.freedesktop.Notifications")));

      const test::TempFolder folder;
      const FileLocations locations(folder.path());
      test::writeText(locations.settingsFile(), std::string(R"({"appLanguage": ")") + c.language + "\"}");
      // Due now, so the agent has a notice to send as soon as it reads the file.
      test::writeText(pendingNotificationsFile(locations),
                      encodePendingNotifications({{"habit-a", SystemClock().now(), "Title", "Body"}}));
      QProcess agent;
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      // Points the agent at the private bus, so the notice goes to the fake and not to the desktop
      // running the test.
      environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
      agent.setProcessEnvironment(environment);
      agent.start(QStringLiteral(QUELTO_NOTIFY_PROGRAM),
                  {QStringLiteral("--data"), QString::fromStdString(folder.path().string())});
      QElapsedTimer waited;
      waited.start();
      while (service.senders.isEmpty() && waited.elapsed() < 10000) {
        // Notify runs on this thread, so the call is delivered only while events are processed
        // here.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      }
      agent.kill();
      agent.waitForFinished();
      EXPECT_EQ(service.senders, QStringList{QString::fromUtf8(c.name)});
    }
    // Comes after the inner scope, when the connection handle and the service are already gone.
    QDBusConnection::disconnectFromBus(connectionName);
    bus.kill();
    bus.waitForFinished();
  }
}

}  // namespace
}  // namespace quelto

#include "notification_agent_test.moc"

#include "app/single_instance.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QStringList>
#include <gtest/gtest.h>

#include "app/app_test_support.h"
#include "support/files.h"

namespace quelto {
namespace {

using test::ensureApplication;
using test::ScopedVariable;

constexpr uid_t kNobody = 65534;

// A listener at `path` in a child process running as `user`, that answers
// every line with the confirmation an instance gives. Ends with the object.
class ForeignListener {
 public:
  ForeignListener(const std::filesystem::path& path, uid_t user) {
    pid_ = ::fork();
    if (pid_ == 0) {
      if (::setgid(user) != 0 || ::setuid(user) != 0) ::_exit(2);
      const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
      if (::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) ::_exit(3);
      ::chmod(path.c_str(), 0777);
      ::listen(server, 4);
      for (;;) {
        const int client = ::accept(server, nullptr, nullptr);
        if (client < 0) continue;
        char buffer[256];
        for (ssize_t got = 0; (got = ::read(client, buffer, sizeof(buffer))) > 0;) {
          if (std::memchr(buffer, '\n', static_cast<std::size_t>(got)) != nullptr && ::write(client, "\n", 1) != 1) {
            break;
          }
        }
        ::close(client);
      }
    }
    QElapsedTimer waited;
    waited.start();
    while (!std::filesystem::exists(path) && waited.elapsed() < 5000) ::usleep(10'000);
  }
  ~ForeignListener() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  ForeignListener(const ForeignListener&) = delete;
  ForeignListener& operator=(const ForeignListener&) = delete;

 private:
  pid_t pid_ = -1;
};

// A listener of another user, or one that never confirms, takes no link:
// the start that asked goes on to open its own window.
TEST(SingleInstanceTest, AForeignOrSilentListenerTakesNothing) {
  ensureApplication();
  test::TempFolder folder;
  {
    SCOPED_TRACE("silent listener of this user");
    const QString name = QString::fromStdString((folder.path() / "silent.socket").string());
    QLocalServer silent;
    ASSERT_TRUE(silent.listen(name));
    EXPECT_FALSE(SingleInstance(name, folder.path()).handOff(QStringLiteral("quelto://today")));
  }
  if (::getuid() != 0) GTEST_SKIP() << "a listener of another user needs root to start";
  {
    SCOPED_TRACE("listener of another user");
    ::chmod(folder.path().c_str(), 0777);
    const std::filesystem::path path = folder.path() / "foreign.socket";
    const ForeignListener foreign(path, kNobody);
    ASSERT_TRUE(std::filesystem::exists(path));
    const QString name = QString::fromStdString(path.string());
    EXPECT_FALSE(SingleInstance(name, folder.path()).handOff(QStringLiteral("quelto://today")));
    EXPECT_EQ(SingleInstance(name, folder.path()).sendCommand("{}").status,
              SingleInstance::CommandAnswer::Status::noInstance);
  }
}

// The socket lives only in a folder no one else can reach.
TEST(SingleInstanceTest, TheSocketLivesInAFolderOnlyTheUserReaches) {
  test::TempFolder folder;
  const std::filesystem::path home = folder.path() / "home";
  const std::filesystem::path runtime = folder.path() / "runtime";
  std::filesystem::create_directories(runtime);
  const std::string fallback = (home / "run" / "quelto.socket").string();
  const struct {
    const char* name;
    mode_t mode;
    bool foreignOwner;
    bool inRuntime;
  } kCases[] = {
      {"private runtime folder", 0700, false, true},
      {"runtime folder open to all", 0777, false, false},
      {"runtime folder open to the group", 0770, false, false},
      {"runtime folder of another user", 0700, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    if (c.foreignOwner && ::getuid() != 0) continue;
    ASSERT_EQ(::chown(runtime.c_str(), c.foreignOwner ? kNobody : ::getuid(), static_cast<gid_t>(-1)), 0);
    ASSERT_EQ(::chmod(runtime.c_str(), c.mode), 0);
    const ScopedVariable variable("XDG_RUNTIME_DIR", runtime.string());
    const std::filesystem::path name = SingleInstance::serverNameFor(home).toStdString();
    if (c.inRuntime) {
      EXPECT_EQ(name.parent_path(), runtime);
    } else {
      EXPECT_EQ(name.string(), fallback);
    }
  }
  ASSERT_EQ(::chown(runtime.c_str(), ::getuid(), static_cast<gid_t>(-1)), 0);
  struct stat facts {};
  ASSERT_EQ(::lstat((home / "run").c_str(), &facts), 0);
  EXPECT_EQ(facts.st_mode & 0777, 0700u);

  // A fallback folder made open by someone is closed again before use; one
  // that belongs to another user is never used.
  ::chmod((home / "run").c_str(), 0777);
  const ScopedVariable none("XDG_RUNTIME_DIR", std::nullopt);
  EXPECT_EQ(SingleInstance::serverNameFor(home).toStdString(), fallback);
  if (::getuid() == 0) {
    ASSERT_EQ(::chown((home / "run").c_str(), kNobody, static_cast<gid_t>(-1)), 0);
    EXPECT_EQ(SingleInstance::serverNameFor(home), QString());
    EXPECT_FALSE(SingleInstance(SingleInstance::serverNameFor(home), home).listen());
  }
}

// Each data folder has a socket of its own, which a link to the folder
// names too; an instance takes nothing meant for another folder.
TEST(SingleInstanceTest, EachDataFolderHasItsOwnInstance) {
  ensureApplication();
  test::TempFolder folder;
  const std::filesystem::path runtime = folder.path() / "runtime";
  const std::filesystem::path a = folder.path() / "a";
  const std::filesystem::path b = folder.path() / "b";
  const std::filesystem::path linkToA = folder.path() / "link-to-a";
  for (const auto& made : {runtime, a, b}) std::filesystem::create_directories(made);
  ::chmod(runtime.c_str(), 0700);
  std::filesystem::create_directory_symlink(a, linkToA);
  const ScopedVariable variable("XDG_RUNTIME_DIR", runtime.string());
  EXPECT_NE(SingleInstance::serverNameFor(a), SingleInstance::serverNameFor(b));
  EXPECT_EQ(SingleInstance::serverNameFor(linkToA), SingleInstance::serverNameFor(a));

  SingleInstance windowA(SingleInstance::serverNameFor(a), a);
  SingleInstance windowB(SingleInstance::serverNameFor(b), b);
  ASSERT_TRUE(windowA.listen());
  ASSERT_TRUE(windowB.listen()) << "a second folder's window must be reachable beside the first";
  QStringList receivedByA;
  QObject::connect(&windowA, &SingleInstance::linkReceived, [&](const QString& link) { receivedByA << link; });
  windowA.setCommandHandler([](const QByteArray&) { return QByteArray("{}"); });
  const QString link = QStringLiteral("quelto://today");
  using Status = SingleInstance::CommandAnswer::Status;
  const struct {
    const char* name;
    std::filesystem::path meantFor;
    bool taken;
  } kCases[] = {
      {"its own folder", a, true},
      {"its own folder through a link", linkToA, true},
      {"another folder", b, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const SingleInstance sender(windowA.serverName(), c.meantFor);
    auto handedOff = std::async(std::launch::async, [&] { return sender.handOff(link); });
    auto sent = std::async(std::launch::async, [&] { return sender.sendCommand("{}").status; });
    while (sent.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(handedOff.get(), c.taken);
    EXPECT_EQ(sent.get(), c.taken ? Status::answered : Status::noInstance);
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(receivedByA.size(), 2);
}

// A command whose deadline passed before its turn came is never run, even
// while its sender's end of the connection stays open (a sender stopped, or
// this instance resumed after a stop); one started but not answered in time
// may have changed data, and its sender is told so.
TEST(SingleInstanceTest, ACommandIsRunOnlyBeforeItsDeadline) {
  ensureApplication();
  test::TempFolder folder;
  const QString name = QString::fromStdString((folder.path() / "quelto.socket").string());
  SingleInstance window(name, folder.path());
  ASSERT_TRUE(window.listen());
  int runs = 0;
  int holdMs = 0;
  window.setCommandHandler([&](const QByteArray&) {
    ++runs;
    QThread::msleep(static_cast<unsigned long>(holdMs));
    return QByteArray("{}");
  });
  constexpr int kTimeoutMs = 300;
  using Status = SingleInstance::CommandAnswer::Status;
  const struct {
    const char* name;
    int busyMs;  // how long this thread is busy before its turn comes
    int holdMs;  // how long the command itself takes
    Status status;
    int runs;
  } kCases[] = {
      {"answered in time", 0, 0, Status::answered, 1},
      {"its turn came too late", kTimeoutMs + SingleInstance::kCommandGraceMs + 200, 0, Status::noAnswer, 0},
      {"held past its time", 0, kTimeoutMs + SingleInstance::kCommandGraceMs + 500, Status::unknown, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    runs = 0;
    holdMs = c.holdMs;
    const SingleInstance sender(name, folder.path());
    auto sent = std::async(std::launch::async, [&] { return sender.sendCommand("{}", kTimeoutMs).status; });
    QThread::msleep(static_cast<unsigned long>(c.busyMs));
    while (sent.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(sent.get(), c.status);
    for (int turn = 0; turn < 10; ++turn) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(runs, c.runs);
  }

  // A sender that stays connected past its deadline: its command is not run.
  QLocalSocket stopped;
  stopped.connectToServer(name);
  ASSERT_TRUE(stopped.waitForConnected(2000));
  const qint64 deadline =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count() +
      kTimeoutMs;
  runs = 0;
  stopped.write(QByteArray(SingleInstance::folderKey(folder.path()) + " command " + QByteArray::number(deadline) + " {}\n"));
  ASSERT_TRUE(stopped.waitForBytesWritten(2000));
  QThread::msleep(kTimeoutMs + 100);
  for (int turn = 0; turn < 10; ++turn) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(runs, 0);
}

// The start-up of a long-used store keeps the instance's thread busy for
// seconds; a later start that waited for it would give up and open a second
// window on the same store. The hand-off is confirmed at once; the link
// arrives when the thread turns to its events.
TEST(SingleInstanceTest, AHandOffIsConfirmedWhileTheInstanceIsBusy) {
  ensureApplication();
  test::TempFolder folder;
  const QString name = QString::fromStdString((folder.path() / "quelto.socket").string());
  SingleInstance running(name, folder.path());
  ASSERT_TRUE(running.listen());
  QStringList received;
  QObject::connect(&running, &SingleInstance::linkReceived, [&](const QString& link) { received << link; });

  auto handedOff =
      std::async(std::launch::async, [&] { return SingleInstance(name, folder.path()).handOff(QStringLiteral("quelto://today")); });
  // This thread does not turn its event loop meanwhile.
  ASSERT_EQ(handedOff.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  EXPECT_TRUE(handedOff.get());
  EXPECT_TRUE(received.isEmpty());
  QElapsedTimer waited;
  waited.start();
  while (received.isEmpty() && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(received, QStringList{QStringLiteral("quelto://today")});
}

// A socket file is taken over only when connecting to it is refused: one
// that something listens at, answering or not, belongs to a live instance.
TEST(SingleInstanceTest, ASocketIsTakenOverOnlyWhenNobodyListens) {
  ensureApplication();
  const struct {
    const char* name;
    bool listening;
  } kCases[] = {
      {"left by an instance that ended", false},
      {"of an instance that does not answer", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    const std::filesystem::path path = folder.path() / "quelto.socket";
    const QString name = QString::fromStdString(path.string());
    QLocalServer silent;
    if (c.listening) {
      ASSERT_TRUE(silent.listen(name));
    } else {
      const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
      ASSERT_EQ(::bind(left, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
      ::close(left);
    }
    ASSERT_TRUE(std::filesystem::exists(path));
    SingleInstance later(name, folder.path());
    EXPECT_EQ(later.listen(), !c.listening);
    if (c.listening) {
      EXPECT_TRUE(silent.isListening());
      EXPECT_TRUE(std::filesystem::exists(path)) << "the live instance's socket was taken away";
    }
  }
}

}  // namespace
}  // namespace quelto

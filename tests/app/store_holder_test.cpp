// Two programs on one data folder, as real processes: the window that holds
// the store lock takes later starts and commands over; nothing else ever
// writes the store beside it.
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_test_support.h"
#include "platform/store_lock.h"
#include "store/completion.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "support/files.h"

namespace quelto {
namespace {

using test::ChildProcess;

// Longer than any wait of the programs under test for a holder to let go.
constexpr int kEndMs = 30000;

class StoreHolderTest : public ::testing::Test {
 protected:
  StoreHolderTest() {
    std::filesystem::create_directories(runtime());
    std::filesystem::permissions(runtime(), std::filesystem::perms::owner_all);
    // The program alone, without the reminder agent beside it, which would
    // outlive the test.
    std::filesystem::create_directories(folder.path() / "bin");
    std::error_code linked;
    std::filesystem::create_hard_link(QUELTO_PROGRAM, program(), linked);
    if (linked) std::filesystem::copy_file(QUELTO_PROGRAM, program());
  }

  std::filesystem::path home() const { return folder.path() / "home"; }
  std::filesystem::path runtime() const { return folder.path() / "runtime"; }
  std::string program() const { return (folder.path() / "bin" / "quelto").string(); }

  ChildProcess::Environment environment(const std::filesystem::path& root) const {
    return {{"QUELTO_HOME", root.string()},
            {"XDG_RUNTIME_DIR", runtime().string()},
            {"XDG_CONFIG_HOME", (folder.path() / "config").string()},
            {"TMPDIR", folder.path().string()},
            {"QT_QPA_PLATFORM", "offscreen"},
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent"},
            {"LANG", "ru_RU.UTF-8"},
            {"LC_ALL", "ru_RU.UTF-8"},
            {"LANGUAGE", "ru"}};
  }

  // Starts the window of the data folder `root`.
  std::unique_ptr<ChildProcess> startWindow(const std::vector<std::string>& arguments = {},
                                            const std::optional<std::filesystem::path>& root = {}) const {
    return std::make_unique<ChildProcess>(program(), arguments, environment(root.value_or(home())), folder.path());
  }

  // Starts the window of `root` and waits until it holds the store and listens.
  std::unique_ptr<ChildProcess> startHolder(const std::optional<std::filesystem::path>& root = {}) const {
    auto window = startWindow({}, root);
    waitUntilListening(*window, root.value_or(home()));
    return window;
  }

  static void waitUntilListening(ChildProcess& window, const std::filesystem::path& root) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEndMs);
    while (StoreLock::holderAddress(root / "Stores").empty() && std::chrono::steady_clock::now() < until) {
      if (window.wait(0)) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(StoreLock::holderAddress(root / "Stores").empty()) << window.err();
  }

  struct Ran {
    std::optional<int> status;
    std::string out;
    std::string err;
  };
  // Runs `quelto-cmd` to its end, with `changes` to the environment.
  Ran runCommand(const std::vector<std::string>& words, const ChildProcess::Environment& changes = {}) const {
    ChildProcess::Environment variables = environment(home());
    for (const auto& [key, value] : changes) variables[key] = value;
    ChildProcess command(QUELTO_CMD_PROGRAM, words, variables, folder.path());
    const std::optional<int> status = command.wait(kEndMs);
    return {status, command.out(), command.err()};
  }

  // The marks in the main store of `root`, read once no program holds it.
  std::size_t marks(const std::optional<std::filesystem::path>& root = {}) const {
    StoreProvider stores(root.value_or(home()));
    return stores.container(false).mainContext().count<Completion>();
  }

  test::TempFolder folder;
};

TEST_F(StoreHolderTest, ALaterStartHandsItsLinkToTheHolderAndEnds) {
  const auto holder = startHolder();
  const struct {
    const char* name;
    std::vector<std::string> arguments;
  } kCases[] = {
      {"no link", {}},
      {"a link", {"quelto://today"}},
      {"a link too long for the socket", {"quelto://today/" + std::string(9000, 'B')}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto later = startWindow(c.arguments);
    EXPECT_EQ(later->wait(kEndMs), 0) << later->err();
  }
  EXPECT_FALSE(holder->wait(0)) << "the holder keeps running";
}

// A holder that does not answer (stopped, or hung) keeps its store and its
// socket: a later start neither opens a second window nor takes them over.
TEST_F(StoreHolderTest, AHolderThatDoesNotAnswerKeepsItsStore) {
  const auto holder = startHolder();
  const std::string address = StoreLock::holderAddress(home() / "Stores");
  ASSERT_EQ(::kill(holder->pid(), SIGSTOP), 0);
  const auto later = startWindow({"quelto://today"});
  EXPECT_EQ(later->wait(kEndMs), 1) << "a second window ran beside the holder";
  EXPECT_EQ(later->err(), "Квелто уже открыто с этими данными, но не отвечает; второе окно не открыто.\n");
  EXPECT_EQ(StoreLock::holderAddress(home() / "Stores"), address);
  EXPECT_TRUE(std::filesystem::exists(address));

  ASSERT_EQ(::kill(holder->pid(), SIGCONT), 0);
  const auto afterwards = startWindow();
  EXPECT_EQ(afterwards->wait(kEndMs), 0) << "the holder answers again";
}

// A command reaches the window that holds the store wherever the command's
// own socket folder points (here: none set, as from cron or `su`), so the
// window sees every mark; one the window cannot take is refused whole.
TEST_F(StoreHolderTest, CommandsRunInTheHolderOrNotAtAll) {
  (void)test::addDailyHabit(home());
  auto holder = startHolder();
  const ChildProcess::Environment noSocketFolder{{"XDG_RUNTIME_DIR", std::nullopt}};

  ASSERT_EQ(::kill(holder->pid(), SIGSTOP), 0);
  const Ran refused = runCommand({"mark", "пробежку"}, noSocketFolder);
  EXPECT_EQ(refused.status, 1) << refused.out;
  EXPECT_EQ(refused.err, "Квелто запущено, но не отвечает; ничего не изменено.\n");
  ASSERT_EQ(::kill(holder->pid(), SIGCONT), 0);
  // Running again, the holder does not carry out what came too late.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));

  const Ran elsewhere = runCommand({"mark", "пробежку"}, noSocketFolder);
  EXPECT_EQ(elsewhere.status, 0) << elsewhere.err;
  EXPECT_EQ(elsewhere.out, "Отмечено: «Пробежка».\n");
  // Had that command written the store itself, the window would not know
  // the mark and would add a second one.
  const Ran again = runCommand({"mark", "пробежку"});
  EXPECT_EQ(again.status, 1) << again.out;
  EXPECT_EQ(again.err, "«Пробежка»: уже отмечено сегодня.\n");
  holder.reset();
  EXPECT_EQ(marks(), 1u);
}

// With the store held by a program that cannot be reached at all, a command
// is refused, and nothing is written.
TEST_F(StoreHolderTest, ACommandBesideAnUnreachableHolderIsRefused) {
  (void)test::addDailyHabit(home());
  const auto lock = StoreLock::acquire(home() / "Stores");
  ASSERT_TRUE(lock.lock);
  // A test process holds the lock in-process: the command runs as another process.
  const Ran refused = runCommand({"mark", "пробежку"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err,
            "Команда отклонена: Квелто открыто с этими данными, но отсюда с ним не связаться; ничего не изменено.\n");
  EXPECT_EQ(marks(), 0u);
}

// Two data folders, each with its window, started together: each window is
// reached by the later starts and commands of its own folder only.
TEST_F(StoreHolderTest, EachDataFolderHasItsOwnWindow) {
  const std::filesystem::path other = folder.path() / "other";
  (void)test::addDailyHabit(home());
  (void)test::addDailyHabit(other);
  auto first = startWindow();
  auto second = startWindow({}, other);
  waitUntilListening(*first, home());
  waitUntilListening(*second, other);
  EXPECT_NE(StoreLock::holderAddress(home() / "Stores"), StoreLock::holderAddress(other / "Stores"));

  const Ran marked = runCommand({"mark", "пробежку"}, {{"QUELTO_HOME", other.string()}});
  EXPECT_EQ(marked.status, 0) << marked.err;
  EXPECT_EQ(marked.out, "Отмечено: «Пробежка».\n");
  const Ran own = runCommand({"mark", "пробежку"});
  EXPECT_EQ(own.status, 0) << own.err << " the mark went to the other folder's store";
  for (const auto& root : {home(), other}) {
    SCOPED_TRACE(root.string());
    const auto later = startWindow({"quelto://today"}, root);
    EXPECT_EQ(later->wait(kEndMs), 0) << later->err();
  }
  EXPECT_FALSE(first->wait(0));
  EXPECT_FALSE(second->wait(0));
  first.reset();
  second.reset();
  EXPECT_EQ(marks(), 1u);
  EXPECT_EQ(marks(other), 1u);
}

// A name with no letter or digit, sent to the window, is refused there; the
// window keeps running.
TEST_F(StoreHolderTest, ABlankNameLeavesTheWindowRunning) {
  (void)test::addDailyHabit(home());
  const auto holder = startHolder();
  for (const char* name : {"\t", " ", "\x01"}) {
    SCOPED_TRACE(name);
    const Ran refused = runCommand({"log", name});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "Такой привычки нет среди активных.\n");
    EXPECT_FALSE(holder->wait(0)) << "the window ended";
  }
}

// Deleting the lock file while the window runs hands the store to no one:
// a command still reaches the window, at its folder's own socket.
TEST_F(StoreHolderTest, ADeletedLockFileKeepsTheStoreTheWindows) {
  (void)test::addDailyHabit(home());
  auto holder = startHolder();
  std::filesystem::remove(home() / "Stores" / StoreLock::kFileName);
  const StoreLock::Attempt taken = StoreLock::acquire(home() / "Stores");
  EXPECT_FALSE(taken.lock) << "a second writer took the store";
  const Ran marked = runCommand({"mark", "пробежку"});
  EXPECT_EQ(marked.status, 0) << marked.err;
  EXPECT_EQ(marked.out, "Отмечено: «Пробежка».\n");
  EXPECT_FALSE(holder->wait(0));
  holder.reset();
  EXPECT_EQ(marks(), 1u);
}

}  // namespace
}  // namespace quelto

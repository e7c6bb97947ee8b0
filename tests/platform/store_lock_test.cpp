#include "platform/store_lock.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "support/files.h"

namespace quelto {
namespace {

// What `check` says in a process of its own, which shares no lock with this one.
bool inAnotherProcess(const std::function<bool()>& check) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(check() ? 0 : 1);
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// One process at a time holds a folder's stores; within it, every holder
// shares the lock. Another process finds where the holder noted it can be
// reached, and a new holder starts without the last one's note.
TEST(StoreLockTest, OneProcessAtATimeHoldsTheStores) {
  test::TempFolder data;
  const std::filesystem::path stores = data.path() / "Stores";
  {
    const StoreLock::Attempt first = StoreLock::acquire(stores);
    ASSERT_TRUE(first.lock) << first.error;
    const StoreLock::Attempt second = StoreLock::acquire(stores);
    EXPECT_EQ(second.lock, first.lock);
    EXPECT_EQ(std::filesystem::status(stores / StoreLock::kFileName).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_TRUE(first.lock->setAddress("/run/user/1000/quelto.socket"));

    EXPECT_TRUE(inAnotherProcess([&] {
      const StoreLock::Attempt elsewhere = StoreLock::acquire(stores);
      return !elsewhere.lock && elsewhere.heldElsewhere &&
             elsewhere.error.find("database is locked") != std::string::npos &&
             StoreLock::holderAddress(stores) == "/run/user/1000/quelto.socket";
    }));
  }
  EXPECT_TRUE(inAnotherProcess([&] {
    const StoreLock::Attempt next = StoreLock::acquire(stores);
    return next.lock && StoreLock::holderAddress(stores).empty();
  }));
}

// The lock file may be deleted or replaced while its holder runs: the
// stores stay the holder's, and no other process takes them.
TEST(StoreLockTest, ALockFileDeletedOrReplacedHandsTheStoresToNoOne) {
  const struct {
    const char* name;
    bool replace;
  } kCases[] = {
      {"deleted", false},
      {"replaced by a new file", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    test::TempFolder data;
    const std::filesystem::path stores = data.path() / "Stores";
    const StoreLock::Attempt held = StoreLock::acquire(stores);
    ASSERT_TRUE(held.lock) << held.error;
    std::filesystem::remove(stores / StoreLock::kFileName);
    if (c.replace) test::writeText(stores / StoreLock::kFileName, "");
    EXPECT_TRUE(inAnotherProcess([&] {
      const StoreLock::Attempt elsewhere = StoreLock::acquire(stores);
      return !elsewhere.lock && elsewhere.heldElsewhere;
    }));
  }
}

}  // namespace
}  // namespace quelto

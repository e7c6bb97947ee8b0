/*
 * Checks how a StoreProvider lays out, creates, protects and falls back on the store files under a
 * data folder. Each test builds its own temporary folder, sets up markers, damaged files,
 * permissions or another process in it, and then asks a provider for a container, where false
 * means the main store and true the demo one. That request is what opens a store, so the setup has
 * to be finished before it. When opening fails, the container still works but lives in memory, and
 * the reason is kept in failedToOpen under the same flag. The cases on read-only files and held
 * stores fork a child, because they depend on another user or another process.
 */
#include "store/store_provider.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "domain/local_date.h"
#include "store/completion.h"
#include "store/model_container.h"
#include "store/model_type.h"
#include "support/files.h"

namespace quelto {
namespace {

using test::TempFolder;

// Opening the stream creates the file, or empties one already there, and the temporary closes it
// at the end of the statement. The parent folder must exist, since a failed open goes unnoticed
// here.
void touch(const std::filesystem::path& path) { std::ofstream(path) << ""; }

// For the main store, either the marker or an existing device file is enough to split the layout
// in two. The demo store stays in one file even with both present, and a marker counts only for
// the store whose name it carries.
TEST(StoreProviderTest, LayoutFollowsTheMarkerAndTheDeviceFile) {
  const struct {
    const char* name;
    std::vector<const char*> present;
    bool demo;
    std::vector<const char*> files;
  } kCases[] = {
      {"empty folder", {}, false, {"main.store"}},
      {"marker", {"main.cloud-ready"}, false, {"main.store", "main-device.store"}},
      {"device file alone", {"main-device.store"}, false, {"main.store", "main-device.store"}},
      {"demo ignores its marker", {"demo.cloud-ready", "demo-device.store"}, true, {"demo.store"}},
      {"another store's marker", {"demo.cloud-ready"}, false, {"main.store"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    for (const char* name : c.present) touch(folder.path() / name);
    const auto files = StoreProvider::storeFiles(folder.path(), c.demo ? "demo" : "main", c.demo);
    // Must stop the test on a mismatch, because the loop below uses the same index for both lists.
    ASSERT_EQ(files.size(), c.files.size());
    for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(files[i].path, folder.path() / c.files[i]);
    if (files.size() == 1) {
      EXPECT_EQ(files[0].models, StoreProvider::allModels());
    } else {
      // Order matters in a split layout: the cloud models come first, in main.store, and the
      // device-only ones second, in main-device.store.
      EXPECT_EQ(files[0].models, StoreProvider::cloudModels());
      EXPECT_EQ(files[1].models, StoreProvider::deviceOnlyModels());
    }
  }
}

TEST(StoreProviderTest, FirstOpenCreatesTheFolderAndKeepsOneContainerPerStore) {
  TempFolder data;
  StoreProvider provider(data.path());
  ModelContainer& main = provider.container(false);
  EXPECT_TRUE(std::filesystem::exists(data.path() / "Stores" / "main.store"));
  // The user's records are readable by the user alone.
  EXPECT_EQ(std::filesystem::status(data.path() / "Stores").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  // Compares addresses: a repeated request must hand back the same object, not a second container
  // on the same file.
  EXPECT_EQ(&provider.container(false), &main);
  ModelContainer& demo = provider.container(true);
  EXPECT_NE(&demo, &main);
  EXPECT_TRUE(std::filesystem::exists(data.path() / "Stores" / "demo.store"));
  EXPECT_EQ(provider.storeKind(main.mainContext()), StoreProvider::StoreKind::main);
  EXPECT_EQ(provider.storeKind(demo.mainContext()), StoreProvider::StoreKind::demo);
  EXPECT_TRUE(provider.failedToOpen().empty());
  EXPECT_FALSE(provider.isMirrored());

  // A context the provider did not create belongs to neither store. Being in memory does not by
  // itself make it count as a failed open.
  auto stranger = ModelContext::inMemory(StoreProvider::allModels());
  EXPECT_EQ(provider.storeKind(*stranger), StoreProvider::StoreKind::none);
  EXPECT_FALSE(provider.didFailToOpen(*stranger));
}

TEST(StoreProviderTest, SplitLayoutCreatesTheDeviceStore) {
  TempFolder data;
  std::filesystem::create_directories(data.path() / "Stores");
  // The marker alone asks for the split, so the device file checked below can only come from
  // opening and saving.
  touch(data.path() / "Stores" / "main.cloud-ready");
  StoreProvider provider(data.path());
  provider.container(false).mainContext().save();
  EXPECT_TRUE(std::filesystem::exists(data.path() / "Stores" / "main-device.store"));
}

TEST(StoreProviderTest, UnopenableStoreFallsBackToMemoryAndIsRecordedOnce) {
  TempFolder data;
  std::filesystem::create_directories(data.path() / "Stores");
  {
    // The inner block closes the stream, so all 4096 bytes are on disk before the provider tries
    // to open the file.
    std::ofstream garbage(data.path() / "Stores" / "main.store");
    garbage << std::string(4096, 'x');  // not a database
  }
  StoreProvider provider(data.path());
  ModelContainer& main = provider.container(false);
  ASSERT_EQ(provider.failedToOpen().size(), 1u);
  // A copy, so that the check after the second request compares with the text of the first
  // failure.
  const std::string reason = provider.failedToOpen().at(false);
  EXPECT_FALSE(reason.empty());
  EXPECT_TRUE(main.mainContext().isInMemory());
  EXPECT_TRUE(provider.didFailToOpen(main.mainContext()));

  // The in-memory store works and a second request makes no new attempt.
  ModelContext& context = main.mainContext();
  context.insert(std::make_shared<Completion>(Uuid::generate(), Uuid::generate(), LocalDate(2025, 1, 1), Instant(0)));
  context.save();
  EXPECT_EQ(&provider.container(false), &main);
  EXPECT_EQ(provider.failedToOpen().size(), 1u);
  EXPECT_EQ(provider.failedToOpen().at(false), reason);

  // The file was left alone, and the demo store opens as usual.
  EXPECT_EQ(std::filesystem::file_size(data.path() / "Stores" / "main.store"), 4096u);
  ModelContainer& demo = provider.container(true);
  EXPECT_FALSE(demo.mainContext().isInMemory());
  EXPECT_FALSE(provider.didFailToOpen(demo.mainContext()));
}

// The child exits with 0 if it got the in-memory store, 1 if the file opened, and 2 if it could
// not give up superuser rights. The group is changed before the user, because after setuid the
// process would no longer be allowed to change it. The recorded reason goes to stderr, where the
// expected message is matched.
TEST(StoreProviderTest, AReadOnlyStoreCountsAsNotOpened) {
  TempFolder data;
  const auto folder = data.path() / "Stores";
  { StoreProvider(data.path()).container(false); }
  const auto file = folder / "main.store";
  const std::string before = test::readText(file);
  namespace fs = std::filesystem;
  // Both folders are opened to everyone so that the child, possibly running as another user, can
  // reach the file. What stops it is then the mode of the files, not of the path.
  fs::permissions(data.path(), fs::perms::all);
  fs::permissions(folder, fs::perms::all);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(folder / "stores.lock", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // In a child that cannot write the file (the superuser could: it runs as nobody).
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        StoreProvider provider(data.path());
        const bool inMemory = provider.container(false).mainContext().isInMemory();
        const auto reason = provider.failedToOpen().find(false);
        std::fprintf(stderr, "%s\n", reason != provider.failedToOpen().end() ? reason->second.c_str() : "opened");
        _exit(inMemory ? 0 : 1);
      },
      testing::ExitedWithCode(0), "только для чтения: main.store");
  EXPECT_EQ(test::readText(file), before);
}

// Every file of the stores is the user's alone, whatever the umask and
// whoever made the folder or the files before.
TEST(StoreProviderTest, TheStoresAreReadableByTheUserAlone) {
  namespace fs = std::filesystem;
  // Mode 0644, which the provider has to narrow to 0600.
  const fs::perms openToOthers = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                 fs::perms::others_read;
  const struct {
    const char* name;
    bool madeBefore;
  } kCases[] = {
      {"a new store", false},
      {"a folder and files made open to others", true},
  };
  // With mask 022 a file requested as 0666 comes out as 0644 and a folder requested as 0777 as
  // 0755, so owner-only modes cannot come from the mask. The old mask is kept to be put back after
  // the loop.
  const mode_t umask = ::umask(022);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder data;
    const fs::path folder = data.path() / "Stores";
    if (c.madeBefore) {
      { StoreProvider(data.path()).container(false).mainContext().save(); }
      fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
      // The -wal and -shm files may be gone once the first provider has closed, hence the
      // existence check.
      for (const char* name : {"main.store", "main.store-wal", "main.store-shm", "stores.lock"}) {
        if (fs::exists(folder / name)) fs::permissions(folder / name, openToOthers);
      }
    }
    StoreProvider provider(data.path());
    ModelContext& context = provider.container(false).mainContext();
    // Writing while the provider stays open makes the -wal and -shm files exist for the checks
    // below.
    context.insert(std::make_shared<Completion>(Uuid::generate(), Uuid::generate(), LocalDate(2025, 1, 1), Instant(0)));
    context.save();
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    for (const char* name : {"main.store", "main.store-wal", "main.store-shm", "stores.lock"}) {
      SCOPED_TRACE(name);
      ASSERT_TRUE(fs::exists(folder / name));
      EXPECT_EQ(fs::status(folder / name).permissions() & fs::perms::all,
                fs::perms::owner_read | fs::perms::owner_write);
    }
  }
  ::umask(umask);
}

// Another process that holds the stores of a data folder until the object goes.
class OtherHolder {
 public:
  // The child opens the main store, sends one byte telling whether it got the real file, and then
  // sleeps with the provider alive. The parent waits for that byte, so the outcome is settled when
  // the constructor returns.
  explicit OtherHolder(const std::filesystem::path& dataFolder) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      StoreProvider stores(dataFolder);
      const bool held = !stores.container(false).mainContext().isInMemory();
      if (::write(ready[1], &held, 1) != 1) ::_exit(1);
      ::pause();
      ::_exit(0);
    }
    ::close(ready[1]);
    bool held = false;
    // If the child dies before reporting, read returns 0 because the parent has closed its own
    // write end, and holds_ stays false.
    holds_ = pid_ > 0 && ::read(ready[0], &held, 1) == 1 && held;
    ::close(ready[0]);
  }
  // Waiting after the kill means the process is gone, and its locks with it, before the destructor
  // returns. The early return matters: kill with -1 would signal every process it may, and with 0
  // the caller's own group.
  ~OtherHolder() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  // A copy would kill and wait for the same process id twice.
  OtherHolder(const OtherHolder&) = delete;
  OtherHolder& operator=(const OtherHolder&) = delete;

  bool holds() const { return holds_; }

 private:
  pid_t pid_ = -1;
  bool holds_ = false;
};

// While another process holds the stores, none of them is opened here: each
// is the empty stand-in, its failure recorded as a store held elsewhere.
// Holders within this process share the stores.
TEST(StoreProviderTest, StoresHeldByAnotherProcessAreNotOpened) {
  TempFolder data;
  {
    const OtherHolder other(data.path());
    // Without a real hold the checks below would prove nothing.
    ASSERT_TRUE(other.holds());
    StoreProvider second(data.path());
    // The other process opened only the main store, yet the demo store must be refused too: the
    // hold covers the whole folder.
    for (const bool demo : {false, true}) {
      SCOPED_TRACE(demo ? "demo" : "main");
      EXPECT_TRUE(second.container(demo).mainContext().isInMemory());
      ASSERT_TRUE(second.failedToOpen().contains(demo));
      EXPECT_NE(second.failedToOpen().at(demo).find("database is locked"), std::string::npos);
    }
  }
  // The block above has ended the other process, so the same folder opens again, for two providers
  // alive at once.
  StoreProvider first(data.path());
  StoreProvider beside(data.path());
  EXPECT_FALSE(first.container(false).mainContext().isInMemory());
  EXPECT_FALSE(beside.container(false).mainContext().isInMemory());
}

}  // namespace
}  // namespace quelto

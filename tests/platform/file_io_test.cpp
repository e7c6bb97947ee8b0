#include "platform/file_io.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "support/files.h"

namespace quelto {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

fs::perms permissionsOf(const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; }

// Makes writes beyond `bytes` fail with EFBIG, as a full disk would; works
// for root too, which permission tricks do not.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
};

TEST(WriteFileAtomicallyTest, WritesOrReplacesTheWholeFileWithOwnerOnlyPermissions) {
  test::TempFolder folder;
  const fs::path file = folder.path() / "settings.json";
  ASSERT_TRUE(writeFileAtomically(file, "first").ok());
  EXPECT_EQ(test::readText(file), "first");
  ASSERT_TRUE(writeFileAtomically(file, "").ok());
  EXPECT_EQ(test::readText(file), "");
  ASSERT_TRUE(writeFileAtomically(file, "second").ok());
  EXPECT_EQ(test::readText(file), "second");

  EXPECT_EQ(permissionsOf(file), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"settings.json"});
}

// The program's own files never follow a link: one standing at the path is
// replaced by the file, and what it pointed at stays as it was.
TEST(WriteFileAtomicallyTest, ALinkAtThePathIsReplacedNotFollowed) {
  test::TempFolder folder;
  test::writeText(folder.path() / "elsewhere", "untouched");
  fs::create_symlink(folder.path() / "elsewhere", folder.path() / "settings.json");
  ASSERT_TRUE(writeFileAtomically(folder.path() / "settings.json", "{}").ok());
  EXPECT_FALSE(fs::is_symlink(folder.path() / "settings.json"));
  EXPECT_EQ(test::readText(folder.path() / "settings.json"), "{}");
  EXPECT_EQ(test::readText(folder.path() / "elsewhere"), "untouched");
}

TEST(WriteFileAtomicallyTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  const struct {
    const char* name;
    std::function<void(const fs::path& file)> prepare;
    std::string contents;
    std::vector<std::string> leftInFolder;
  } kCases[] = {
      {"the disk refuses the bytes",
       [](const fs::path&) {},
       std::string(64 * 1024, 'x'),
       {"target"}},
      {"a folder stands at the path",
       [](const fs::path& file) {
         fs::remove(file);
         fs::create_directory(file);
         test::writeText(file / "inside", "old");
       },
       "new",
       {"target"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    const fs::path file = folder.path() / "target";
    test::writeText(file, "old");
    c.prepare(file);
    WriteResult result = WriteResult::success();
    {
      FileSizeLimit limit(1024);
      result = writeFileAtomically(file, c.contents);
    }
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.error().empty());
    EXPECT_EQ(test::readText(fs::is_directory(file) ? file / "inside" : file), "old");
    EXPECT_EQ(namesIn(folder.path()), c.leftInFolder);
  }
}

TEST(WriteFileAtomicallyTest, RemovesOnlyStaleTemporariesOfItsOwnFile) {
  test::TempFolder folder;
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  const struct {
    const char* name;
    bool stale;
    bool removed;
  } kCases[] = {
      {".settings.json.tmp-a1B2c3", true, true},
      {".settings.json.tmp-zzzzzz", false, false},  // a write in progress
      {".settings.json.tmp-a1B2c", true, false},
      {".other.json.tmp-a1B2c3", true, false},
      {"settings.json.tmp-a1B2c3", true, false},
  };
  for (const auto& c : kCases) {
    test::writeText(folder.path() / c.name, "x");
    if (c.stale) fs::last_write_time(folder.path() / c.name, old);
  }
  ASSERT_TRUE(writeFileAtomically(folder.path() / "settings.json", "{}").ok());
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fs::exists(folder.path() / c.name), !c.removed);
  }
}

TEST(WriteFileAtomicallyTest, AMissingFolderIsAnError) {
  test::TempFolder folder;
  const WriteResult result = writeFileAtomically(folder.path() / "missing" / "file", "text");
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.error().find("missing"), std::string::npos) << result.error();
}

TEST(EnsureFolderTest, CreatesMissingFoldersOwnerOnlyAndLeavesExistingOnesAlone) {
  test::TempFolder folder;
  const fs::path existing = folder.path() / "existing";
  fs::create_directory(existing);
  fs::permissions(existing, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);

  const fs::path nested = existing / "a" / "b";
  ASSERT_TRUE(ensureFolder(nested).ok());
  ASSERT_TRUE(ensureFolder(nested).ok());  // a second call changes nothing
  ASSERT_TRUE(ensureFolder(existing / "c/").ok());

  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_EQ(permissionsOf(existing / "a"), fs::perms::owner_all);
  EXPECT_EQ(permissionsOf(nested), fs::perms::owner_all);
  EXPECT_EQ(permissionsOf(existing / "c"), fs::perms::owner_all);
  EXPECT_EQ(permissionsOf(existing), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

TEST(EnsureFolderTest, FailsWhenAFileStandsInThePath) {
  test::TempFolder folder;
  test::writeText(folder.path() / "file", "x");
  EXPECT_FALSE(ensureFolder(folder.path() / "file").ok());
  EXPECT_FALSE(ensureFolder(folder.path() / "file" / "below").ok());
}

TEST(ReadFileTest, TellsAMissingFileFromAnUnreadableOne) {
  test::TempFolder folder;
  test::writeText(folder.path() / "file", "text");

  const FileContents read = readFile(folder.path() / "file");
  EXPECT_TRUE(read.ok());
  EXPECT_EQ(read.text, "text");

  const FileContents missing = readFile(folder.path() / "missing");
  EXPECT_TRUE(missing.missing);
  EXPECT_TRUE(missing.error.empty());

  const FileContents folderRead = readFile(folder.path());
  EXPECT_FALSE(folderRead.missing);
  EXPECT_FALSE(folderRead.ok());
  EXPECT_FALSE(folderRead.error.empty());
}

}  // namespace
}  // namespace quelto

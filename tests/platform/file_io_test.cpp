#include "platform/file_io.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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

  const FileContents read = readFile(folder.path() / "file", 100);
  EXPECT_TRUE(read.ok());
  EXPECT_EQ(read.text, "text");

  const FileContents missing = readFile(folder.path() / "missing", 100);
  EXPECT_TRUE(missing.missing);
  EXPECT_TRUE(missing.error.empty());

  const FileContents folderRead = readFile(folder.path(), 100);
  EXPECT_FALSE(folderRead.missing);
  EXPECT_FALSE(folderRead.ok());
  EXPECT_FALSE(folderRead.error.empty());
}

// What stands where the program reads a file from outside is read only when
// it is a regular file within the cap: a pipe neither hangs the reader nor
// does a device flood it.
TEST(ReadFileTest, ReadsOnlyARegularFileWithinTheCap) {
  const struct {
    const char* name;
    std::function<void(const fs::path& file)> make;
    std::optional<std::string> text;  // none: an error
  } kCases[] = {
      {"a file as large as the cap", [](const fs::path& file) { test::writeText(file, "12345678"); }, "12345678"},
      {"a file larger than the cap", [](const fs::path& file) { test::writeText(file, "123456789"); }, std::nullopt},
      {"a link to a file",
       [](const fs::path& file) {
         test::writeText(file.parent_path() / "target", "text");
         fs::create_symlink("target", file);
       },
       "text"},
      {"a pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, std::nullopt},
      {"a link to an endless device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
       std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    const fs::path file = folder.path() / "widget-queue.json";
    c.make(file);
    auto reading = std::async(std::launch::async, [&] { return readFile(file, 8); });
    if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
      // A reader blocked on the pipe goes on once a writer comes and goes.
      ::close(::open(file.c_str(), O_WRONLY | O_NONBLOCK));
      ADD_FAILURE() << "the reader waited for a writer";
    }
    const FileContents read = reading.get();
    EXPECT_FALSE(read.missing);
    EXPECT_EQ(read.ok(), c.text.has_value()) << read.error;
    EXPECT_EQ(read.text, c.text.value_or(""));
  }
}

// A write to a folder the person chose that is cut short (here: killed by
// the file-size limit halfway through) leaves its hidden temporary there;
// the next such write, of whatever file, removes it, and nothing else.
TEST(WriteChosenFileTest, TheNextWriteRemovesWhatAWriteCutShortLeft) {
  test::TempFolder ours;
  test::TempFolder chosen;
  const fs::path note = ours.path() / ".export-in-progress";
  ASSERT_TRUE(test::cutShortInAnotherProcess(4096, [&] {
    (void)writeChosenFile(chosen.path() / "backup.json", std::string(64 * 1024, 'x'), note);
  }));
  const std::vector<std::string> left = namesIn(chosen.path());
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(left[0].starts_with(".backup.json.tmp-")) << left[0];

  test::writeText(chosen.path() / ".notes.txt.tmp-a1B2c3", "another program's");
  ASSERT_TRUE(writeChosenFile(chosen.path() / "history.csv", "a,b\n", note).ok());
  EXPECT_EQ(namesIn(chosen.path()), (std::vector<std::string>{".notes.txt.tmp-a1B2c3", "history.csv"}));
  EXPECT_FALSE(fs::exists(note));
}

// A folder of the program's own may hold a link in the place of one of its
// folders (the person's backups linked to another disk): keeping folders
// private and removing what writes cut short left follow no such link,
// while the folder itself, where it stands, is kept as ever.
TEST(OwnFoldersTest, NothingALinkInPlaceOfAFolderLeadsToIsChangedOrRemoved) {
  const struct {
    const char* name;
    bool link;
  } kCases[] = {{"a folder of ours", false}, {"a link to a folder elsewhere", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    test::TempFolder data;
    test::TempFolder elsewhere;
    const fs::path target = c.link ? elsewhere.path() / "target" : data.path() / "Calendar";
    fs::create_directory(target);
    if (c.link) fs::create_directory_symlink(target, data.path() / "Calendar");
    ::chmod(target.c_str(), 0755);
    for (const char* name : {".event.ics.tmp-a1B2c3", ".backup.json.tmp-d4E5f6"}) {
      test::writeText(target / name, "x");
      fs::last_write_time(target / name, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    const fs::path folder = data.path() / "Calendar";

    keepFolderPrivate(folder);
    removeStaleTemporaryFiles(folder);
    EXPECT_EQ(permissionsOf(target), c.link ? fs::perms(0755) : fs::perms(0700));
    EXPECT_EQ(namesIn(target).size(), c.link ? 2u : 0u);

    test::writeText(target / ".event.ics.tmp-a1B2c3", "x");
    removeTemporaryFiles(folder, [](std::string_view) { return true; });
    EXPECT_EQ(namesIn(target).size(), c.link ? 2u : 0u);
    EXPECT_TRUE(fs::is_symlink(folder) == c.link && fs::exists(folder));
  }
}

// The note of a write in progress names the one temporary file that write
// made; a note that names anything else (planted, or of an earlier version
// that named only the file written) removes nothing but itself, and one
// reached through a link in place of the note's folder is left alone.
TEST(WriteChosenFileTest, ANoteRemovesOnlyTheTemporaryItsWriteMade) {
  const auto identity = [](const fs::path& file) {
    struct stat facts {};
    ::lstat(file.c_str(), &facts);
    return std::to_string(facts.st_dev) + " " + std::to_string(facts.st_ino) + "\n" + file.string();
  };
  const struct {
    const char* name;
    std::function<std::string(const fs::path& victim, const fs::path& temporary)> note;
    bool linkedFolder;
  } kCases[] = {
      {"the file a write named, as earlier versions noted it",
       [](const fs::path& victim, const fs::path&) { return victim.string(); }, false},
      {"a temporary of another file", [&](const fs::path&, const fs::path& temporary) {
         return "1 2\n" + temporary.string();
       }, false},
      {"a file that is no temporary, by its own identity",
       [&](const fs::path& victim, const fs::path&) { return identity(victim); }, false},
      {"a temporary by its identity, in a folder reached through a link",
       [&](const fs::path&, const fs::path& temporary) { return identity(temporary); }, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    test::TempFolder data;
    test::TempFolder unrelated;
    const fs::path victim = unrelated.path() / "notes.txt";
    const fs::path temporary = unrelated.path() / ".notes.txt.tmp-a1B2c3";
    test::writeText(victim, "the person's");
    test::writeText(temporary, "another program's");
    fs::path folder = data.path() / "Backups";
    if (c.linkedFolder) {
      fs::create_directory_symlink(unrelated.path(), folder);
    } else {
      fs::create_directory(folder);
    }
    const fs::path note = folder / ".export-in-progress";
    test::writeText(note, c.note(victim, temporary));

    removeNotedTemporaries(note);
    EXPECT_TRUE(fs::exists(victim));
    EXPECT_TRUE(fs::exists(temporary));
    EXPECT_EQ(fs::exists(note), c.linkedFolder);
  }
}

}  // namespace
}  // namespace quelto

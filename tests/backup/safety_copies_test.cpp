/*
 * Tests the backup files named Tovi-before-restore: how they are named, which files count as
 * copies, how many are kept and when none is written. Tests pass writeSafetyCopy explicit times
 * based on the fixture's clock, which fixes the names and their order, and then look through
 * listSafetyCopies at what is left. The folder's raw entries are read where hidden temporaries
 * matter.
 */
#include "backup/safety_copies.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backup/backup_fixture.h"
#include "backup/backup_loader.h"
#include "store/completion.h"
#include "store/habit.h"
#include "support/files.h"
#include "support/system_date.h"

namespace quelto::test {
namespace {

class SafetyCopiesTest : public BackupTest {
 protected:
  // Gives the raw entries, dotted names included, in no particular order. The folder must exist,
  // or the iterator throws.
  static std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> list;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      list.push_back(entry.path().filename().string());
    }
    return list;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> list;
    for (const auto& file : listSafetyCopies(backups())) list.push_back(file.filename().string());
    return list;
  }
  void addHabit() {
    main.insert(std::make_shared<Habit>(HabitFields{.id = Uuid::generate(), .title = "h"}));
    main.save();
  }
};

// Named by the system's own clock, as `date` shows it under the same TZ.
TEST_F(SafetyCopiesTest, NamesAreTheSystemsLocalTimes) {
  // 2024-03-31 01:30:05 UTC, inside the hour a European spring change skips;
  // 2026-03-09 13:13:24 UTC, 09:13 in New York.
  const std::int64_t kMoments[] = {1711848605, 1773062004};
  // JST-9 is a POSIX rule whose sign runs backwards: nine hours ahead of UTC. In Berlin the first
  // moment is 03:30:05, as the clocks have just jumped from 02:00 to 03:00.
  const char* const kZones[] = {"UTC", "America/New_York", "Europe/Berlin", "Asia/Almaty", "JST-9"};
  for (const char* zone : kZones) {
    // safetyCopyName is given no zone, so the process's TZ has to be set around the call.
    const ScopedTzVariable tz(std::string{zone});
    for (const std::int64_t moment : kMoments) {
      SCOPED_TRACE(std::string(zone) + " @" + std::to_string(moment));
      const std::string shown = systemDateText(zone, moment, "%Y-%m-%d-%H%M%S");
      // Ten characters of date, a hyphen and six of time, as in 2024-03-31-033005; this stops the
      // test if the system's date gave something else.
      ASSERT_EQ(shown.size(), 17u);
      EXPECT_EQ(safetyCopyName(Instant::fromUnixSeconds(static_cast<double>(moment))),
                "Tovi-before-restore-" + shown + ".json");
    }
  }
}

TEST_F(SafetyCopiesTest, TheFourthWriteLeavesThreeAndOtherFilesStay) {
  addHabit();
  std::filesystem::create_directories(backups());
  // The capital .JSON keeps this file from counting as a copy. If it counted, its date would make
  // it the oldest and the first to be pruned.
  writeText(backups() / "Tovi-before-restore-2000-01-01-000000.JSON", "x");
  writeText(backups() / "notes.json", "x");
  std::vector<std::filesystem::path> written;
  for (int i = 0; i < 4; ++i) {
    // A minute apart, so that each copy gets its own name.
    const auto result = writeSafetyCopy(main, backups(), clock.now() + i * 60);
    ASSERT_EQ(result.outcome, SafetyCopyResult::Outcome::written);
    written.push_back(result.file);
  }
  const auto copies = listSafetyCopies(backups());
  // The list runs from newest to oldest, and the first copy written is the one pruned.
  EXPECT_EQ(copies, (std::vector<std::filesystem::path>{written[3], written[2], written[1]}));
  EXPECT_TRUE(std::holds_alternative<BackupFile>(loadBackup(readText(copies[0]))));
  EXPECT_TRUE(std::filesystem::exists(backups() / "Tovi-before-restore-2000-01-01-000000.JSON"));
  EXPECT_TRUE(std::filesystem::exists(backups() / "notes.json"));

  deleteSafetyCopies(backups());
  EXPECT_TRUE(listSafetyCopies(backups()).empty());
  EXPECT_TRUE(std::filesystem::exists(backups() / "notes.json"));
}

TEST_F(SafetyCopiesTest, TwoCopiesInOneSecondShareOneFile) {
  addHabit();
  // Names go down to the second, so both writes aim at the same file and the second takes the
  // place of the first.
  writeSafetyCopy(main, backups(), clock.now() + 0.2);
  writeSafetyCopy(main, backups(), clock.now() + 0.7);
  EXPECT_EQ(names().size(), 1u);
}

TEST_F(SafetyCopiesTest, ANewCopyIsNeverPrunedByItsOwnWrite) {
  addHabit();
  std::filesystem::create_directories(backups());
  // Three far-future copies already fill the limit. Pruning by date alone would drop the new file
  // at once; instead one of these has to go.
  for (const char* later : {"2099-01-01-000000", "2099-01-02-000000", "2099-01-03-000000"}) {
    writeText(backups() / (std::string("Tovi-before-restore-") + later + ".json"), "{}");
  }
  const auto result = writeSafetyCopy(main, backups(), clock.now());
  ASSERT_EQ(result.outcome, SafetyCopyResult::Outcome::written);
  EXPECT_TRUE(std::filesystem::exists(result.file));
  EXPECT_EQ(names().size(), 3u);
}

TEST_F(SafetyCopiesTest, OnlyAStoreWithAHabitOrGoalGetsACopy) {
  // A completion without a habit does not make a copy due, and the folder is not needed for that
  // answer.
  main.insert(std::make_shared<Completion>(Uuid::generate(), Uuid::generate(), LocalDate(2024, 1, 1), clock.now()));
  main.save();
  EXPECT_EQ(writeSafetyCopy(main, backups(), clock.now()).outcome, SafetyCopyResult::Outcome::notDue);
  EXPECT_TRUE(listSafetyCopies(backups()).empty()) << "a missing folder lists as empty";

  addHabit();
  // A plain file in the folder's place makes the write fail, which must come back as an outcome
  // and not as an exception.
  writeText(folder.path() / "blocked", "a file where the folder should be");
  EXPECT_EQ(writeSafetyCopy(main, folder.path() / "blocked", clock.now()).outcome,
            SafetyCopyResult::Outcome::failed);
}

// Each copy has a name of its own, so the hidden temporary of a copy whose
// writing was cut short (here: killed by the file-size limit) is never
// replaced by a later write of the same name. The next copy, and deleting
// all copies, remove it; files of other names stay.
TEST_F(SafetyCopiesTest, TemporariesOfCopiesCutShortGo) {
  addHabit();
  const struct {
    const char* name;
    std::function<void()> next;
  } kCases[] = {
      {"the next copy", [&] { (void)writeSafetyCopy(main, backups(), clock.now() + 3600); }},
      {"deleting the copies", [&] { deleteSafetyCopies(backups()); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case left, so the count of one entry below holds for each case.
    std::filesystem::remove_all(backups());
    // The write runs in another process because the limit kills it; the test itself must live on
    // to inspect the folder.
    ASSERT_TRUE(cutShortInAnotherProcess(64, [&] { (void)writeSafetyCopy(main, backups(), clock.now()); }));
    // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) about "." + text.
    std::string cutShort(".");
    cutShort += safetyCopyName(clock.now());
    cutShort += ".tmp-";
    ASSERT_EQ(namesIn(backups()).size(), 1u);
    ASSERT_TRUE(namesIn(backups()).front().starts_with(cutShort)) << namesIn(backups()).front();
    // Has the shape of a temporary, but for a name that is not a safety copy's, so cleaning up
    // must leave it.
    writeText(backups() / ".notes.json.tmp-a1B2c3", "another program's");

    c.next();
    for (const std::string& name : namesIn(backups())) EXPECT_FALSE(name.starts_with(cutShort)) << name;
    EXPECT_TRUE(std::filesystem::exists(backups() / ".notes.json.tmp-a1B2c3"));
  }
}

}  // namespace
}  // namespace quelto::test

#include "backup/safety_copies.h"

#include <gtest/gtest.h>

#include "backup/backup_fixture.h"
#include "backup/backup_loader.h"
#include "store/completion.h"
#include "store/habit.h"
#include "support/files.h"

namespace quelto::test {
namespace {

class SafetyCopiesTest : public BackupTest {
 protected:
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

TEST_F(SafetyCopiesTest, NamesAreUtcTimes) {
  // 2024-03-31 01:30:05 UTC, inside the hour a European autumn or spring change repeats or skips.
  EXPECT_EQ(safetyCopyName(Instant::fromUnixSeconds(1711848605)), "Tovi-before-restore-2024-03-31-013005.json");
}

TEST_F(SafetyCopiesTest, TheFourthWriteLeavesThreeAndOtherFilesStay) {
  addHabit();
  std::filesystem::create_directories(backups());
  writeText(backups() / "Tovi-before-restore-2000-01-01-000000.JSON", "x");
  writeText(backups() / "notes.json", "x");
  std::vector<std::filesystem::path> written;
  for (int i = 0; i < 4; ++i) {
    const auto result = writeSafetyCopy(main, backups(), clock.now() + i * 60);
    ASSERT_EQ(result.outcome, SafetyCopyResult::Outcome::written);
    written.push_back(result.file);
  }
  const auto copies = listSafetyCopies(backups());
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
  writeSafetyCopy(main, backups(), clock.now() + 0.2);
  writeSafetyCopy(main, backups(), clock.now() + 0.7);
  EXPECT_EQ(names().size(), 1u);
}

TEST_F(SafetyCopiesTest, ANewCopyIsNeverPrunedByItsOwnWrite) {
  addHabit();
  std::filesystem::create_directories(backups());
  for (const char* later : {"2099-01-01-000000", "2099-01-02-000000", "2099-01-03-000000"}) {
    writeText(backups() / (std::string("Tovi-before-restore-") + later + ".json"), "{}");
  }
  const auto result = writeSafetyCopy(main, backups(), clock.now());
  ASSERT_EQ(result.outcome, SafetyCopyResult::Outcome::written);
  EXPECT_TRUE(std::filesystem::exists(result.file));
  EXPECT_EQ(names().size(), 3u);
}

TEST_F(SafetyCopiesTest, OnlyAStoreWithAHabitOrGoalGetsACopy) {
  main.insert(std::make_shared<Completion>(Uuid::generate(), Uuid::generate(), LocalDate(2024, 1, 1), clock.now()));
  main.save();
  EXPECT_EQ(writeSafetyCopy(main, backups(), clock.now()).outcome, SafetyCopyResult::Outcome::notDue);
  EXPECT_TRUE(listSafetyCopies(backups()).empty()) << "a missing folder lists as empty";

  addHabit();
  writeText(folder.path() / "blocked", "a file where the folder should be");
  EXPECT_EQ(writeSafetyCopy(main, folder.path() / "blocked", clock.now()).outcome,
            SafetyCopyResult::Outcome::failed);
}

}  // namespace
}  // namespace quelto::test

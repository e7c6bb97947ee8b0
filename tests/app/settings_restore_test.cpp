#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/window_fixture.h"
#include "backup/backup_loader.h"
#include "backup/backup_maker.h"
#include "store/habit.h"
#include "store/model_container.h"
#include "support/files.h"
#include "support/language_test_environment.h"
#include "ui/components/app_router.h"
#include "ui/settings/settings_screen.h"

namespace quelto {
namespace {

// Bytes this process has read from files so far.
std::optional<long long> bytesRead() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return std::nullopt;
}

// The settings sheet of a shown window, with every message box it opens
// answered "Отмена" (or "OK") at once and its title kept.
struct RestoreFixture : test::WindowFixture {
  RestoreFixture() {
    open();
    router().setShowSettings(true);
    QApplication::processEvents();
    const auto sheets = window->findChildren<SettingsScreen*>();
    if (!sheets.empty()) sheet = sheets.front();
    answering.setInterval(5);
    QObject::connect(&answering, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        // A notice's message is its text, its title the program's name; a
        // question carries its title as its text too.
        titles.push_back(box->text().toStdString());
        box->reject();
      }
    });
    answering.start();
  }

  void choose(const std::filesystem::path& file) {
    sheet->runDataAction([&] { sheet->data().importBackup(file); });
  }

  const test::ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  SettingsScreen* sheet = nullptr;
  QTimer answering;
  std::vector<std::string> titles;
};

// A file far larger than any backup is refused from its size alone: the
// window neither reads it nor stops answering for the seconds that takes.
TEST(SettingsRestoreTest, AFileOverTheCapIsRefusedUnread) {
  RestoreFixture f;
  ASSERT_NE(f.sheet, nullptr);
  const std::filesystem::path junk = f.folder.path() / "junk.json";
  test::writeText(junk, "");
  ASSERT_EQ(::truncate(junk.c_str(), 1LL << 30), 0);  // sparse: no disk used
  const std::optional<long long> before = bytesRead();
  ASSERT_TRUE(before);

  f.choose(junk);

  EXPECT_LT(*bytesRead() - *before, 1LL << 20);
  EXPECT_EQ(f.titles, std::vector<std::string>{"Это не резервная копия Квелто или файл повреждён."});
}

// A file whose first bytes open no JSON object (random bytes, a picture, a
// document) is refused from them, however long it is: the window reads no
// more of it than its start. A byte order mark and white space may come
// before a backup's "{".
TEST(SettingsRestoreTest, AFileThatOpensNoObjectIsRefusedFromItsFirstBytes) {
  RestoreFixture f;
  ASSERT_NE(f.sheet, nullptr);
  const struct {
    const char* name;
    std::string start;
  } kCases[] = {
      {"zeros", ""},
      {"a picture", "\x89PNG\r\n\x1A\n"},
      {"text", "Квелто"},
      {"a byte order mark and white space before an array", "\xEF\xBB\xBF \r\n\t[{\"app\": \"Квелто\"}]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    f.titles.clear();
    const std::filesystem::path junk = f.folder.path() / "junk.json";
    test::writeText(junk, c.start);
    ASSERT_EQ(::truncate(junk.c_str(), 64LL << 20), 0);  // sparse: no disk used
    const std::optional<long long> before = bytesRead();
    ASSERT_TRUE(before);

    f.choose(junk);

    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.titles.empty(); }, 60000));
    EXPECT_LT(*bytesRead() - *before, 1LL << 20);
    EXPECT_EQ(f.titles, std::vector<std::string>{"Это не резервная копия Квелто или файл повреждён."});
  }

  f.titles.clear();
  f.addHabit("Вода");
  const std::filesystem::path backup = f.folder.path() / "backup.json";
  test::writeText(backup, "\xEF\xBB\xBF \r\n\t" + makeBackupData(f.context(), f.clock.now()));
  f.choose(backup);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !f.titles.empty(); }, 10000));
  EXPECT_EQ(f.titles, std::vector<std::string>{"Восстановить данные из копии?"});
}

// A good backup is read away from the window: the action returns at once and
// the confirmation comes when the reading is done; a second choice meanwhile
// starts no second reading.
TEST(SettingsRestoreTest, ABackupIsReadWhileTheWindowKeepsAnswering) {
  RestoreFixture f;
  ASSERT_NE(f.sheet, nullptr);
  f.addHabit("Вода");
  const std::filesystem::path backup = f.folder.path() / "backup.json";
  test::writeText(backup, makeBackupData(f.context(), f.clock.now()));

  f.choose(backup);
  EXPECT_TRUE(f.titles.empty()) << "nothing is shown before the file is read";
  EXPECT_TRUE(f.sheet->data().readingBackup);
  f.choose(backup);

  EXPECT_TRUE(QTest::qWaitFor([&] { return !f.titles.empty(); }, 10000));
  QTest::qWait(50);
  EXPECT_EQ(f.titles, std::vector<std::string>{"Восстановить данные из копии?"});
  EXPECT_FALSE(f.sheet->data().readingBackup);
  EXPECT_EQ(f.context().count<Habit>(), 1u) << "cancelled: nothing restored";
}

}  // namespace
}  // namespace quelto

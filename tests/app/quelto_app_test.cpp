#include "app/quelto_app.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <QApplication>
#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/app_test_support.h"
#include "app/main_window.h"
#include "backup/backup_loader.h"
#include "domain/localization.h"
#include "exchange/widget_queue.h"
#include "operations/data_services.h"
#include "platform/calendar_file_opener.h"
#include "platform/file_locations.h"
#include "reminders/event_export.h"
#include "store/completion.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "support/files.h"
#include "support/language_test_environment.h"

namespace quelto {
namespace {

// A mark the widget queued while the program was closed is in the store once
// the application stands, before its window first paints.
TEST(QueltoAppTest, TheWidgetsQueuedMarkIsInTheStoreBeforeTheFirstFrame) {
  test::ensureApplication();
  const test::TempFolder home;
  const test::ScopedVariable homeVariable("QUELTO_HOME", home.path().string());
  const std::optional<FileLocations> locations = FileLocations::resolve();
  ASSERT_TRUE(locations);
  const Uuid habitID = test::addDailyHabit(locations->root());
  const LocalDate day(2025, 1, 20);
  WidgetQueue queue;
  queue.operations.push_back({Uuid::generate(), habitID, day, MarkState::done, MarkVersion{Instant(5), "widget"}, {}});
  std::filesystem::create_directories(locations->sharedContainer());
  test::writeText(locations->sharedContainer() / kWidgetQueueFileName, widgetQueueToJson(queue).dump());

  QueltoApp app(*locations);
  bool marked = false;
  app.stores().container(false).mainContext().forEach<Completion>([&](const Completion& mark) {
    marked = marked || (mark.habitID() == habitID && mark.dateKey() == day.dayKey() && mark.isDone());
  });
  EXPECT_TRUE(marked);
}

// An export killed halfway leaves its hidden partial copy in the folder the
// person chose; the next start removes it, and only it, before any export.
TEST(QueltoAppTest, TheStartRemovesWhatAKilledExportLeft) {
  test::ensureApplication();
  const test::TempFolder home;
  const test::TempFolder chosen;
  const test::ScopedVariable homeVariable("QUELTO_HOME", home.path().string());
  const std::optional<FileLocations> locations = FileLocations::resolve();
  ASSERT_TRUE(locations);
  ASSERT_TRUE(test::cutShortInAnotherProcess(4096, [&] {
    (void)ExportFile{std::string(64 * 1024, 'x')}.write(chosen.path() / "backup.json", locations->backups());
  }));
  test::writeText(chosen.path() / ".notes.txt.tmp-a1B2c3", "another program's");
  const auto names = [&] {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(chosen.path())) {
      found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
  };
  ASSERT_EQ(names().size(), 2u);

  QueltoApp app(*locations);
  EXPECT_EQ(names(), std::vector<std::string>{".notes.txt.tmp-a1B2c3"});
}

// A calendar export killed halfway leaves its hidden partial file in the data
// folder's calendar folder; the next start removes it and keeps the files
// exports finished there, which the calendar application may still read.
TEST(QueltoAppTest, TheStartRemovesWhatAKilledCalendarExportLeft) {
  test::ensureApplication();
  const test::TempFolder home;
  const test::ScopedVariable homeVariable("QUELTO_HOME", home.path().string());
  const std::optional<FileLocations> locations = FileLocations::resolve();
  ASSERT_TRUE(locations);
  class NoOpener final : public CalendarFileOpener {
   public:
    bool open(const std::filesystem::path&) override { return false; }
  } opener;
  EventExport exporter(locations->calendarFiles(), opener);
  const EventExport::Item item{"Goal", std::string(8 * 1024, 'n'), Instant(760'000'000), true,
                               EventExport::Repeat::never};
  const auto finished = exporter.exportItem(item, EventExport::Target::both, "UTC", Instant(760'000'000));
  ASSERT_TRUE(finished.ok());
  ASSERT_TRUE(test::cutShortInAnotherProcess(1024, [&] {
    (void)exporter.exportItem(item, EventExport::Target::both, "UTC", Instant(760'000'000));
  }));
  const auto names = [&] {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(locations->calendarFiles())) {
      found.push_back(entry.path().filename().string());
    }
    return found;
  };
  ASSERT_EQ(names().size(), 2u);

  QueltoApp app(*locations);
  EXPECT_EQ(names(), std::vector<std::string>{finished.file->filename().string()});
}

// Links in the data folder may lead anywhere (the person's backups linked
// to another disk, a note planted by something else): the start keeps the
// data folder's own folders private and removes what writes cut short left
// there, and changes or removes nothing a link or a note leads to outside.
TEST(QueltoAppTest, TheStartChangesNothingOutsideTheDataFolder) {
  namespace fs = std::filesystem;
  test::ensureApplication();
  const test::TempFolder home;
  const test::TempFolder elsewhere;
  const test::ScopedVariable homeVariable("QUELTO_HOME", home.path().string());
  const std::optional<FileLocations> locations = FileLocations::resolve();
  ASSERT_TRUE(locations);
  const auto stale = [](const fs::path& file) {
    test::writeText(file, "x");
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
  };
  // Calendar and the shared container lead elsewhere, open to others and
  // holding files named as the program names its temporaries.
  for (const char* name : {"calendar", "container"}) {
    fs::create_directory(elsewhere.path() / name);
    ::chmod((elsewhere.path() / name).c_str(), 0755);
    stale(elsewhere.path() / name / ".quelto-event.ics.tmp-a1B2c3");
  }
  fs::create_directories(locations->root());
  fs::create_directory_symlink(elsewhere.path() / "calendar", locations->calendarFiles());
  fs::create_directory_symlink(elsewhere.path() / "container", locations->sharedContainer());
  // Backups is the program's own, open to others, with a leftover of its own
  // and a note naming a temporary-like file in an unrelated folder.
  fs::create_directory(locations->backups());
  ::chmod(locations->backups().c_str(), 0755);
  stale(locations->backups() / ".settings.json.tmp-d4E5f6");
  const fs::path unrelated = elsewhere.path() / "notes.txt";
  stale(elsewhere.path() / ".notes.txt.tmp-g7H8i9");
  test::writeText(locations->backups() / ".export-in-progress", unrelated.string());

  QueltoApp app(*locations);

  for (const char* name : {"calendar", "container"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(fs::status(elsewhere.path() / name).permissions() & fs::perms::all, fs::perms(0755));
    EXPECT_TRUE(fs::exists(elsewhere.path() / name / ".quelto-event.ics.tmp-a1B2c3"));
  }
  EXPECT_TRUE(fs::exists(elsewhere.path() / ".notes.txt.tmp-g7H8i9"));
  EXPECT_EQ(fs::status(locations->backups()).permissions() & fs::perms::all, fs::perms(0700));
  EXPECT_FALSE(fs::exists(locations->backups() / ".settings.json.tmp-d4E5f6"));
  EXPECT_FALSE(fs::exists(locations->backups() / ".export-in-progress"));
}

// A settings change that cannot reach the disk holds only until the program
// ends: the window says so, as it does for a failed save, once while its
// alert is up and once for each setting until a write gets through.
TEST(QueltoAppTest, AFailedSettingsWriteIsShown) {
  test::ensureApplication();
  const test::TempFolder home;
  const test::ScopedVariable homeVariable("QUELTO_HOME", home.path().string());
  const std::optional<FileLocations> locations = FileLocations::resolve();
  ASSERT_TRUE(locations);
  // A damaged settings file is kept aside before the first write; with a
  // folder in the way, no write gets past that.
  test::writeText(locations->settingsFile(), "{damaged");
  std::filesystem::create_directories(std::filesystem::path(locations->settingsFile().string() + ".damaged") / "x");

  QueltoApp app(*locations);
  app.window().show();
  QApplication::processEvents();
  const SettingKey<bool> kChoice{"someChoice", false};
  const SettingKey<std::int64_t> kOtherChoice{"someOtherChoice", 0};
  Settings& settings = app.services().settings();
  EXPECT_FALSE(settings.set(kChoice, true).ok());
  EXPECT_TRUE(settings.get(kChoice)) << "the value holds for this run";
  EXPECT_FALSE(settings.set(kOtherChoice, 5).ok());
  // In whatever language the machine gives the program.
  const QString title = QString::fromStdString(localized("Настройки не сохранены"));
  const auto shownAlerts = [&] {
    std::vector<QMessageBox*> shown;
    for (QMessageBox* alert : app.window().findChildren<QMessageBox*>()) {
      if (alert->isVisible() && alert->windowTitle() == title) shown.push_back(alert);
    }
    return shown;
  };
  ASSERT_EQ(shownAlerts().size(), 1u);

  // Dismissed, it stays away while the same settings keep failing, as one
  // rewritten on every tick does, and comes back for another setting.
  // The window's own first writes (each a setting of its own) come first.
  QTest::qWait(500);
  for (QMessageBox* alert : shownAlerts()) alert->reject();
  ASSERT_TRUE(QTest::qWaitFor([&] { return shownAlerts().empty(); }, 2000));
  for (int tick = 1; tick <= 3; ++tick) {
    EXPECT_FALSE(settings.set(kOtherChoice, tick * 10).ok());
    QApplication::processEvents();
  }
  EXPECT_TRUE(shownAlerts().empty());
  EXPECT_FALSE(settings.set(SettingKey<bool>{"aThirdChoice", false}, true).ok());
  QApplication::processEvents();
  EXPECT_EQ(shownAlerts().size(), 1u);
}

// With the data folder set aside, nothing is written outside it: Qt's own
// settings, which a file dialog of the window keeps, go there too rather
// than to the person's ~/.config.
TEST(QueltoAppTest, QtsOwnSettingsStayInTheDataFolderSetAside) {
  test::ensureApplication();
  const test::TempFolder data;
  const test::TempFolder home;
  const test::ScopedVariable dataVariable("QUELTO_HOME", data.path().string());
  const test::ScopedVariable homeVariable("HOME", home.path().string());
  const test::ScopedVariable configVariable("XDG_CONFIG_HOME", std::nullopt);
  const std::optional<FileLocations> locations = FileLocations::resolve();
  ASSERT_TRUE(locations);
  QueltoApp app(*locations);
  app.window().show();
  for (int round = 0; round < 2; ++round) {
    QFileDialog files(&app.window());
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.show();
    files.reject();
  }
  EXPECT_FALSE(std::filesystem::exists(home.path() / ".config"));
  EXPECT_TRUE(std::filesystem::exists(data.path() / "qt" / "QtProject.conf"));
}

// Whatever the umask, Qt's own folder and file in a data folder set aside
// (its file lists the folders the person browsed) are the person's alone,
// as every other file there.
TEST(QueltoAppTest, QtsOwnSettingsAreOwnerOnlyUnderAnyUmask) {
  test::ensureApplication();
  const test::TempFolder data;
  const test::TempFolder home;
  const test::ScopedVariable dataVariable("QUELTO_HOME", data.path().string());
  const test::ScopedVariable homeVariable("HOME", home.path().string());
  const test::ScopedVariable configVariable("XDG_CONFIG_HOME", std::nullopt);
  const mode_t umask = ::umask(0);
  {
    const std::optional<FileLocations> locations = FileLocations::resolve();
    ASSERT_TRUE(locations);
    QueltoApp app(*locations);
    app.window().show();
    for (int round = 0; round < 2; ++round) {
      QFileDialog files(&app.window());
      files.setOption(QFileDialog::DontUseNativeDialog);
      files.setDirectory(QString::fromStdString(home.path().string()));
      files.show();
      files.reject();
    }
  }
  ::umask(umask);
  const auto mode = [](const std::filesystem::path& path) {
    return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
  };
  EXPECT_EQ(mode(data.path() / "qt"), std::filesystem::perms(0700));
  ASSERT_TRUE(std::filesystem::exists(data.path() / "qt" / "QtProject.conf"));
  EXPECT_EQ(mode(data.path() / "qt" / "QtProject.conf"), std::filesystem::perms(0600));
}

// A `qt` in the data folder that is a link leads out of it: the start makes
// nothing there and changes no mode there, whether Qt's file is there or not.
TEST(QueltoAppTest, AQtFolderLinkedOutOfTheDataFolderIsLeftAlone) {
  namespace fs = std::filesystem;
  test::ensureApplication();
  const struct {
    const char* name;
    bool fileThere;
  } kCases[] = {{"Qt's file there, open to others", true}, {"no file there", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const test::TempFolder data;
    const test::TempFolder elsewhere;
    const test::TempFolder home;
    fs::permissions(elsewhere.path(), fs::perms(0755));
    if (c.fileThere) {
      test::writeText(elsewhere.path() / "QtProject.conf", "");
      fs::permissions(elsewhere.path() / "QtProject.conf", fs::perms(0644));
    }
    fs::create_directory_symlink(elsewhere.path(), data.path() / "qt");
    const test::ScopedVariable dataVariable("QUELTO_HOME", data.path().string());
    const test::ScopedVariable homeVariable("HOME", home.path().string());
    {
      const std::optional<FileLocations> locations = FileLocations::resolve();
      ASSERT_TRUE(locations);
      QueltoApp app(*locations);
    }
    EXPECT_EQ(fs::status(elsewhere.path()).permissions() & fs::perms::all, fs::perms(0755));
    EXPECT_EQ(fs::exists(elsewhere.path() / "QtProject.conf"), c.fileThere);
    if (c.fileThere) {
      EXPECT_EQ(fs::status(elsewhere.path() / "QtProject.conf").permissions() & fs::perms::all, fs::perms(0644));
    }
    EXPECT_TRUE(fs::is_symlink(data.path() / "qt"));
  }
}

// The application takes the process's interface language over for its own
// settings while it stands and hands it back when it ends, so that whatever
// runs after it in the same process reads its texts as before.
TEST(QueltoAppTest, AnEndedApplicationHandsTheLanguageBack) {
  test::ensureApplication();
  const test::ScopedLanguageEnvironment russian("ru_RU", {"ru"});
  ASSERT_EQ(localized("Сегодня"), "Сегодня");
  {
    const test::TempFolder home;
    // No language chosen and a C system locale: the application speaks English.
    QueltoApp app{FileLocations(home.path())};
    ASSERT_NE(localized("Сегодня"), "Сегодня");
  }
  EXPECT_EQ(localized("Сегодня"), "Сегодня");
}

}  // namespace
}  // namespace quelto

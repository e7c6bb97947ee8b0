#include "app/quelto_app.h"

#include <optional>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/app_test_support.h"
#include "app/main_window.h"
#include "domain/localization.h"
#include "exchange/widget_queue.h"
#include "operations/data_services.h"
#include "platform/file_locations.h"
#include "store/completion.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "support/files.h"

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

// A settings change that cannot reach the disk holds only until the program
// ends: the window says so, as it does for a failed save, once while its
// alert is up.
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
  int alerts = 0;
  for (const QMessageBox* alert : app.window().findChildren<QMessageBox*>()) {
    alerts += alert->windowTitle() == title ? 1 : 0;
  }
  EXPECT_EQ(alerts, 1);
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

}  // namespace
}  // namespace quelto

/*
 * Checks the mascot section inside the real settings sheet: its trophies row opens a page, and
 * changes to the sleep window lead to widget publishes. The fixture installs its own centres as
 * the shared ones, and a recorder counts the publishes. Requests are delayed on the test's
 * scheduler, so a test must advance it before reading the count.
 */
#include <QComboBox>
#include <QPushButton>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include "domain/stats_engine.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_look_center.h"
#include "mascot/tovi_settings.h"
#include "operations/data_services.h"
#include "platform/random_source.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "support/language_test_environment.h"
#include "support/recording_services.h"
#include "support/services_fixture.h"
#include "ui/components/app_router.h"
#include "ui/mascot/tovi_settings_section.h"
#include "ui/mascot/trophies_view.h"
#include "ui/qt_app.h"
#include "ui/settings/settings_screen.h"

namespace quelto::test {
namespace {

// The settings sheet carries the mascot section after the appearance, and
// its "Трофеи" row pushes the trophies page onto the sheet.
class SettingsMascotSectionTest : public ::testing::Test, public ServicesFixture {
 protected:
  SettingsMascotSectionTest() : ServicesFixture(Instant(790'000'000)) {
    ensureQApplication();
    services.setWidgetDataPublisher(refreshes);
    ToviCenter::installShared(&center);
    ToviLookCenter::installShared(&looks);
  }
  // The centres are members and die right after this body, so the shared pointers are reset first;
  // otherwise they would dangle into the next test.
  ~SettingsMascotSectionTest() override {
    ToviCenter::installShared(nullptr);
    ToviLookCenter::installShared(nullptr);
  }

  ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  StoreProvider stores{folder.path()};
  AppRouter router{settings};
  LocalNotificationCenter notifications_;
  SystemRandomSource random;
  ToviCenter center{settings, clock};
  ToviLookCenter looks{settings, random};
  RecordingRefreshes refreshes;
};

TEST_F(SettingsMascotSectionTest, TrophiesRowPushesThePage) {
  SettingsScreen sheet(SettingsScreen::Environment{
      services, stores, stores.container(false).mainContext(), router, notifications_,
      [] { return StatsEngine(); }, [] { return LocalDate(2025, 3, 12); }, [] {}});
  ASSERT_NE(sheet.findChild<ToviSettingsSection*>(), nullptr);
  auto* trophies = sheet.findChild<QPushButton*>(QStringLiteral("toviTrophies"));
  ASSERT_NE(trophies, nullptr);
  trophies->click();
  EXPECT_NE(qobject_cast<TrophiesView*>(sheet.currentPage()), nullptr);
  // Going back must take the trophies page off again, not merely open something on top of it.
  sheet.goBack();
  EXPECT_EQ(qobject_cast<TrophiesView*>(sheet.currentPage()), nullptr);
}

// The section asks for widget publishes through the services' debounced
// request: opening the sheet asks for none, a new wake time for one.
TEST_F(SettingsMascotSectionTest, OnlyANewSleepWindowPublishesTheWidgets) {
  SettingsScreen sheet(SettingsScreen::Environment{
      services, stores, stores.container(false).mainContext(), router, notifications_,
      [] { return StatsEngine(); }, [] { return LocalDate(2025, 3, 12); }, [] {}});
  // Without this advance a count of zero would prove nothing, as a delayed request could still be
  // waiting.
  scheduler.advance(5);
  EXPECT_EQ(refreshes.widgetPublishes, 0) << "opening the sheet publishes nothing";

  auto* mode = sheet.findChild<QComboBox*>(QStringLiteral("toviSleepMode"));
  ASSERT_NE(mode, nullptr);
  mode->setCurrentIndex(1);
  // QComboBox sends activated only for a user's choice, not for setCurrentIndex(), so the test
  // emits it by hand.
  Q_EMIT mode->activated(1);
  scheduler.advance(5);
  // The count is cumulative: the mode change brings it to 1, and the new wake time below to 2.
  ASSERT_EQ(refreshes.widgetPublishes, 1);
  auto* wake = sheet.findChild<QTimeEdit*>(QStringLiteral("toviSleepEnd"));
  ASSERT_NE(wake, nullptr);
  wake->setTime(QTime(6, 30));
  scheduler.advance(5);
  // Stored as minutes after midnight: 6 * 60 + 30 = 390.
  EXPECT_EQ(settings.get(kToviSleepEndKey), 390);
  EXPECT_EQ(refreshes.widgetPublishes, 2);
}

}  // namespace
}  // namespace quelto::test

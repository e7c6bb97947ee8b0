#include <QPushButton>

#include <gtest/gtest.h>

#include "domain/stats_engine.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_look_center.h"
#include "operations/data_services.h"
#include "platform/random_source.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "support/language_test_environment.h"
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
    ToviCenter::installShared(&center);
    ToviLookCenter::installShared(&looks);
  }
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
  sheet.goBack();
  EXPECT_EQ(qobject_cast<TrophiesView*>(sheet.currentPage()), nullptr);
}

}  // namespace
}  // namespace quelto::test

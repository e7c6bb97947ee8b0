/*
 * Exercises the settings screen and its tab-order and time-zone pages against real settings, with
 * a router and store provider shared within each test. A helper builds a fresh screen from the
 * current settings, so a test sets its state first, builds, finds widgets by object name, clicks
 * them and then reads back the settings, the router or the current page. Expected texts are
 * Russian because the fixture fixes the language for its lifetime.
 */
#include "ui/settings/settings_screen.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include "domain/stats_engine.h"
#include "operations/data_services.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/components/app_router.h"
#include "ui/qt_app.h"
#include "ui/settings/about_service_view.h"
#include "ui/settings/tab_order_view.h"
#include "ui/settings/time_of_day.h"
#include "ui/settings/time_zone_picker.h"
#include "ui/components/app_tab.h"

namespace quelto::test {
namespace {

class SettingsScreenTest : public ::testing::Test, public ServicesFixture {
 protected:
  // Widgets need a live QApplication, so it is ensured here, before a test body builds one. The
  // instant fixes the time the services start from.
  SettingsScreenTest() : ServicesFixture(Instant(790'000'000)) { ensureQApplication(); }

  // The demo setting is read at the moment of the call to choose the store container, so a test
  // has to set the mode before it asks for a screen. The caller owns the result, and the callbacks
  // refer back to this fixture, which must outlive it.
  std::unique_ptr<SettingsScreen> screen() {
    return std::make_unique<SettingsScreen>(SettingsScreen::Environment{
        services, stores, stores.container(settings.get(kDemoMode)).mainContext(), router, notifications_,
        [] { return StatsEngine(); }, [] { return LocalDate(2025, 3, 12); }, [this] { ++shortcutRefreshes; }});
  }

  ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  StoreProvider stores{folder.path()};
  AppRouter router{settings};
  LocalNotificationCenter notifications_;
  int shortcutRefreshes = 0;
};

// Each case opens a new screen in one mode and flips the switch. The click must leave a request in
// the router and close the sheet without touching the setting: from normal mode the pending value
// becomes true while the stored one stays false.
TEST_F(SettingsScreenTest, TheDemoSwitchAsksAndClosesAndTheResetFooterFollowsTheMode) {
  const struct {
    const char* name;
    bool demo;
    const char* footer;
  } kCases[] = {{"normal", false, "Удалит все привычки, отметки, заметки, цели и трофеи на этом компьютере."},
                {"demo", true, "Удалит только демо-данные."}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    settings.set(kDemoMode, c.demo);
    // The router is shared by both cases, and the first click leaves a pending mode in it. Without
    // this reset the second case would start from the first one's request.
    router.setPendingDemoMode(std::nullopt);
    auto sheet = screen();
    // Counted after construction, so the expected +1 belongs to showing the sheet and not to
    // building it.
    const int refreshes = shortcutRefreshes;
    sheet->show();
    EXPECT_EQ(shortcutRefreshes, refreshes + 1) << "the commands section came on screen";
    bool footerFound = false;
    for (const auto* label : sheet->findChild<QWidget*>(QStringLiteral("resetSection"))->findChildren<QLabel*>()) {
      footerFound = footerFound || label->text().toStdString() == c.footer;
    }
    EXPECT_TRUE(footerFound);
    // The button that reseeds demo data must exist in demo mode and be absent, not just hidden, in
    // normal mode.
    EXPECT_EQ(sheet->findChild<QWidget*>(QStringLiteral("reseedDemo")) != nullptr, c.demo);
    auto* toggle = sheet->findChild<QCheckBox*>(QStringLiteral("demoModeSwitch"));
    ASSERT_TRUE(toggle);
    toggle->click();
    EXPECT_EQ(router.pendingDemoMode(), !c.demo);
    EXPECT_EQ(settings.get(kDemoMode), c.demo) << "written only once the sheet has closed";
    EXPECT_FALSE(sheet->isVisible());
  }
}

TEST_F(SettingsScreenTest, MinutesAndTimesOfDay) {
  // Minutes count from midnight: 1200 / 60 is 20:00, and 7 * 60 + 5 is 425. A value past one day
  // wraps, so 1500 - 1440 leaves 60 minutes, or 01:00.
  EXPECT_EQ(dateAtMinutes(1200), QTime(20, 0));
  EXPECT_EQ(minutesOfDate(QTime(7, 5)), 425);
  EXPECT_EQ(dateAtMinutes(1500), QTime(1, 0));
}

// Covers navigation too: the tab-order page is opened, left with goBack, and the About page is
// opened from the same sheet.
TEST_F(SettingsScreenTest, TheTabOrderAndTheZoneAreStoredAsChosen) {
  auto sheet = screen();
  auto* startTab = sheet->findChild<QLabel*>(QStringLiteral("startTabValue"));
  ASSERT_TRUE(startTab);
  EXPECT_EQ(startTab->text(), QStringLiteral("Календарь"));
  sheet->findChild<QPushButton*>(QStringLiteral("tabOrderRow"))->click();
  auto* page = qobject_cast<TabOrderView*>(sheet->currentPage());
  ASSERT_TRUE(page) << "the row opens the tab-order page";
  auto* list = page->findChild<QListWidget*>(QStringLiteral("tabOrderList"));
  ASSERT_TRUE(list);
  // Dragging Today to the top.
  list->insertItem(0, list->takeItem(2));
  // Moving items in code stands for the drag, and the order is then stored by an explicit call.
  // Taking row 2 from calendar, goals, today, stats and inserting it at 0 gives today, calendar,
  // goals, stats.
  page->storeTabOrder();
  EXPECT_EQ(settings.get(kTabOrder), "today,calendar,goals,stats");
  EXPECT_EQ(startTab->text(), QStringLiteral("Сегодня")) << "the form's row follows at once";
  page->findChild<QPushButton*>(QStringLiteral("resetTabOrder"))->click();
  EXPECT_EQ(settings.get(kTabOrder), "");
  // Reset also has to refill the list that is already open, so the first row is Calendar again
  // without reopening the page.
  EXPECT_EQ(list->item(0)->data(Qt::UserRole).toString(), QStringLiteral("calendar"));
  sheet->goBack();
  EXPECT_FALSE(qobject_cast<TabOrderView*>(sheet->currentPage()));
  sheet->findChild<QPushButton*>(QStringLiteral("aboutRow"))->click();
  EXPECT_TRUE(qobject_cast<AboutServiceView*>(sheet->currentPage())) << "«О сервисе» opens the About page";

  TimeZonePicker picker(settings);
  // The query has a space where the identifier has an underscore, and still finds it. Row 0 stays
  // the system choice after filtering, so the first match is row 1.
  picker.search(QStringLiteral("new york"));
  picker.choose(1);
  EXPECT_EQ(settings.get(kSettingsTimeZoneID), "America/New_York");
  picker.choose(0);
  EXPECT_EQ(settings.get(kSettingsTimeZoneID), "") << "the system row";
}

// The picker names itself inside the page, as other sheets do, so the title
// is there without window decorations; a zone row's text is its identifier,
// and its offset is the row's second line, described apart.
TEST_F(SettingsScreenTest, TheZonePickerHasAnInPageTitleAndOffsetsApart) {
  settings.set(kSettingsTimeZoneID, "Asia/Tokyo");
  TimeZonePicker picker(settings);
  // isVisible is false for a child of a window that was never shown, so the title check below
  // depends on this call.
  picker.show();
  bool titled = false;
  for (const auto* label : picker.findChildren<QLabel*>()) {
    titled = titled || (label->text() == QStringLiteral("Часовой пояс") && label->isVisible());
  }
  EXPECT_TRUE(titled);
  picker.search(QStringLiteral("tokyo"));
  auto* rows = picker.findChild<QListWidget*>();
  ASSERT_TRUE(rows);
  // One match plus the system row, which the search does not filter out.
  ASSERT_EQ(rows->count(), 2);
  EXPECT_EQ(rows->item(1)->text(), QStringLiteral("Asia/Tokyo"));
  EXPECT_EQ(rows->item(1)->data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("UTC+09:00"));
  EXPECT_EQ(rows->item(0)->text(), QStringLiteral("Как в системе"));
}

}  // namespace
}  // namespace quelto::test

#include "ui/root/root_view.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "operations/save_path.h"
#include "qt_app.h"
#include "root_fixture.h"
#include "support/language_test_environment.h"
#include "store/model_container.h"
#include "operations/undo_center.h"
#include "store/completion.h"
#include "store/habit.h"
#include "ui/components/app_router.h"
#include "ui/components/undo_bar.h"
#include "ui/components/save_error_notice.h"
#include "ui/root/root_model.h"
#include "ui/root/store_failed_screen.h"
#include "ui/root/tab_host.h"
#include "ui/settings/language_welcome.h"

namespace quelto {
namespace {

class RootViewTest : public ::testing::Test, protected test::RootFixture {
 protected:
  void SetUp() override {
    test::ensureQApplication();
    (void)settings.set(RootModel::kLanguageChosen, true);
  }
};

TEST_F(RootViewTest, FailedMainStoreShowsOnlyTheFailureScreenAndRunsNoWork) {
  test::TempFolder broken;
  test::writeText(broken.path() / "Stores", "not a folder");
  StoreProvider failing(broken.path());
  ModelContext& context = failing.container(false).mainContext();

  RootView view(services, failing, context, recorder.hooks());
  view.show();
  services.notifications().post(std::string(kProgressDataSaved));
  view.openLink(QStringLiteral("quelto://today"));
  scheduler.advance(120);

  EXPECT_NE(view.findChild<StoreFailedScreen*>(), nullptr);
  EXPECT_EQ(view.findChild<QTabWidget*>(), nullptr);
  EXPECT_EQ(view.model(), nullptr);
  EXPECT_EQ(view.router(), nullptr);
  EXPECT_TRUE(recorder.log.empty());
  EXPECT_EQ(refreshes.reminderRefreshes + refreshes.widgetPublishes, 0);
  const auto* detail = view.findChild<QLabel*>(QStringLiteral("storeFailureDetail"));
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->text().toStdString(), failing.failedToOpen().at(false));
  EXPECT_FALSE(context.hasChanges());
}

TEST_F(RootViewTest, TabsFollowTheStoredOrderAndTheRouter) {
  (void)settings.set(kTabOrder, "stats,today");
  RootView view(services, *stores, stores->container(false).mainContext(), recorder.hooks());
  view.show();
  auto* tabs = view.findChild<TabHost*>();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->order(), (std::vector<AppTab>{AppTab::stats, AppTab::today, AppTab::calendar, AppTab::goals}));
  EXPECT_EQ(tabs->currentIndex(), 0);

  view.openLink(QStringLiteral("quelto://today"));
  EXPECT_EQ(tabs->currentIndex(), 1);
  tabs->setCurrentIndex(3);
  EXPECT_EQ(view.router()->tab(), AppTab::goals);

  // A new order rebuilds the tabs; the selected tab stays selected.
  (void)settings.set(kTabOrder, "goals");
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(view.router()->tab(), AppTab::goals);
}

TEST_F(RootViewTest, OnlyTheLastNoticeOnScreenShowsTheSaveAlertOnce) {
  QWidget window;
  QWidget sheet;
  auto* windowNotice = new SaveErrorNotice(&window, notifications);
  auto* sheetNotice = new SaveErrorNotice(&sheet, notifications);
  window.show();
  sheet.show();

  notifications.post(std::string(kProgressSaveFailed));
  notifications.post(std::string(kProgressSaveFailed));
  EXPECT_FALSE(windowNotice->failed());
  EXPECT_TRUE(sheetNotice->failed());
  EXPECT_EQ(sheet.findChildren<QMessageBox*>().size(), 1);

  for (QMessageBox* alert : sheet.findChildren<QMessageBox*>()) alert->reject();
  sheet.hide();
  notifications.post(std::string(kProgressSaveFailed));
  EXPECT_TRUE(windowNotice->failed());
  EXPECT_FALSE(sheetNotice->failed());
}

}  // namespace
}  // namespace quelto

namespace quelto {
namespace {

TEST_F(RootViewTest, UndoBarShowsTheEntryUntilItsHideOrUndo) {
  ModelContext& context = stores->container(false).mainContext();
  UndoCenter undo(services);
  UndoBar bar(undo, context);
  const Uuid habit = Uuid::generate();
  const DayRange day(LocalDate(2024, 3, 10), LocalDate(2024, 3, 10));
  EXPECT_TRUE(bar.message().isEmpty());

  undo.show(UndoCenter::HabitMarks{habit, day, {}}, "Выполнено: Зарядка");
  EXPECT_EQ(bar.message(), QStringLiteral("Выполнено: Зарядка"));
  scheduler.advance(UndoCenter::kHideDelaySeconds);
  EXPECT_TRUE(bar.message().isEmpty());

  ScheduleRule rule;
  rule.cadence = Cadence::daily;
  rule.effectiveFrom = LocalDate(2024, 1, 1);
  context.insert(std::make_shared<Habit>(habit, "Зарядка", LocalDate(2024, 1, 1), rule, 0, Instant()));
  auto row = std::make_shared<Completion>(Uuid::generate(), habit, LocalDate(2024, 3, 10), Instant());
  undo.show(UndoCenter::HabitMarks{habit, day, {}}, "Выполнено: Зарядка");
  context.insert(row);
  ASSERT_TRUE(services.savePath().saveOrRollback(context));
  bar.performUndo();
  EXPECT_TRUE(bar.message().isEmpty());
  EXPECT_EQ(context.count<Completion>(), 0u);
}

}  // namespace
}  // namespace quelto

namespace quelto {
namespace {

TEST_F(RootViewTest, FirstLaunchShowsTheLanguageWelcomeUntilALanguageIsChosen) {
  // The choice is stored in the language settings: keep it out of other tests.
  const test::ScopedLanguageEnvironment environment("en_US", {"en-US"});
  (void)settings.set(RootModel::kLanguageChosen, false);
  RootView view(services, *stores, stores->container(false).mainContext(), recorder.hooks());
  view.show();
  QApplication::processEvents();
  auto* welcome = view.findChild<LanguageWelcome*>();
  ASSERT_NE(welcome, nullptr);
  welcome->select(QStringLiteral("de"));
  welcome->confirm();
  QApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(view.model() == nullptr || view.model()->needsLanguageChoice());
  EXPECT_EQ(view.findChild<LanguageWelcome*>(), nullptr);
}

}  // namespace
}  // namespace quelto

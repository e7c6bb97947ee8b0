#include "app/main_window.h"

#include <QApplication>
#include <QPointer>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "app/single_instance.h"
#include "operations/data_services.h"
#include "platform/in_memory_settings.h"
#include "platform/manual_clock.h"
#include "platform/manual_scheduler.h"
#include "platform/notification_center.h"
#include "store/store_provider.h"
#include "support/files.h"
#include "ui/components/app_router.h"
#include "ui/root/root_model.h"
#include "ui/root/root_view.h"

namespace quelto {
namespace {

void ensureApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "app_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

struct WindowFixture {
  WindowFixture() { (void)settings.set(RootModel::kLanguageChosen, true); }
  test::TempFolder folder;
  InMemorySettings settings;
  NotificationCenter notifications;
  ManualClock clock{Instant(700'000'000)};
  ManualScheduler scheduler{&clock};
  DataServices services{notifications, settings, clock, scheduler};
  StoreProvider stores{folder.path()};
};

TEST(MainWindowTest, OpensWithTitleAndDefaultSize) {
  ensureApplication();
  WindowFixture f;
  MainWindow window(f.services, f.stores, {});
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Квелто"));
  EXPECT_EQ(window.size(), QSize(1100, 760));
}

TEST(MainWindowTest, LinkFromASecondStartReachesTheWindowsRouter) {
  ensureApplication();
  WindowFixture f;
  MainWindow window(f.services, f.stores, {});
  window.show();
  const QString server = QStringLiteral("quelto-test-") + QString::number(QCoreApplication::applicationPid());
  SingleInstance running(server);
  ASSERT_TRUE(running.listen());
  QObject::connect(&running, &SingleInstance::linkReceived, &window, &MainWindow::openLink);
  bool received = false;
  QObject::connect(&running, &SingleInstance::linkReceived, [&] { received = true; });

  const Uuid goal = Uuid::generate();
  const QString link = QStringLiteral("quelto://goal/") + QString::fromStdString(goal.toString());
  SingleInstance second(server);
  ASSERT_TRUE(second.handOff(link));
  QElapsedTimer waited;
  waited.start();
  while (!received && waited.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_TRUE(received);

  AppRouter* router = window.rootView()->router();
  ASSERT_NE(router, nullptr);
  EXPECT_EQ(router->tab(), AppTab::goals);
  ASSERT_TRUE(router->openGoalRequest());
  EXPECT_EQ(router->openGoalRequest()->id, goal);
}

TEST(MainWindowTest, NoRunningInstanceTakesNothing) {
  ensureApplication();
  SingleInstance alone(QStringLiteral("quelto-test-nobody-") + QString::number(QCoreApplication::applicationPid()));
  EXPECT_FALSE(alone.handOff(QStringLiteral("quelto://today")));
}

TEST(MainWindowTest, DemoModeFlipRebuildsTheContentOnTheOtherStore) {
  ensureApplication();
  WindowFixture f;
  MainWindow window(f.services, f.stores, {});
  window.show();
  // Watched rather than compared by address: the new content may be
  // allocated where the old one was.
  QPointer<RootView> before = window.rootView();
  ASSERT_NE(before->model(), nullptr);
  EXPECT_FALSE(before->model()->isDemo());
  before->model()->router().setPendingDemoMode(true);
  before->model()->applyPendingDemoMode();
  QApplication::processEvents();
  ASSERT_NE(window.rootView(), nullptr);
  EXPECT_TRUE(before.isNull());
  EXPECT_TRUE(window.rootView()->model()->isDemo());
}

}  // namespace
}  // namespace quelto

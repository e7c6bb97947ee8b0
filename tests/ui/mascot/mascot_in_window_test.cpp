// The mascot inside the real window wiring: a store in a temporary folder,
// the root view and its model, the window active and its first scan done.
// Ticks go through the Today screen's mark buttons, as a person's would.
#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <string_view>

#include "mascot/tovi_center.h"
#include "mascot/tovi_look_center.h"
#include "operations/save_path.h"
#include "platform/notification_center.h"
#include "platform/random_source.h"
#include "platform/reaction_sound.h"
#include "platform/time_setting_keys.h"
#include "store/store_provider.h"
#include "store/trophy_record.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/mascot/tovi_icon.h"
#include "ui/mascot/tovi_nod_badge.h"
#include "ui/mascot/tovi_reaction_overlay.h"
#include "ui/qt_app.h"
#include "ui/root/root_model.h"
#include "ui/root/root_view.h"
#include "ui/root_fixture.h"
#include "ui/today/habit_check_row.h"
#include "ui/today/today_screen.h"
#include "ui/today_fixture.h"

namespace quelto::test {
namespace {

// What the application's mascot does for a window, over a centre on the
// test's clock and scheduler; counts the scans the window asks for.
class WindowMascot final : public RootMascot {
 public:
  explicit WindowMascot(ToviCenter& center) : center_(center) {}
  void refreshLooks(Instant) override {}
  void collectEvents(ModelContext& context, const StatsEngine& engine) override {
    ++scans;
    center_.collectEvents(context, engine, false);
  }
  void checkComeback(ModelContext& context, LocalDate today, bool demo) override {
    center_.checkComeback(context, today, demo);
  }
  int scans = 0;

 private:
  ToviCenter& center_;
};

class MascotInWindowTest : public TodayTest {
 protected:
  MascotInWindowTest() {
    ensureQApplication();
    (void)settings.set(RootModel::kLanguageChosen, true);
    (void)settings.set(kTimeZoneIdKey, std::string("UTC"));
    clock.set(today.date("UTC") + 12 * 3600);  // Wednesday noon: awake
    center.connectReactions(scheduler, looks, sound, random);
    services.setMascot(center);
    ToviCenter::installShared(&center);
    ToviLookCenter::installShared(&looks);
    saved = services.notifications().subscribe(std::string(kProgressDataSaved), [this](const Notification&) { ++saves; });
    failed = services.notifications().subscribe(std::string(kProgressSaveFailed),
                                                [this](const Notification&) { ++saveFailures; });
  }
  ~MascotInWindowTest() override {
    view.reset();
    ToviCenter::installShared(nullptr);
    ToviLookCenter::installShared(nullptr);
  }

  // Two daily habits with earlier, separate done marks: a tick today makes
  // no streak or total milestone and no first step.
  void seedTwoHabits() {
    first = addHabit("Зарядка");
    second = addHabit("Чтение");
    addMark(*first, day(20250305), true);
    addMark(*second, day(20250303), true);
  }

  // Shows the window over the store and makes it active.
  void open() {
    RootHooks hooks = recorder.hooks();
    hooks.mascot = &mascot;
    view = std::make_unique<RootView>(services, stores, *context, hooks);
    view->resize(900, 700);
    view->show();
    view->openLink(QStringLiteral("quelto://today"));
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    ASSERT_EQ(view->model()->today(), today);
    ASSERT_TRUE(QTest::qWaitFor([this] { return mascot.scans > 0; }));
    ASSERT_EQ(mascot.scans, 1) << "the first scan runs once the window's first frame is on screen";
    ASSERT_TRUE(storedKey("_seeded"));
  }

  // Clicks the mark of the habit titled `title` on the Today screen and lets
  // the after-save work run.
  void tick(const std::string& title) {
    auto* screen = view->findChild<TodayScreen*>();
    ASSERT_NE(screen, nullptr);
    for (HabitCheckRow* row : screen->findChildren<HabitCheckRow*>()) {
      if (row->model().title != title) continue;
      auto* mark = row->findChild<QAbstractButton*>(QStringLiteral("mark"));
      ASSERT_NE(mark, nullptr);
      mark->click();
      QApplication::processEvents();
      // The root runs its after-save work once the window has repainted.
      scheduler.advance(RootModel::kAfterSaveDelaySeconds);
      return;
    }
    FAIL() << "no row " << title;
  }

  ToviNodBadge* badge() const {
    auto* screen = view->findChild<TodayScreen*>();
    return screen ? screen->findChild<ToviNodBadge*>() : nullptr;
  }
  // Whether the store file holds a trophy row under `key`.
  bool storedKey(std::string_view key) const {
    return !reopen()->fetch<TrophyRecord>([&](const TrophyRecord& row) { return row.key() == key; }).empty();
  }

  SystemRandomSource random;  // a nod is happy or winks either way
  ReactionSound sound;
  ToviLookCenter looks{settings, random};
  ToviCenter center{settings, clock};
  WindowMascot mascot{center};
  StoreProvider stores{folder.path()};
  RecordingRootHooks recorder;
  std::unique_ptr<RootView> view;
  std::shared_ptr<Habit> first;
  std::shared_ptr<Habit> second;
  int saves = 0;
  int saveFailures = 0;
  Subscription saved;
  Subscription failed;
};

TEST_F(MascotInWindowTest, TheFirstTickNodsAndTheLastStoresTheDayPlan) {
  seedTwoHabits();
  open();
  const std::int64_t tokenBefore = center.nodToken();

  tick("Зарядка");
  EXPECT_TRUE(view->isActiveWindow()) << "a tick leaves the window active";
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(mascot.scans, 2) << "one scan for the tick";
  EXPECT_EQ(center.nodToken(), tokenBefore + 1);
  EXPECT_FALSE(center.reaction()) << "nothing presentable in a first of two ticks";
  ToviNodBadge* nodding = badge();
  ASSERT_NE(nodding, nullptr);
  EXPECT_TRUE(nodding->isAwake());
  const ToviEmotion emotion = nodding->icon()->face().emotion;
  EXPECT_TRUE(emotion == ToviEmotion::happy || emotion == ToviEmotion::wink);
  scheduler.advance(3.9);
  ASSERT_NE(badge(), nullptr);
  EXPECT_TRUE(badge()->isAwake());
  scheduler.advance(0.1);
  EXPECT_FALSE(badge()->isAwake()) << "awake for 4 seconds";

  tick("Чтение");
  EXPECT_EQ(saves, 2);
  EXPECT_EQ(mascot.scans, 3);
  EXPECT_EQ(saveFailures, 0);
  ASSERT_TRUE(center.reaction());
  EXPECT_EQ(center.reaction()->event.title, "План дня выполнен");
  EXPECT_EQ(center.nodToken(), tokenBefore + 1) << "a reaction, not a nod";
  EXPECT_TRUE(storedKey("dayplan|20250312"));

  // The card over the window: the diary scene, no trophy line.
  auto* overlay = view->findChild<ToviReactionOverlay*>();
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(overlay->cardShown());
  EXPECT_EQ(overlay->model()->title, "План дня выполнен");
  EXPECT_EQ(overlay->model()->picture.scene, ToviScene::stampDiary);
  EXPECT_TRUE(overlay->model()->picture.animated);
  EXPECT_FALSE(overlay->model()->trophyLine);
  auto* tabRow = view->findChild<QTabBar*>();
  ASSERT_NE(tabRow, nullptr);
  EXPECT_GT(overlay->restingTop(), tabRow->mapTo(view.get(), QPoint(0, tabRow->height())).y())
      << "the card leaves the tab row in reach";
  scheduler.advance(5);
  EXPECT_FALSE(center.reaction());
  EXPECT_FALSE(overlay->cardShown());
  EXPECT_EQ(saves, 2) << "the scan's saves post nothing";
}

TEST_F(MascotInWindowTest, AFailedScanSavePostsNothingAndTheNextSaveWritesTheRows) {
  seedTwoHabits();
  open();
  tick("Зарядка");
  ASSERT_EQ(saves, 1);

  // Every write of an event row fails; the tick's own row still saves.
  context->setStatementHook([](std::string_view sql) {
    const bool write = sql.starts_with("INSERT") || sql.starts_with("UPDATE") || sql.starts_with("DELETE");
    return !(write && sql.find("TrophyRecord") != std::string_view::npos);
  });
  tick("Чтение");
  EXPECT_EQ(saves, 2) << "only the tick's save posts";
  EXPECT_EQ(saveFailures, 0) << "the scan ignores its failure";
  EXPECT_EQ(mascot.scans, 3);
  ASSERT_TRUE(center.reaction());
  EXPECT_EQ(center.reaction()->event.title, "План дня выполнен");
  EXPECT_FALSE(storedKey("dayplan|20250312"));
  EXPECT_EQ(reopen()->count<Completion>(), 4u) << "the tick itself was saved";

  // The next save of anything carries the waiting rows.
  context->setStatementHook({});
  services.savePath().saveOrRollback(*context);
  EXPECT_EQ(saves, 3);
  EXPECT_TRUE(storedKey("dayplan|20250312"));
  EXPECT_FALSE(context->hasChanges());
}

// Ticks made while another window is active wait for the window's return:
// one scan then, one nod for two marks, and a reaction shows on return.
TEST_F(MascotInWindowTest, TicksWhileAnotherWindowIsActiveMeetOneScanOnReturn) {
  seedTwoHabits();
  addHabit("Вода");
  open();
  const std::int64_t tokenBefore = center.nodToken();
  QWidget other;
  const auto away = [&] {
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(view->model()->isActive());
  };
  const auto back = [&] {
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    QApplication::processEvents();
  };

  away();
  tick("Зарядка");
  tick("Чтение");
  EXPECT_EQ(saves, 2);
  EXPECT_EQ(mascot.scans, 1) << "no scan while another window is active";
  back();
  EXPECT_EQ(mascot.scans, 2);
  EXPECT_EQ(center.nodToken(), tokenBefore + 1) << "two marks, one nod";

  away();
  tick("Вода");
  EXPECT_FALSE(center.reaction());
  back();
  ASSERT_TRUE(center.reaction());
  EXPECT_EQ(center.reaction()->event.title, "План дня выполнен");
  auto* overlay = view->findChild<ToviReactionOverlay*>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->cardShown());
  EXPECT_EQ(mascot.scans, 3);

  // A click anywhere on the card closes it at once.
  QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, overlay->rect().center());
  EXPECT_FALSE(overlay->cardShown());
  EXPECT_FALSE(center.reaction());
}

// A widget shown before it has a parent opens as a window of its own and
// takes the activation, which holds back the mascot's scans: no tab does so
// when it is first built or after a tick.
TEST_F(MascotInWindowTest, EveryTabKeepsTheWindowActive) {
  seedTwoHabits();
  open();
  for (const AppTab tab : kAllAppTabs) {
    SCOPED_TRACE(static_cast<int>(tab));
    view->router()->setTab(tab);
    QApplication::processEvents();
    EXPECT_TRUE(view->isActiveWindow());
  }
  view->router()->setTab(AppTab::today);
  QApplication::processEvents();
  tick("Зарядка");
  for (const AppTab tab : kAllAppTabs) {
    SCOPED_TRACE(static_cast<int>(tab));
    view->router()->setTab(tab);
    QApplication::processEvents();
    EXPECT_TRUE(view->isActiveWindow());
  }
}

}  // namespace
}  // namespace quelto::test

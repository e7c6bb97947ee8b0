#include "ui/root/root_view.h"

#include <initializer_list>
#include <map>
#include <set>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

#include "operations/save_path.h"
#include "qt_app.h"
#include "root_fixture.h"
#include "support/language_test_environment.h"
#include "store/model_container.h"
#include "operations/undo_center.h"
#include "store/completion.h"
#include "store/goal.h"
#include "store/habit.h"
#include "platform/reduced_motion.h"
#include "ui/components/app_router.h"
#include "ui/components/undo_bar.h"
#include "ui/components/save_error_notice.h"
#include "ui/root/root_model.h"
#include "ui/root/store_failed_screen.h"
#include "store/store_failure_text.h"
#include "ui/root/tab_host.h"
#include "ui/settings/language_welcome.h"
#include "ui/calendar/calendar_screen.h"
#include "ui/goals/goals_screen.h"
#include "ui/stats/stats_screen.h"
#include "ui/today/today_screen.h"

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

// A file that is no database: the title stands whole in its column, which
// is 460 wide in a wide window, and the failure is described in Russian
// with the database's own words below as details.
TEST_F(RootViewTest, TheFailureScreenShowsAWholeTitleAndARussianDescription) {
  test::TempFolder broken;
  std::filesystem::create_directories(broken.path() / "Stores");
  test::writeText(broken.path() / "Stores" / "main.store", std::string(4096, 'x'));
  StoreProvider failing(broken.path());
  ModelContext& context = failing.container(false).mainContext();
  const std::string failure = failing.failedToOpen().at(false);
  ASSERT_NE(failure.find("file is not a database"), std::string::npos);

  for (const QSize size : {QSize(1100, 760), QSize(StoreFailedScreen::kMinimumWidth, StoreFailedScreen::kMinimumHeight)}) {
    SCOPED_TRACE(size.width());
    RootView view(services, failing, context, recorder.hooks());
    view.resize(size);
    view.show();
    QApplication::processEvents();
    const auto* column = view.findChild<QWidget*>(QStringLiteral("storeFailedColumn"));
    ASSERT_NE(column, nullptr);
    // The column is 460 where there is room and nearly the whole page where there is not.
    EXPECT_LE(column->width(), 460);
    EXPECT_GE(column->width(), size.width() >= 1100 ? 460 : 400);
    for (const QLabel* label : column->findChildren<QLabel*>()) {
      if (!label->text().startsWith(QStringLiteral("Данные не открылись"))) continue;
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    }
    const auto* description = view.findChild<QLabel*>(QStringLiteral("storeFailureDescription"));
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->text().toStdString(), "Файл данных повреждён или не является файлом данных.");
    const auto* detail = view.findChild<QLabel*>(QStringLiteral("storeFailureDetail"));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->text().toStdString(), failure);
  }
}

TEST(StoreFailureTextTest, DescribesTheFailureInRussianAndKeepsTheDatabaseText) {
  const struct {
    const char* name;
    const char* failure;
    StoreFailureText expected;
  } kCases[] = {
      {"not a database", "file is not a database",
       {"Файл данных повреждён или не является файлом данных.", "file is not a database"}},
      {"malformed", "database disk image is malformed", {"Файл данных повреждён.", "database disk image is malformed"}},
      {"no access", "unable to open database file",
       {"Файл данных недоступен: нет доступа к нему или к его папке.", "unable to open database file"}},
      {"unknown", "something else", {"Файл данных не удалось открыть.", "something else"}},
      {"full disk", "database or disk is full", {diskFullText(), "database or disk is full"}},
      {"full disk SQLite calls an I/O error", "database or disk is full (disk I/O error)",
       {diskFullText(), "database or disk is full (disk I/O error)"}},
      {"the store's own words", "Файл хранилища создан более новой версией программы: main.store",
       {"Файл хранилища создан более новой версией программы: main.store", ""}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(storeFailureText(c.failure), c.expected);
  }
}

// The store's own refusals name the file; the failure screen says them in the
// interface language with that name.
TEST(StoreFailureTextTest, TheStoresOwnWordsFollowTheLanguage) {
  const test::ScopedLprojFolder tables(std::map<std::string, std::string>{
      {"en.lproj/store.json",
       R"({"Файл хранилища создан более новой версией программы: %@": "%@ was made by a newer version of Quelto"})"}});
  const test::ScopedLanguageEnvironment environment("en_US", {"en-US"});
  EXPECT_EQ(storeFailureText("Файл хранилища создан более новой версией программы: main.store"),
            (StoreFailureText{"main.store was made by a newer version of Quelto", ""}));
  // Without an entry the source shows, the name still in place.
  EXPECT_EQ(storeFailureText("Файл хранилища доступен только для чтения: demo.store. Проверьте права на файл и папку."),
            (StoreFailureText{"Файл хранилища доступен только для чтения: demo.store. Проверьте права на файл и папку.", ""}));
}

// A window builds the screen it opens on and settles the store before the
// first frame; the rest of the launch waits for that frame, runs once, and
// each other tab's screen is built when the tab is first chosen.
TEST_F(RootViewTest, TheLaunchBuildsTheShownScreenAndFinishesAfterTheFirstFrame) {
  (void)settings.set(kTabOrder, "today");
  ModelContext& context = stores->container(false).mainContext();
  RootView view(services, *stores, context, recorder.hooks());
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"looks", "queue"}));
  EXPECT_NE(view.findChild<TodayScreen*>(), nullptr);
  EXPECT_EQ(view.findChild<CalendarScreen*>(), nullptr);
  EXPECT_EQ(view.findChild<GoalsScreen*>(), nullptr);
  EXPECT_EQ(view.findChild<StatsScreen*>(), nullptr);

  view.resize(900, 700);
  view.show();
  scheduler.advance(1);
  EXPECT_EQ(recorder.count("collectEvents"), 0) << "no scan before the first frame";
  EXPECT_EQ(refreshes.reminderRefreshes + refreshes.widgetPublishes, 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.count("collectEvents") > 0; }));
  ASSERT_NE(view.windowHandle(), nullptr);
  EXPECT_TRUE(view.windowHandle()->isExposed());
  scheduler.advance(1);
  EXPECT_EQ(refreshes.reminderRefreshes, 1);
  EXPECT_EQ(refreshes.widgetPublishes, 1);
  EXPECT_EQ(recorder.count("comeback"), 1);
  view.hide();
  view.show();
  QTest::qWait(50);
  EXPECT_EQ(recorder.count("collectEvents"), 1) << "showing again runs no launch work";

  // A goal link builds the goals screen, which opens the goal.
  const auto goal = std::make_shared<Goal>(Uuid::generate(), "Бег", Instant(0));
  context.insert(goal);
  services.savePath().saveOrRollback(context);
  view.openLink(QStringLiteral("quelto://goal/") + QString::fromStdString(goal->id().toString()));
  auto* goals = view.findChild<GoalsScreen*>();
  ASSERT_NE(goals, nullptr);
  EXPECT_TRUE(goals->isVisible());
  ASSERT_NE(goals->model().openedGoal(), nullptr);
  EXPECT_EQ(goals->model().openedGoal()->id(), goal->id());
  view.router()->setTab(AppTab::stats);
  auto* stats = view.findChild<StatsScreen*>();
  ASSERT_NE(stats, nullptr);
  EXPECT_TRUE(stats->isVisible());
  EXPECT_EQ(stats->window(), &view) << "a screen built in a shown window opens no window of its own";
  EXPECT_EQ(view.findChild<CalendarScreen*>(), nullptr);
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

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
 public:
  int paints(const QObject* widget) const {
    const auto found = counts_.find(widget);
    return found == counts_.end() ? 0 : found->second;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++counts_[watched];
    return false;
  }

 private:
  std::map<const QObject*, int> counts_;
};

TEST_F(RootViewTest, ARelayoutInsideAScreenRepaintsWhatChangedAndNotTheWindow) {
  AppRouter router(settings);
  QLabel* kept = nullptr;
  QLabel* changed = nullptr;
  TabHost tabs(router, settings, [&](AppTab tab, QWidget* page) -> QWidget* {
    if (tab != router.tab()) return nullptr;
    auto* screen = new QWidget(page);
    auto* column = new QVBoxLayout(screen);
    kept = new QLabel(QStringLiteral("Стоит на месте"));
    changed = new QLabel(QStringLiteral("1"));
    column->addWidget(kept);
    column->addWidget(changed);
    column->addStretch();
    return screen;
  });
  tabs.resize(500, 400);
  tabs.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
  ASSERT_NE(changed, nullptr);
  QApplication::processEvents();

  PaintCounter counter;
  for (QWidget* watched : std::initializer_list<QWidget*>{tabs.tabBar(), kept, changed}) {
    watched->installEventFilter(&counter);
  }
  // A longer text asks every layout up to the tabs to run again.
  changed->setText(QStringLiteral("1 из 30 отмечено"));
  // Each layout posts its request to the one above it; the window may repaint after each.
  for (int round = 0; round < 5; ++round) QApplication::processEvents();

  EXPECT_GT(counter.paints(changed), 0);
  EXPECT_EQ(counter.paints(kept), 0);
  EXPECT_EQ(counter.paints(tabs.tabBar()), 0);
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
  // The bar comes once the change that offered it has run.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !bar.message().isEmpty(); }, 1000));
  EXPECT_EQ(bar.message(), QStringLiteral("Выполнено: Зарядка"));
  // Shown on its own, the bar is a window whose Undo button takes the
  // focus, and a focused offer stays: the timing is the unfocused one's.
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  scheduler.advance(UndoCenter::kHideDelaySeconds);
  EXPECT_TRUE(QTest::qWaitFor([&] { return bar.message().isEmpty(); }, 1000));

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

// A screen may be made while the window already shows (a tab opened for
// the first time): its bar stays hidden until there is something to undo.
TEST_F(RootViewTest, UndoBarMadeInAShownWindowStaysHiddenWithoutAnEntry) {
  ModelContext& context = stores->container(false).mainContext();
  UndoCenter undo(services);
  QWidget window;
  auto* column = new QVBoxLayout(&window);
  window.resize(420, 400);
  window.show();
  auto* bar = new UndoBar(undo, context);
  column->addWidget(bar);
  QApplication::processEvents();
  EXPECT_FALSE(bar->isVisible());

  undo.show(UndoCenter::HabitMarks{Uuid::generate(), DayRange(LocalDate(2024, 3, 10), LocalDate(2024, 3, 10)), {}},
            "Выполнено: Зарядка");
  QApplication::processEvents();
  EXPECT_TRUE(bar->isVisible());
}

// The bar keeps off the window's edges and shows at most two lines of a
// long message.
TEST_F(RootViewTest, UndoBarKeepsOffTheEdgesAndToTwoLines) {
  ModelContext& context = stores->container(false).mainContext();
  UndoCenter undo(services);
  QWidget window;
  auto* column = new QVBoxLayout(&window);
  column->setContentsMargins(0, 0, 0, 0);
  column->addStretch(1);
  auto* bar = new UndoBar(undo, context, &window);
  column->addWidget(bar);
  window.resize(420, 400);
  window.show();
  QApplication::processEvents();
  EXPECT_FALSE(bar->isVisible()) << "no entry: the bar stays hidden when its window shows";
  undo.show(UndoCenter::HabitMarks{Uuid::generate(), DayRange(LocalDate(2024, 3, 10), LocalDate(2024, 3, 10)), {}},
            "Выполнено: " + std::string(40, 'x') + " " + std::string(40, 'y') + " " + std::string(40, 'z') + " " +
                std::string(40, 'w'));
  // Once it has slid in, however late a loaded machine runs the slide.
  const auto capsuleNow = [&] { return bar->capsule().translated(bar->pos()); };
  QTest::qWait(UndoBar::kTransitionMs);
  (void)QTest::qWaitFor([&] { return capsuleNow().bottom() <= window.height() - 6; }, 3000);
  const QRectF capsule = capsuleNow();
  EXPECT_GE(capsule.left(), 16);
  EXPECT_LE(capsule.right(), window.width() - 16);
  EXPECT_LE(capsule.bottom(), window.height() - 6);
  const auto* message = bar->findChild<QLabel*>();
  ASSERT_NE(message, nullptr);
  EXPECT_LE(message->height(), 2 * message->fontMetrics().lineSpacing());
  EXPECT_GT(message->heightForWidth(message->width()), 2 * message->fontMetrics().lineSpacing());

  // When the entry ends the bar fades out, then hides.
  undo.clear();
  EXPECT_TRUE(bar->message().isEmpty());
  EXPECT_TRUE(bar->isVisible());
  QTest::qWait(400);
  EXPECT_TRUE(bar->isHidden());
}

// A desktop that asks for less motion, while it is installed.
class LessMotion final : public ReducedMotion {
 public:
  LessMotion() { ReducedMotion::installShared(this); }
  ~LessMotion() override { ReducedMotion::installShared(nullptr); }
  bool reduced() const override { return true; }
};

// The bar takes room only while it offers an entry: the page above keeps
// its top and gives up the bar's height in one step as the bar comes, and
// takes it back in one step once the bar has gone, never passing through
// heights between; inside its room the capsule slides up from the bottom
// edge and back down, or, when the desktop asks for less motion, stands in
// its place and only fades.
TEST_F(RootViewTest, UndoBarSlidesInAndOutWithoutMakingThePageJump) {
  for (const bool lessMotion : {false, true}) {
    SCOPED_TRACE(lessMotion ? "less motion" : "motion");
    std::optional<LessMotion> desktop;
    if (lessMotion) desktop.emplace();
    ModelContext& context = stores->container(false).mainContext();
    UndoCenter undo(services);
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* page = new QWidget;
    column->addWidget(page, 1);
    auto* bar = new UndoBar(undo, context);
    column->addWidget(bar);
    window.resize(420, 400);
    window.show();
    QApplication::processEvents();

    const int whole = page->height();
    ASSERT_EQ(whole, window.height()) << "no room kept for a bar with nothing to offer";
    // The page's heights seen, and whether its top ever moved, over
    // `milliseconds`.
    std::set<int> heights;
    bool topMoved = false;
    const auto watchPage = [&](int milliseconds) {
      QElapsedTimer waited;
      waited.start();
      while (waited.elapsed() < milliseconds) {
        QTest::qWait(5);
        heights.insert(page->height());
        topMoved = topMoved || page->y() != 0;
      }
    };
    undo.show(UndoCenter::HabitMarks{Uuid::generate(), DayRange(LocalDate(2024, 3, 10), LocalDate(2024, 3, 10)), {}},
              "Выполнено: Зарядка");
    watchPage(UndoBar::kTransitionMs + 100);
    ASSERT_GT(bar->height(), 40);
    EXPECT_EQ(page->height(), whole - bar->height());
    const qreal shownTop = bar->capsule().top();
    undo.clear();
    EXPECT_TRUE(bar->isVisible()) << "it leaves, it does not vanish";
    QTest::qWait(UndoBar::kTransitionMs / 2);
    EXPECT_EQ(bar->capsule().top() > shownTop, !lessMotion) << "it slides down, or fades in its place";
    watchPage(UndoBar::kTransitionMs + 100);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(page->height(), whole);
    EXPECT_FALSE(topMoved);
    EXPECT_EQ(heights, (std::set<int>{whole - bar->height(), whole})) << "no height between";
  }
}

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

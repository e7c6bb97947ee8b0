#include "app/main_window.h"

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QPointer>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app_test_support.h"
#include "app/app_updater.h"
#include "app/single_instance.h"
#include "operations/undo_center.h"
#include "domain/interface_language.h"
#include "platform/update_controller.h"
#include "store/store_provider.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/root/root_model.h"
#include "ui/root/root_view.h"
#include "ui/today/today_screen.h"

namespace quelto {
namespace {

using test::ensureApplication;

struct WindowFixture : test::ServicesFixture {
  WindowFixture() : ServicesFixture(Instant(700'000'000)) { (void)settings.set(RootModel::kLanguageChosen, true); }
  StoreProvider stores{folder.path()};
};

// An update framework whose can-check flag the test sets.
class FakeUpdateController : public UpdateController {
 public:
  bool canCheck() const override { return canCheck_; }
  Subscription observeCanCheck(std::function<void()> onChange) override {
    onChange_ = std::move(onChange);
    return Subscription([this] { onChange_ = nullptr; });
  }
  void checkForUpdates() override { ++checks; }

  void set(bool canCheck) {
    canCheck_ = canCheck;
    if (onChange_) onChange_();
  }

  int checks = 0;

 private:
  bool canCheck_ = false;
  std::function<void()> onChange_;
};

// The window's menu item with `text`, null when there is none.
QAction* menuItem(QMainWindow& window, const QString& text) {
  for (QAction* menu : window.menuBar()->actions()) {
    for (QAction* item : menu->menu()->actions()) {
      if (item->iconText() == text) return item;
    }
  }
  return nullptr;
}

TEST(MainWindowTest, UpdateItemFollowsTheUpdatersFlag) {
  ensureApplication();
  WindowFixture f;
  auto owned = std::make_unique<FakeUpdateController>();
  FakeUpdateController& controller = *owned;
  AppUpdater updater(std::move(owned));
  MainWindow window(f.services, f.stores, {}, updater);
  const QString title = QStringLiteral("Проверить обновления…");

  ASSERT_NE(menuItem(window, title), nullptr);
  EXPECT_FALSE(menuItem(window, title)->isEnabled());
  controller.set(true);
  ASSERT_TRUE(menuItem(window, title)->isEnabled());
  menuItem(window, title)->trigger();
  EXPECT_EQ(controller.checks, 1);

  // While a check runs the framework says no further one can start.
  controller.set(false);
  EXPECT_FALSE(menuItem(window, title)->isEnabled());
  updater.checkForUpdates();
  EXPECT_EQ(controller.checks, 1);
}

TEST(MainWindowTest, UpdaterReadsTheFlagWhenMade) {
  auto controller = std::make_unique<FakeUpdateController>();
  controller->set(true);
  AppUpdater updater(std::move(controller));
  EXPECT_TRUE(updater.isEnabled());
}

TEST(MainWindowTest, MenuCommandsActOnTheCurrentRouterAndFollowTheTabOrder) {
  ensureApplication();
  WindowFixture f;
  (void)f.settings.set(kTabOrder, "stats,today");
  MainWindow window(f.services, f.stores, {});
  window.show();
  AppRouter* router = window.rootView()->router();
  ASSERT_NE(router, nullptr);

  QAction* first = menuItem(window, QStringLiteral("Статистика"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_1));
  router->setTab(AppTab::goals);
  first->trigger();
  EXPECT_EQ(router->tab(), AppTab::stats);

  // The Today screen, built as its tab first shows, takes the shift at
  // once and shows the day before.
  EXPECT_EQ(window.findChild<TodayScreen*>(), nullptr) << "a tab not looked at yet has no screen";
  const LocalDate shown = window.rootView()->model()->today();
  menuItem(window, QStringLiteral("Предыдущий день"))->trigger();
  EXPECT_EQ(router->tab(), AppTab::today);
  EXPECT_EQ(router->pendingDayShift(), std::nullopt);
  auto* today = window.findChild<TodayScreen*>();
  ASSERT_NE(today, nullptr);
  EXPECT_EQ(today->model().shownDay().dayNumber(), shown.dayNumber() - 1);
  // Once built, it takes the next shift in place.
  menuItem(window, QStringLiteral("Предыдущий день"))->trigger();
  EXPECT_EQ(window.findChild<TodayScreen*>(), today);
  EXPECT_EQ(today->model().shownDay().dayNumber(), shown.dayNumber() - 2);

  // A new order renumbers the items without a restart.
  (void)f.settings.set(kTabOrder, "goals");
  EXPECT_EQ(menuItem(window, QStringLiteral("Цели"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_1));
  EXPECT_EQ(menuItem(window, QStringLiteral("Статистика"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_4));
  EXPECT_EQ(menuItem(window, QStringLiteral("Настройки…"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
}

// A new language shows at once: the menus, the tabs and the content's
// direction and locale follow without a restart.
TEST(MainWindowTest, ALanguageSwitchRedrawsMenusTabsAndDirectionAtOnce) {
  ensureApplication();
  WindowFixture f;
  const test::ScopedLprojFolder tables(std::map<std::string, std::string>{
      {"ar.lproj/shell.json", R"({"Переход": "انتقال", "Сегодня": "اليوم"})"}});
  const test::ScopedLanguageEnvironment scope("ru_RU", {"ru"});
  test::storeLanguageIn(f.settings);
  MainWindow window(f.services, f.stores, {});
  window.show();
  const auto menuTitles = [&] {
    QStringList titles;
    for (QAction* menu : window.menuBar()->actions()) titles << menu->iconText();
    return titles;
  };
  const auto tabTitles = [&] {
    QStringList titles;
    auto* tabs = window.findChild<QTabWidget*>();
    for (int i = 0; tabs != nullptr && i < tabs->count(); ++i) titles << tabs->tabText(i);
    return titles;
  };
  ASSERT_TRUE(menuTitles().contains(QStringLiteral("Переход")));
  EXPECT_EQ(window.rootView()->layoutDirection(), Qt::LeftToRight);

  setAppLanguage("ar");
  EXPECT_TRUE(menuTitles().contains(QStringLiteral("انتقال")));
  EXPECT_TRUE(tabTitles().contains(QStringLiteral("اليوم")));
  EXPECT_EQ(window.layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(window.rootView()->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(window.rootView()->locale().language(), QLocale::Arabic);

  setAppLanguage("ru");
  EXPECT_TRUE(menuTitles().contains(QStringLiteral("Переход")));
  EXPECT_EQ(window.rootView()->layoutDirection(), Qt::LeftToRight);
}

// The character a menu text marks as its access key ("&"), or none.
std::optional<QChar> accessKeyOf(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] != u'&') return text[i + 1];
    ++i;
  }
  return std::nullopt;
}

// Whether Alt and `key` can be pressed on a keyboard: a digit, or a letter
// of an alphabet, not a mark of a syllabary (the Japanese "ー", which belongs
// to every script), nor a character an input method makes.
bool typedWithAlt(QChar key) {
  if (key.decompositionTag() == QChar::Wide || key.decompositionTag() == QChar::Narrow) return false;
  if (key.isDigit()) return true;
  const QChar::Category category = key.category();
  const bool letter = category == QChar::Letter_Uppercase || category == QChar::Letter_Lowercase ||
                      category == QChar::Letter_Titlecase || category == QChar::Letter_Other;
  switch (key.script()) {
    case QChar::Script_Common:
    case QChar::Script_Inherited:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
      return false;
    default:
      return letter;
  }
}

// In every language each menu title and item carries an access key that Alt
// and a key of the keyboard press, none shared within its menu; F10 opens the
// first menu.
TEST(MainWindowTest, MenusCarryAccessKeysInEveryLanguageAndF10OpensThem) {
  ensureApplication();
  WindowFixture f;
  const test::ScopedLanguageEnvironment scope("ru_RU", {"ru"});
  test::storeLanguageIn(f.settings);
  MainWindow window(f.services, f.stores, {});
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const auto expectKeys = [](const QList<QAction*>& actions) {
    QSet<QKeySequence> keys;
    for (const QAction* action : actions) {
      if (action->isSeparator()) continue;
      const QKeySequence key = QKeySequence::mnemonic(action->text());
      EXPECT_FALSE(key.isEmpty()) << action->text().toStdString();
      const std::optional<QChar> typed = accessKeyOf(action->text());
      EXPECT_TRUE(typed && typedWithAlt(*typed)) << action->text().toStdString();
      EXPECT_FALSE(keys.contains(key)) << action->text().toStdString();
      keys.insert(key);
    }
  };
  for (const std::string_view code : supportedLanguageCodes()) {
    SCOPED_TRACE(code);
    setAppLanguage(code);
    expectKeys(window.menuBar()->actions());
    for (QAction* menu : window.menuBar()->actions()) expectKeys(menu->menu()->actions());
  }
  // A language a keyboard types only through an input method takes the
  // letters of the English menus, as its own desktop programs do.
  const struct {
    const char* code;
    const char* titleKeys;
    const char* undoKey;
  } kInputMethodLanguages[] = {{"zh-Hans", "QEG", "U"}, {"ja", "QEG", "U"}, {"ko", "QEG", "U"}};
  for (const auto& c : kInputMethodLanguages) {
    SCOPED_TRACE(c.code);
    setAppLanguage(c.code);
    const QList<QAction*> titles = window.menuBar()->actions();
    ASSERT_EQ(titles.size(), 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(QKeySequence::mnemonic(titles[i]->text()), QKeySequence(Qt::ALT | Qt::Key(c.titleKeys[i])))
          << titles[i]->text().toStdString();
    }
    const QAction* undo = titles[1]->menu()->actions().value(0);
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(QKeySequence::mnemonic(undo->text()), QKeySequence(Qt::ALT | Qt::Key(c.undoKey[0])))
        << undo->text().toStdString();
  }
  setAppLanguage("ru");

  const QList<QAction*> menus = window.menuBar()->actions();
  ASSERT_GE(menus.size(), 2);
  for (int round = 0; round < 2; ++round) {
    QTest::keyClick(&window, Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), menus.first()->menu()) << "F10";
    if (QApplication::activePopupWidget() != nullptr) QApplication::activePopupWidget()->close();
    if (QApplication::activePopupWidget() != nullptr) QApplication::activePopupWidget()->close();
  }
}

// Every window the program opens lays out in the language's direction, not
// only the main one: the settings sheet included, opened before or after the
// change.
TEST(MainWindowTest, SheetsTakeTheLanguagesDirection) {
  ensureApplication();
  WindowFixture f;
  const test::ScopedLanguageEnvironment scope("ru_RU", {"ru"});
  test::storeLanguageIn(f.settings);
  MainWindow window(f.services, f.stores, {});
  window.show();
  const auto settingsSheet = [&]() -> QDialog* {
    for (QDialog* dialog : window.findChildren<QDialog*>()) {
      if (dialog->isVisible()) return dialog;
    }
    return nullptr;
  };
  setAppLanguage("ar");
  window.rootView()->router()->setShowSettings(true);
  QApplication::processEvents();
  ASSERT_NE(settingsSheet(), nullptr);
  EXPECT_EQ(settingsSheet()->layoutDirection(), Qt::RightToLeft);
  setAppLanguage("ru");
  EXPECT_EQ(settingsSheet()->layoutDirection(), Qt::LeftToRight);
  window.rootView()->router()->setShowSettings(false);
}

// On an English system the day's date and the texts come from one language
// once English has a table; without one the texts keep their source, as
// every missing entry does.
TEST(MainWindowTest, AnEnglishSystemShowsTextsAndDatesInEnglishOnceThereIsATable) {
  ensureApplication();
  const struct {
    const char* name;
    bool table;
    const char* todayTab;
  } kCases[] = {{"with a table", true, "Today"}, {"without a table", false, "Сегодня"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::map<std::string, std::string> files{{"ru.lproj/Localizable.json", "{}"}};
    if (c.table) files["en.lproj/today.json"] = R"({"Сегодня": "Today"})";
    const test::ScopedLprojFolder tables(files);
    WindowFixture f;
    const test::ScopedLanguageEnvironment scope("en_US", {"en-US"});
    MainWindow window(f.services, f.stores, {});
    window.show();
    window.rootView()->router()->setTab(AppTab::today);
    QApplication::processEvents();
    auto* tabs = window.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i) titles << tabs->tabText(i);
    EXPECT_TRUE(titles.contains(QString::fromUtf8(c.todayTab))) << titles.join(u',').toStdString();
    auto* date = window.findChild<QLabel*>(QStringLiteral("dayTitle"));
    ASSERT_NE(date, nullptr);
    // "Tuesday, March 7": the weekday and the month in English.
    EXPECT_FALSE(date->text().contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]"))))
        << date->text().toStdString();
  }
}

// Ctrl+Z takes back what the undo bar offers, while it offers something.
TEST(MainWindowTest, UndoItemFollowsTheUndoBarAndPerformsIt) {
  ensureApplication();
  WindowFixture f;
  MainWindow window(f.services, f.stores, {});
  window.show();
  QAction* undo = menuItem(window, QStringLiteral("Отменить"));
  ASSERT_NE(undo, nullptr);
  EXPECT_EQ(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_FALSE(undo->isEnabled());

  UndoCenter& center = window.rootView()->model()->undo();
  center.show(UndoCenter::SetStep{Uuid::generate(), false, std::nullopt}, "Шаг выполнен: Купить кроссовки");
  EXPECT_TRUE(undo->isEnabled());
  undo->trigger();
  EXPECT_FALSE(center.entry());
  EXPECT_FALSE(undo->isEnabled());

  EXPECT_EQ(menuItem(window, QStringLiteral("Закрыть окно"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
  EXPECT_EQ(menuItem(window, QStringLiteral("Выйти"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  menuItem(window, QStringLiteral("Закрыть окно"))->trigger();
  EXPECT_FALSE(window.isVisible());
}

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
  SingleInstance running(server, f.folder.path());
  ASSERT_TRUE(running.listen());
  QObject::connect(&running, &SingleInstance::linkReceived, &window, &MainWindow::openLink);
  bool received = false;
  QObject::connect(&running, &SingleInstance::linkReceived, [&] { received = true; });

  const Uuid goal = Uuid::generate();
  const QString link = QStringLiteral("quelto://goal/") + QString::fromStdString(goal.toString());
  // The second start waits for the running one's confirmation, so it runs
  // beside this thread's event loop.
  SingleInstance second(server, f.folder.path());
  auto handedOff = std::async(std::launch::async, [&] { return second.handOff(link); });
  QElapsedTimer waited;
  waited.start();
  while ((handedOff.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready || !received) &&
         waited.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  ASSERT_TRUE(handedOff.get());
  ASSERT_TRUE(received);

  AppRouter* router = window.rootView()->router();
  ASSERT_NE(router, nullptr);
  EXPECT_EQ(router->tab(), AppTab::goals);
  // The goals tab carries the request out at once; this goal is in no store,
  // so it says the goal is missing instead of opening a page.
  EXPECT_FALSE(router->openGoalRequest());
  EXPECT_TRUE(router->missingGoalNotice());
}

TEST(MainWindowTest, NoRunningInstanceTakesNothing) {
  ensureApplication();
  SingleInstance alone(QStringLiteral("quelto-test-nobody-") + QString::number(QCoreApplication::applicationPid()),
                       std::filesystem::temp_directory_path());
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

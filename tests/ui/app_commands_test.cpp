/*
 * Checks the menus as plain data, without a window on the screen. AppCommands::build turns a few
 * facts about the moment (whether there is a router, the stored tab order, whether an update check
 * or an undo is possible) into three menus of items. AppCommands::perform then carries out one
 * item on a router, or on null when no window has the focus. The tests read the router afterwards,
 * because that is where a command leaves its tab, day shift or request.
 */
#include "ui/root/app_commands.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/interface_language.h"
#include "platform/in_memory_settings.h"
#include "support/language_test_environment.h"
#include "ui/components/app_router.h"

namespace quelto {
namespace {

using Command = AppCommands::Command;

// Leaves out an item's command and tab, which later tests check, so that a whole menu can be
// compared with one readable list.
struct Shown {
  std::string text;
  std::string shortcut;
  bool enabled;

  friend bool operator==(const Shown&, const Shown&) = default;
};

// A separator gets one fixed look whatever its other fields hold, so their values cannot fail a
// comparison.
std::vector<Shown> shown(const AppCommands::Menu& menu) {
  std::vector<Shown> items;
  for (const auto& item : menu.items) items.push_back(item.separator ? Shown{"—", "", true} : Shown{item.text, item.shortcut, item.enabled});
  return items;
}

// Returns a reference into menus, which must outlive its use. A temporary from build lasts long
// enough inside one full expression, as in the calls to perform below. For selectTab, which
// several items share, it would give the first one.
const AppCommands::Item& find(const std::vector<AppCommands::Menu>& menus, Command command) {
  for (const auto& menu : menus) {
    for (const auto& item : menu.items) {
      if (!item.separator && item.command == command) return item;
    }
  }
  throw std::logic_error("no such item");
}

TEST(AppCommandsTest, MenusItemsAndEnabledStates) {
  const struct {
    const char* name;
    bool hasRouter;
    bool canCheck;
    bool canUndo;
  } kCases[] = {
      {"focused window, no update check", true, false, false},
      {"no focused window", false, false, false},
      {"update check can start", true, true, false},
      {"undo bar showing", true, false, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Without a router only the new habit and the settings are disabled; the last two values each
    // govern one item, the update check and the undo.
    const auto menus = AppCommands::build({c.hasRouter, "", c.canCheck, c.canUndo});
    ASSERT_EQ(menus.size(), 3u);
    EXPECT_EQ(menus[0].title, "Квелто");
    // Closing and quitting are the desktop's conventions, always at hand.
    EXPECT_EQ(shown(menus[0]), (std::vector<Shown>{{"Проверить обновления…", "", c.canCheck},
                                                   {"—", "", true},
                                                   {"Новая привычка", "Ctrl+N", c.hasRouter},
                                                   {"Настройки…", "Ctrl+,", c.hasRouter},
                                                   {"—", "", true},
                                                   {"Закрыть окно", "Ctrl+W", true},
                                                   {"Выйти", "Ctrl+Q", true}}));
    EXPECT_EQ(menus[1].title, "Правка");
    EXPECT_EQ(shown(menus[1]), (std::vector<Shown>{{"Отменить", "Ctrl+Z", c.canUndo}}));
    // Navigation stays enabled without a window; it then does nothing.
    EXPECT_EQ(menus[2].title, "Переход");
    EXPECT_EQ(shown(menus[2]), (std::vector<Shown>{{"К сегодняшнему дню", "Ctrl+T", true},
                                                   {"Предыдущий день", "Ctrl+[", true},
                                                   {"Следующий день", "Ctrl+]", true},
                                                   {"—", "", true},
                                                   {"Календарь", "Ctrl+1", true},
                                                   {"Цели", "Ctrl+2", true},
                                                   {"Сегодня", "Ctrl+3", true},
                                                   {"Статистика", "Ctrl+4", true}}));
  }
}

TEST(AppCommandsTest, TabShortcutsFollowTheStoredOrder) {
  // A name that is unknown or already used is dropped, and the tabs still missing follow in the
  // default order. "Today, week,stats,stats" keeps only stats, as Today has a capital letter;
  // calendar, goals and today come after it.
  const struct {
    const char* name;
    const char* tabOrder;
    std::vector<AppTab> byDigit;
  } kCases[] = {
      {"default", "", {AppTab::calendar, AppTab::goals, AppTab::today, AppTab::stats}},
      {"statistics first", "stats,today,calendar,goals", {AppTab::stats, AppTab::today, AppTab::calendar, AppTab::goals}},
      {"partial order", "goals", {AppTab::goals, AppTab::calendar, AppTab::today, AppTab::stats}},
      {"unreadable pieces", "Today, week,stats,stats", {AppTab::stats, AppTab::calendar, AppTab::goals, AppTab::today}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto menus = AppCommands::build({true, c.tabOrder, false});
    std::vector<AppTab> tabs;
    for (const auto& item : menus[2].items) {
      if (item.separator || item.command != Command::selectTab) continue;
      ASSERT_TRUE(item.tab);
      // tabs holds the ones seen so far, so its size plus one is this tab's digit: 1 for the
      // first.
      EXPECT_EQ(item.shortcut, "Ctrl+" + std::to_string(tabs.size() + 1));
      EXPECT_EQ(item.text, title(*item.tab));
      tabs.push_back(*item.tab);
    }
    EXPECT_EQ(tabs, c.byDigit);

    // Ctrl+1 selects the first tab of the order.
    InMemorySettings settings;
    AppRouter router(settings);
    // Starting on the second tab makes the selection a real change. Index 4 is the first tab's
    // item, after three day commands and a separator at 0 to 3.
    router.setTab(c.byDigit[1]);
    AppCommands::perform(menus[2].items[4], &router);
    EXPECT_EQ(router.tab(), c.byDigit[0]);
  }
}

TEST(AppCommandsTest, ActionsReachTheRouter) {
  const struct {
    const char* name;
    Command command;
    AppTab startTab;
    AppTab tab;
    // A shift of 0 is a request too, unlike nullopt: going back to today leaves 0, while the
    // settings command leaves nothing.
    std::optional<std::int64_t> dayShift;
    bool newHabit;
    bool settingsShown;
    int tabChanges;
  } kCases[] = {
      {"new habit on another tab", Command::newHabit, AppTab::goals, AppTab::today, std::nullopt, true, false, 1},
      {"new habit on Today keeps the tab", Command::newHabit, AppTab::today, AppTab::today, std::nullopt, true, false, 0},
      {"settings", Command::settings, AppTab::stats, AppTab::stats, std::nullopt, false, true, 0},
      {"back to today", Command::goToToday, AppTab::calendar, AppTab::today, 0, false, false, 1},
      {"previous day from goals", Command::previousDay, AppTab::goals, AppTab::today, -1, false, false, 1},
      {"next day", Command::nextDay, AppTab::today, AppTab::today, 1, false, false, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    InMemorySettings settings;
    AppRouter router(settings);
    router.setTab(c.startTab);
    int tabChanges = 0;
    // Watching starts only now, so the setTab above is not counted. A command that leads to Today
    // while that is already the tab must not notify, hence the 0 in those cases.
    const Subscription watch = router.observe(AppRouter::Field::tab, [&] { ++tabChanges; });

    AppCommands::perform(find(AppCommands::build({true, "", false}), c.command), &router);
    EXPECT_EQ(router.tab(), c.tab);
    EXPECT_EQ(router.pendingDayShift(), c.dayShift);
    EXPECT_EQ(router.pendingNewHabit(), c.newHabit);
    EXPECT_EQ(router.showSettings(), c.settingsShown);
    EXPECT_EQ(tabChanges, c.tabChanges);

    // With no focused window every command ends without effect.
    AppCommands::perform(find(AppCommands::build({false, "", false}), c.command), nullptr);
  }
}

TEST(AppCommandsTest, TextsAreLookedUpInTheInterfaceLanguageWhenBuilt) {
  const test::ScopedLprojFolder folder(std::map<std::string, std::string>{
      {"en.lproj/Localizable.json",
       R"({"Переход": "Go", "Предыдущий день": "Previous Day", "Статистика": "Statistics",
           "Проверить обновления…": "Check for Updates…"})"}});
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru-RU"});
  reloadLanguageBundle();
  // The folder holds only an English table, so under Russian the title is the source text itself.
  EXPECT_EQ(AppCommands::build({true, "", false})[2].title, "Переход");
  setAppLanguage("en");
  // Built anew, since the first menus were made before the language changed. The order puts stats
  // first, which makes item 4 of the third menu Statistics.
  const auto menus = AppCommands::build({true, "stats", false});
  EXPECT_EQ(menus[0].items[0].text, "Check for Updates…");
  EXPECT_EQ(menus[2].title, "Go");
  EXPECT_EQ(menus[2].items[1].text, "Previous Day");
  EXPECT_EQ(menus[2].items[4].text, "Statistics");
  // A text without a translation keeps its source.
  EXPECT_EQ(menus[2].items[2].text, "Следующий день");
}

}  // namespace
}  // namespace quelto

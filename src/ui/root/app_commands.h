#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/components/app_tab.h"

namespace quelto {

class LanguageBundle;

class AppRouter;

// The window's menu commands: which menus and items there are, in which
// order, with which texts, key equivalents and enabled states, and what each
// item does to the focused window's router. The window only draws the menus
// and forwards a chosen item to `perform` (the update check excepted, which
// goes to the updater).
//
// The commands keep no state: build them again whenever an input changes
// (the focused window, "appLanguage", "tabOrder", whether an update check
// can start). Texts are looked up in the interface language at build time.
//
//   const auto menus = AppCommands::build({router, settings.get(kTabOrder), updater.canCheck()});
class AppCommands {
 public:
  enum class Command {
    checkForUpdates,
    newHabit,
    settings,
    goToToday,
    previousDay,
    nextDay,
    selectTab,
    closeWindow,
    quit,
    undo,
  };

  // One menu item, or a separator between items.
  struct Item {
    bool separator = false;
    Command command = Command::goToToday;
    std::string text;
    // Portable key text ("Ctrl+N", "Ctrl+[", "Ctrl+1"); empty for none. The
    // command key is Ctrl on Linux.
    std::string shortcut;
    bool enabled = true;
    // The tab a `selectTab` item selects.
    std::optional<AppTab> tab;
  };

  struct Menu {
    std::string title;
    std::vector<Item> items;
  };

  struct Inputs {
    // Whether a window with a router is focused.
    bool hasRouter = false;
    // The stored "tabOrder" text.
    std::string tabOrder;
    // Whether the updater reports that a check can start now.
    bool canCheckForUpdates = false;
    // Whether the focused window's undo bar offers an undo.
    bool canUndo = false;
  };

  // The menus in order: the application menu ("Квелто": "Проверить
  // обновления…", a separator, "Новая привычка" Ctrl+N, "Настройки…"
  // Ctrl+,, a separator, "Закрыть окно" Ctrl+W, "Выйти" Ctrl+Q), "Правка"
  // ("Отменить" Ctrl+Z, enabled while the undo bar shows) and "Переход"
  // ("К сегодняшнему дню" Ctrl+T, "Предыдущий день" Ctrl+[, "Следующий
  // день" Ctrl+], a separator, then one item per tab in the stored order
  // with Ctrl+1…Ctrl+4 by position). Closing, quitting and undoing are the
  // desktop's conventions, which the window carries out itself.
  static std::vector<Menu> build(const Inputs& inputs);
  // The same menus with their texts from a given language's bundle.
  static std::vector<Menu> build(const Inputs& inputs, const LanguageBundle& bundle);

  // Carries out `item` on the focused window's router; nothing without a
  // router, and nothing for the update check, closing, quitting, undoing
  // (the window's own) or a separator.
  static void perform(const Item& item, AppRouter* router);
};

}  // namespace quelto

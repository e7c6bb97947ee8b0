/*
 * Describes the window's menus as plain data and carries out the chosen item on a router. build
 * makes all items anew from its inputs and a language bundle, so neither it nor perform keeps
 * anything between calls. perform looks only at the item's command and tab, and leaves the
 * commands that belong to the window or the updater alone.
 */
#include "ui/root/app_commands.h"

#include <string>
#include <utility>

#include "domain/interface_language.h"
#include "domain/localization.h"
#include "ui/components/app_router.h"

namespace quelto {
namespace {

// The command keeps its default, goToToday, so code that handles items must check `separator`
// before the command.
AppCommands::Item separator() {
  AppCommands::Item item;
  item.separator = true;
  return item;
}

AppCommands::Item item(AppCommands::Command command, std::string text, std::string shortcut, bool enabled) {
  AppCommands::Item made;
  made.command = command;
  made.text = std::move(text);
  made.shortcut = std::move(shortcut);
  made.enabled = enabled;
  return made;
}

}  // namespace

std::vector<AppCommands::Menu> AppCommands::build(const Inputs& inputs) {
  return build(inputs, *currentLanguageBundle());
}

std::vector<AppCommands::Menu> AppCommands::build(const Inputs& inputs, const LanguageBundle& bundle) {
  // Holds the bundle by reference, which is enough because the texts are copied into the menus
  // before build returns.
  const auto text = [&bundle](std::string_view source) { return localized(source, bundle); };
  Menu application{text("Квелто"), {}};
  application.items.push_back(
      item(Command::checkForUpdates, text("Проверить обновления…"), "", inputs.canCheckForUpdates));
  application.items.push_back(separator());
  application.items.push_back(item(Command::newHabit, text("Новая привычка"), "Ctrl+N", inputs.hasRouter));
  application.items.push_back(item(Command::settings, text("Настройки…"), "Ctrl+,", inputs.hasRouter));
  application.items.push_back(separator());
  application.items.push_back(item(Command::closeWindow, text("Закрыть окно"), "Ctrl+W", true));
  application.items.push_back(item(Command::quit, text("Выйти"), "Ctrl+Q", true));

  Menu edit{text("Правка"), {}};
  edit.items.push_back(item(Command::undo, text("Отменить"), "Ctrl+Z", inputs.canUndo));

  // The navigation items stay enabled without a router and then do nothing.
  Menu go{text("Переход"), {}};
  go.items.push_back(item(Command::goToToday, text("К сегодняшнему дню"), "Ctrl+T", true));
  go.items.push_back(item(Command::previousDay, text("Предыдущий день"), "Ctrl+[", true));
  go.items.push_back(item(Command::nextDay, text("Следующий день"), "Ctrl+]", true));
  go.items.push_back(separator());
  int position = 0;
  for (AppTab tab : parseTabOrder(inputs.tabOrder)) {
    // Counting starts at 1 and follows the stored order, not the tab's identity: a tab moved to
    // third place gets Ctrl+3.
    ++position;
    Item select = item(Command::selectTab, title(tab, bundle), "Ctrl+" + std::to_string(position), true);
    select.tab = tab;
    go.items.push_back(std::move(select));
  }
  return {std::move(application), std::move(edit), std::move(go)};
}

void AppCommands::perform(const Item& item, AppRouter* router) {
  // Without the separator check, a separator would act as goToToday, its default command. The
  // enabled state is not looked at here, so the caller has to respect it.
  if (router == nullptr || item.separator) return;
  switch (item.command) {
    case Command::checkForUpdates:
    case Command::closeWindow:
    case Command::quit:
    case Command::undo:
      return;
    case Command::newHabit:
      // Shows the today tab as well as leaving the request for a new habit on the router.
      router->setTab(AppTab::today);
      router->setPendingNewHabit(true);
      return;
    case Command::settings:
      router->setShowSettings(true);
      return;
    case Command::goToToday:
      // Uses the same call as the day steps, with 0 in place of -1 or 1.
      router->shiftDay(0);
      return;
    case Command::previousDay:
      router->shiftDay(-1);
      return;
    case Command::nextDay:
      router->shiftDay(1);
      return;
    case Command::selectTab:
      // A selectTab item without a tab does nothing.
      if (item.tab) router->setTab(*item.tab);
      return;
  }
}

}  // namespace quelto

#include "ui/root/app_commands.h"

#include <string>
#include <utility>

#include "domain/localization.h"
#include "ui/components/app_router.h"

namespace quelto {
namespace {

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
  Menu application{localized("Квелто"), {}};
  application.items.push_back(
      item(Command::checkForUpdates, localized("Проверить обновления…"), "", inputs.canCheckForUpdates));
  application.items.push_back(separator());
  application.items.push_back(item(Command::newHabit, localized("Новая привычка"), "Ctrl+N", inputs.hasRouter));
  application.items.push_back(item(Command::settings, localized("Настройки…"), "Ctrl+,", inputs.hasRouter));
  application.items.push_back(separator());
  application.items.push_back(item(Command::closeWindow, localized("Закрыть окно"), "Ctrl+W", true));
  application.items.push_back(item(Command::quit, localized("Выйти"), "Ctrl+Q", true));

  Menu edit{localized("Правка"), {}};
  edit.items.push_back(item(Command::undo, localized("Отменить"), "Ctrl+Z", inputs.canUndo));

  // The navigation items stay enabled without a router and then do nothing.
  Menu go{localized("Переход"), {}};
  go.items.push_back(item(Command::goToToday, localized("К сегодняшнему дню"), "Ctrl+T", true));
  go.items.push_back(item(Command::previousDay, localized("Предыдущий день"), "Ctrl+[", true));
  go.items.push_back(item(Command::nextDay, localized("Следующий день"), "Ctrl+]", true));
  go.items.push_back(separator());
  int position = 0;
  for (AppTab tab : parseTabOrder(inputs.tabOrder)) {
    ++position;
    Item select = item(Command::selectTab, title(tab), "Ctrl+" + std::to_string(position), true);
    select.tab = tab;
    go.items.push_back(std::move(select));
  }
  return {std::move(application), std::move(edit), std::move(go)};
}

void AppCommands::perform(const Item& item, AppRouter* router) {
  if (router == nullptr || item.separator) return;
  switch (item.command) {
    case Command::checkForUpdates:
    case Command::closeWindow:
    case Command::quit:
    case Command::undo:
      return;
    case Command::newHabit:
      router->setTab(AppTab::today);
      router->setPendingNewHabit(true);
      return;
    case Command::settings:
      router->setShowSettings(true);
      return;
    case Command::goToToday:
      router->shiftDay(0);
      return;
    case Command::previousDay:
      router->shiftDay(-1);
      return;
    case Command::nextDay:
      router->shiftDay(1);
      return;
    case Command::selectTab:
      if (item.tab) router->setTab(*item.tab);
      return;
  }
}

}  // namespace quelto

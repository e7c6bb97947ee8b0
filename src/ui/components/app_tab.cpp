/*
 * Maps each tab to its stored word, localized title and symbol, and converts a stored order to a
 * list and back. Lookup by text goes through rawValue, so both directions share one set of words.
 */
#include "ui/components/app_tab.h"

#include "domain/interface_language.h"
#include "domain/localization.h"
#include "domain/raw_value_order.h"

namespace quelto {

std::string_view rawValue(AppTab tab) {
  switch (tab) {
    case AppTab::calendar:
      return "calendar";
    case AppTab::goals:
      return "goals";
    case AppTab::today:
      return "today";
    case AppTab::stats:
      return "stats";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "calendar";
}

std::optional<AppTab> appTabFromRawValue(std::string_view text) {
  for (AppTab tab : kAllAppTabs) {
    if (rawValue(tab) == text) return tab;
  }
  return std::nullopt;
}

// The bundle is fetched anew on each call, so a title kept by a caller does not follow a later
// language change.
std::string title(AppTab tab) { return title(tab, *currentLanguageBundle()); }

std::string title(AppTab tab, const LanguageBundle& bundle) {
  switch (tab) {
    case AppTab::calendar:
      return localized("Календарь", bundle);
    case AppTab::goals:
      return localized("Цели", bundle);
    case AppTab::today:
      return localized("Сегодня", bundle);
    case AppTab::stats:
      return localized("Статистика", bundle);
  }
  return localized("Календарь", bundle);
}

std::string_view symbolName(AppTab tab) {
  switch (tab) {
    case AppTab::calendar:
      return "calendar";
    case AppTab::goals:
      return "target";
    case AppTab::today:
      return "checkmark.circle";
    case AppTab::stats:
      return "chart.bar.xaxis";
  }
  return "calendar";
}

// For example, "today,goals,today" gives today, goals, calendar, stats.
std::vector<AppTab> parseTabOrder(std::string_view text) { return parseRawValueOrder(text, kAllAppTabs); }

std::string joinTabOrder(const std::vector<AppTab>& order) { return joinRawValueOrder(order); }

}  // namespace quelto

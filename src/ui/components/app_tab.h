#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings.h"

namespace quelto {

class LanguageBundle;

// The tabs of the main window, in their default order.
enum class AppTab { calendar, goals, today, stats };

// Every tab, in declaration (default) order.
inline constexpr std::array<AppTab, 4> kAllAppTabs = {AppTab::calendar, AppTab::goals, AppTab::today, AppTab::stats};

// The user's order of the tabs: raw values joined by "," (empty: the
// default order). Written by the settings screen's tab-order editor.
inline const SettingKey<std::string> kTabOrder{"tabOrder", ""};

// The stored text of a tab: "calendar", "goals", "today", "stats".
std::string_view rawValue(AppTab tab);
// The tab whose raw value is exactly `text` (case matters); none otherwise.
std::optional<AppTab> appTabFromRawValue(std::string_view text);

// The tab's title in the interface language ("Календарь", "Цели",
// "Сегодня", "Статистика"), looked up on every call.
std::string title(AppTab tab);
// The same in a given language's bundle.
std::string title(AppTab tab, const LanguageBundle& bundle);
// The symbol drawn beside the title: "calendar", "target",
// "checkmark.circle", "chart.bar.xaxis".
std::string_view symbolName(AppTab tab);

// Reads a stored tab order: always all four tabs, each once. Pieces that
// name no tab (other case, spaces, unknown words) and repeats are ignored;
// missing tabs follow in default order. "stats" gives stats, calendar,
// goals, today; "" gives the default order.
std::vector<AppTab> parseTabOrder(std::string_view text);
// The stored form of an order: raw values joined by single commas; the
// empty text for an empty list.
std::string joinTabOrder(const std::vector<AppTab>& order);

}  // namespace quelto

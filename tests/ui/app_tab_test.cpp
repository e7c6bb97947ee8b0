/*
 * Checks the stored text form of the tab order, the tabs' raw names and their titles. Parsing
 * keeps the known names in stored order, then appends the tabs that were left out, so any text
 * yields a full order. A table covers odd input, a loop over permutations covers joining and
 * parsing back, and the last test switches the language.
 */
#include "ui/components/app_tab.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/interface_language.h"
#include "support/language_test_environment.h"

namespace quelto {
namespace {

std::string names(const std::vector<AppTab>& tabs) {
  std::string text;
  for (AppTab tab : tabs) text += std::string(text.empty() ? "" : " ") + std::string(rawValue(tab));
  return text;
}

// In "today,today,goals" the second today is dropped, then calendar and stats are appended. Spaces
// are not trimmed, so " goals" and "stats " count as unknown.
TEST(AppTabTest, AnyStoredOrderGivesEveryTabOnce) {
  const struct {
    const char* name;
    const char* stored;
    const char* tabs;
  } kCases[] = {
      {"empty", "", "calendar goals today stats"},
      {"one tab", "stats", "stats calendar goals today"},
      {"repeat", "today,today,goals", "today goals calendar stats"},
      {"case and spaces", "Today, goals", "calendar goals today stats"},
      {"empty pieces", ",,stats,,", "stats calendar goals today"},
      {"unknown name", "calendar,week,stats", "calendar stats goals today"},
      {"full order", "stats,today,goals,calendar", "stats today goals calendar"},
      {"commas only", ",,,", "calendar goals today stats"},
      {"trailing space", "stats ", "calendar goals today stats"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(names(parseTabOrder(c.stored)), c.tabs);
  }
}

TEST(AppTabTest, EveryOrderReadsBackAsWritten) {
  // next_permutation stops after the highest order, so the loop reaches every order only from an
  // ascending start.
  std::vector<AppTab> order(kAllAppTabs.begin(), kAllAppTabs.end());
  do {
    const std::string stored = joinTabOrder(order);
    EXPECT_EQ(stored.find(' '), std::string::npos);
    EXPECT_EQ(parseTabOrder(stored), order) << stored;
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(joinTabOrder({AppTab::calendar, AppTab::goals, AppTab::today, AppTab::stats}),
            "calendar,goals,today,stats");
  EXPECT_EQ(joinTabOrder({}), "");
}

TEST(AppTabTest, RawValuesMatchExactly) {
  for (AppTab tab : kAllAppTabs) EXPECT_EQ(appTabFromRawValue(rawValue(tab)), tab);
  EXPECT_EQ(appTabFromRawValue("Stats"), std::nullopt);
  EXPECT_EQ(appTabFromRawValue(""), std::nullopt);
}

TEST(AppTabTest, TitlesFollowTheInterfaceLanguage) {
  const test::ScopedLprojFolder folder(
      std::map<std::string, std::string>{{"en.lproj/Localizable.json", R"({"Статистика": "Statistics"})"}});
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru-RU"});
  reloadLanguageBundle();
  EXPECT_EQ(title(AppTab::stats), "Статистика");
  setAppLanguage("en");
  EXPECT_EQ(title(AppTab::stats), "Statistics");
  // The English table has no entry for this title, so the Russian text stays.
  EXPECT_EQ(title(AppTab::goals), "Цели");
}

}  // namespace
}  // namespace quelto

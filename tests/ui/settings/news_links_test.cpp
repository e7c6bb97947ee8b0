/*
 * Checks which news address, handle and version text the app gives, and when the news banner
 * appears. Each case sets its own interface language for one pass of the loop, since the functions
 * under test take no language argument.
 */
#include "ui/settings/news_links.h"

#include <gtest/gtest.h>

#include "operations/data_services.h"
#include "platform/in_memory_settings.h"
#include "support/language_test_environment.h"

namespace quelto::test {
namespace {

TEST(NewsLinksTest, AddressesFollowTheInterfaceLanguage) {
  // Ukrainian stands for a language without a changelog page of its own, so it gets the English
  // one.
  const struct {
    const char* locale;
    const char* language;
    std::string address;
    bool handle;
  } kCases[] = {
      {"ru_RU", "ru", std::string(kNewsChannelAddress), true},
      {"de_DE", "de", std::string(kSiteBaseAddress) + "de/changelog/", false},
      {"uk_UA", "uk", std::string(kSiteBaseAddress) + "en/changelog/", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    ScopedLanguageEnvironment language{c.locale, {c.language}};
    EXPECT_EQ(newsAddress(), c.address);
    EXPECT_EQ(newsHandle().has_value(), c.handle);
  }
  // Empty version and build texts fall back to 1.0 and 1.
  EXPECT_EQ(appVersionText("", ""), "1.0 (1)");
  EXPECT_EQ(appVersionText("2.3", "41"), "2.3 (41)");
}

TEST(NewsLinksTest, TheBannerOnlyForRussianNotClosedNotDemo) {
  const struct {
    const char* name;
    const char* language;
    bool hidden;
    bool demo;
    bool shown;
  } kCases[] = {{"ru", "ru", false, false, true},
                {"closed", "ru", true, false, false},
                {"demo", "ru", false, true, false},
                {"de", "de", false, false, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // One side must be a std::string, as comparing two char pointers would compare addresses, not
    // text.
    ScopedLanguageEnvironment language{c.language == std::string("ru") ? "ru_RU" : "de_DE", {c.language}};
    InMemorySettings settings;
    settings.set(kNewsBannerHidden, c.hidden);
    settings.set(kDemoMode, c.demo);
    EXPECT_EQ(showsNewsBanner(settings), c.shown);
  }
}

}  // namespace
}  // namespace quelto::test

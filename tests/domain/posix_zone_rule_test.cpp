#include "domain/posix_zone_rule.h"

#include <gtest/gtest.h>

#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include "support/system_date.h"

namespace quelto {
namespace {

// Each rule is read as the C library reads it under TZ: every few days at a
// drifting hour from 2026 to 2029 and on both sides of each change the rule
// gives.
TEST(PosixZoneRuleTest, RulesChangeTheClocksWhereTheCLibrarysDo) {
  const char* const kRules[] = {
      "<-02>2<-01>,M3.5.0/-1,M10.5.0/0",    // a change the evening before its day
      "EET-2EEST,M3.4.4/50,M10.4.4/50",     // two days after its day
      "AAA3BBB,M3.2.0/167,M11.1.0/-167",    // the farthest either way
      "AAA3BBB,J60/-1:30,300/25",           // days counted without and with 29 February
      "IST-1GMT0,M10.5.0,M3.5.0/1",         // daylight names the winter
      "AEST-10AEDT,M10.1.0,M4.1.0/3",       // summer across the new year
      "EST5EDT,0/0,J365/25",                // daylight time all year
      "<+0330>-3:30<+0430>,J79/24,J263/24",
      "JST-9",
  };
  // The C library reads daylight time all year as standard time in the first
  // hours of each year by UTC: the samples start a few days later.
  constexpr std::int64_t kFrom = 1767484800;  // 2026-01-04 00:00 UTC
  constexpr std::int64_t kUntil = 1893456000;  // 2030-01-01 00:00 UTC
  for (const char* text : kRules) {
    SCOPED_TRACE(text);
    const auto rule = PosixZoneRule::parse(text);
    ASSERT_TRUE(rule);
    std::vector<std::int64_t> moments;
    for (std::int64_t moment = kFrom; moment < kUntil; moment += 5 * 86400 + 5 * 3600) moments.push_back(moment);
    for (std::int64_t moment = kFrom; moment < kUntil;) {
      const ZoneOffsetSpan span = rule->spanAt(moment);
      ASSERT_LE(span.begin, moment);
      ASSERT_GT(span.end, moment);
      if (span.end >= kUntil) break;
      const ZoneOffsetSpan next = rule->spanAt(span.end);
      EXPECT_EQ(next.begin, span.end);
      EXPECT_TRUE(next.offsetSeconds != span.offsetSeconds || next.daylight != span.daylight);
      moments.push_back(span.end - 1);
      moments.push_back(span.end);
      moment = span.end;
    }
    const test::ScopedTzVariable tz{std::string(text)};
    tzset();
    for (const std::int64_t moment : moments) {
      SCOPED_TRACE(moment);
      const ZoneOffsetSpan span = rule->spanAt(moment);
      const auto seconds = static_cast<std::time_t>(moment);
      std::tm local{};
      ASSERT_NE(localtime_r(&seconds, &local), nullptr);
      EXPECT_EQ(span.offsetSeconds, local.tm_gmtoff);
      EXPECT_EQ(span.daylight, local.tm_isdst > 0);
      EXPECT_EQ(span.abbreviation, local.tm_zone);
    }
  }
  tzset();
}

// Without days, daylight time is kept from the second Sunday of March to the
// first of November, as the C library keeps it.
TEST(PosixZoneRuleTest, DaylightWithoutDaysKeepsTheCLibrarysSeason) {
  const auto rule = PosixZoneRule::parse("AAA3BBB");
  ASSERT_TRUE(rule);
  // 2027: 13 March (the day before it starts), 15 March, 6 November and 8 November, at noon UTC.
  const struct {
    std::int64_t moment;
    std::int32_t offsetSeconds;
  } kCases[] = {{1804939200, -3 * 3600}, {1805112000, -2 * 3600}, {1825502400, -2 * 3600}, {1825675200, -3 * 3600}};
  const test::ScopedTzVariable tz{std::string("AAA3BBB")};
  tzset();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.moment);
    EXPECT_EQ(rule->spanAt(c.moment).offsetSeconds, c.offsetSeconds);
    const auto seconds = static_cast<std::time_t>(c.moment);
    std::tm local{};
    ASSERT_NE(localtime_r(&seconds, &local), nullptr);
    EXPECT_EQ(local.tm_gmtoff, c.offsetSeconds);
  }
}

// Far moments still land in a stretch that holds them.
TEST(PosixZoneRuleTest, FarMomentsLieInTheirStretch) {
  const auto rule = PosixZoneRule::parse("<-02>2<-01>,M3.5.0/-1,M10.5.0/0");
  ASSERT_TRUE(rule);
  for (const std::int64_t moment : {std::numeric_limits<std::int64_t>::min(), std::int64_t{-100'000'000'000},
                                    std::int64_t{100'000'000'000}, std::numeric_limits<std::int64_t>::max()}) {
    SCOPED_TRACE(moment);
    const ZoneOffsetSpan span = rule->spanAt(moment);
    EXPECT_LE(span.begin, moment);
    EXPECT_TRUE(moment == std::numeric_limits<std::int64_t>::max() || span.end > moment);
  }
}

TEST(PosixZoneRuleTest, TextsThatAreNotAWholeRuleAreRefused) {
  const char* const kTexts[] = {
      "",
      "AB3",                         // a name of two letters
      "EST",                         // no offset
      "EST25",                       // more than 24 hours
      "EST5:60",
      "<EST5",                       // a name left open
      "<E_T>5",
      "EST5EDT,M3.2.0",              // a start without an end
      "EST5EDT,M3.2.0,M11.1.0x",
      "EST5EDT;M3.2.0,M11.1.0",
      "EST5EDT,M13.1.0,M11.1.0",
      "EST5EDT,M3.6.0,M11.1.0",
      "EST5EDT,M3.0.0,M11.1.0",
      "EST5EDT,M3.2.7,M11.1.0",
      "EST5EDT,J0,J365",
      "EST5EDT,J366,J1",
      "EST5EDT,366,1",
      "EST5EDT,M3.2.0/168,M11.1.0",  // past a week
      "EST5EDT,M3.2.0/-168,M11.1.0",
      "EST5EDT,M3.2.0/2:60,M11.1.0",
      "EST5EDT,M3.2.0/,M11.1.0",
  };
  for (const char* text : kTexts) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(PosixZoneRule::parse(text));
  }
}

}  // namespace
}  // namespace quelto

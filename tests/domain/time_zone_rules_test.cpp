#include "domain/time_zone_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "domain/local_date.h"
#include "domain/time_zones.h"
#include "domain/zoned_time.h"
#include "support/system_date.h"

namespace quelto {
namespace {

// Zones whose rules changed after ICU's built-in copy was made, and one
// that skipped a whole day; each answer is checked against the system's
// `date` under the same TZ.
const struct {
  const char* id;  // as the program stores it
  const char* tz;  // the same rules for `date`
} kZones[] = {
    {"Asia/Almaty", "Asia/Almaty"},
    {"Africa/Cairo", "Africa/Cairo"},
    {"America/Mexico_City", "America/Mexico_City"},
    {"Pacific/Kiritimati", "Pacific/Kiritimati"},
    {"America/New_York", "America/New_York"},
    // A fixed offset stored by earlier versions: east of UTC, as POSIX writes "-09:30".
    {"GMT+09:30", "XXX-09:30"},
};

// Unix seconds: 09:00 in Cairo in July 2027; 23:40 in Almaty in December
// 2026; both sides of Cairo's skipped midnight of 2027-04-30; just before
// its autumn change; both sides of Kiritimati's lost 1994-12-31; a summer
// after the years the zone files list; Almaty's last change and Mexico
// City's last autumn change.
const std::vector<std::int64_t> kMoments = {1814421600, 1797532800, 1809034200, 1809036000, 1824755400,
                                            788867999,  788868000,  2382523200, 1709231400, 1667115000};

std::int64_t offsetSecondsOf(const std::string& numeric) {
  // "+0530" / "-0600"
  const int sign = numeric.front() == '-' ? -1 : 1;
  return sign * (std::stoi(numeric.substr(1, 2)) * 3600 + std::stoi(numeric.substr(3, 2)) * 60);
}

std::string offsetTextFrom(std::string numeric) {
  // "+05:00" → "UTC+05:00", "-06:00" → "UTC−06:00"
  if (numeric.front() == '-') numeric.replace(0, 1, "\u2212");
  return "UTC" + numeric;
}

TEST(TimeZoneRulesTest, DaysClocksAndOffsetsAreTheSystems) {
  for (const auto& zone : kZones) {
    const std::vector<std::string> shown = test::systemDateTexts(zone.tz, kMoments, "%Y%m%d %H %M %z %:z");
    ASSERT_EQ(shown.size(), kMoments.size()) << zone.tz;
    for (std::size_t i = 0; i < kMoments.size(); ++i) {
      const std::int64_t moment = kMoments[i];
      SCOPED_TRACE(std::string(zone.id) + " @" + std::to_string(moment));
      std::istringstream fields(shown[i]);
      std::int64_t dayKey = 0, hour = 0, minute = 0;
      std::string offset, offsetWithColon;
      fields >> dayKey >> hour >> minute >> offset >> offsetWithColon;
      const Instant instant = Instant::fromUnixSeconds(static_cast<double>(moment));
      EXPECT_EQ(LocalDate::fromDate(instant, zone.id).dayKey(), dayKey);
      EXPECT_EQ(minuteOfDay(instant, zone.id), hour * 60 + minute);
      EXPECT_EQ(utcOffsetSeconds(zone.id, instant), offsetSecondsOf(offset));
      EXPECT_EQ(utcOffsetText(zone.id, instant), offsetTextFrom(offsetWithColon));
    }
  }
}

// A day begins at the first moment whose local day it is: `date` gives the
// day at that moment and the day before one second earlier, also where a
// clock change skips midnight or the whole day.
TEST(TimeZoneRulesTest, DaysBeginWhereTheSystemsClocksTurnTheDay) {
  const LocalDate kDays[] = {LocalDate(2027, 7, 1),  LocalDate(2027, 4, 30), LocalDate(2027, 10, 29),
                             LocalDate(1994, 12, 31), LocalDate(1995, 1, 1),  LocalDate(2024, 3, 1),
                             LocalDate(2045, 3, 12)};
  for (const auto& zone : kZones) {
    std::vector<std::int64_t> moments;
    for (const LocalDate& day : kDays) {
      const auto start = static_cast<std::int64_t>(day.date(zone.id).unixSeconds());
      moments.push_back(start);
      moments.push_back(start - 1);
    }
    const std::vector<std::string> shown = test::systemDateTexts(zone.tz, moments, "%Y%m%d");
    ASSERT_EQ(shown.size(), moments.size()) << zone.tz;
    // 09:00 of each day that has one, as `date` reads it and as the program does.
    std::vector<std::string> nineOClock;
    std::vector<std::int64_t> nineByUs;
    for (std::size_t i = 0; i < std::size(kDays); ++i) {
      const LocalDate& day = kDays[i];
      SCOPED_TRACE(std::string(zone.id) + " " + day.text());
      const std::int64_t start = moments[2 * i];
      const std::string& at = shown[2 * i];
      const std::string& before = shown[2 * i + 1];
      if (at != std::to_string(day.dayKey())) {
        // Kiritimati had no 1994-12-31: that day begins where the next one does.
        EXPECT_EQ(at, std::to_string(LocalDate::fromDayNumber(day.dayNumber() + 1).dayKey()));
        EXPECT_EQ(start, static_cast<std::int64_t>(LocalDate::fromDayNumber(day.dayNumber() + 1).date(zone.id).unixSeconds()));
      }
      EXPECT_LT(std::stoll(before), std::stoll(at));
      if (at == std::to_string(day.dayKey())) {
        nineOClock.push_back(day.text() + " 09:00");
        nineByUs.push_back(static_cast<std::int64_t>(instantAtMinute(day, 9 * 60, zone.id)->unixSeconds()));
      }
    }
    EXPECT_EQ(test::systemLocalTimeMoments(zone.tz, nineOClock), nineByUs) << zone.tz;
  }
}

// TZ decides the local zone as it does for `date`: a name, a path into the
// zone folder, or a POSIX rule, which must not read as UTC.
TEST(TimeZoneRulesTest, TheLocalZoneFollowsTz) {
  const struct {
    const char* tz;
    const char* id;
  } kCases[] = {
      {"Asia/Almaty", "Asia/Almaty"},
      {":Africa/Cairo", "Africa/Cairo"},
      {"/usr/share/zoneinfo/America/Mexico_City", "America/Mexico_City"},
      {"Pacific/Kiritimati", "Pacific/Kiritimati"},
      {"JST-9", "JST-9"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", "CET-1CEST,M3.5.0,M10.5.0/3"},
      {"<+0530>-5:30", "<+0530>-5:30"},
      // Changes at −1 and 167 hours, as zone files may write them.
      {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", "<-02>2<-01>,M3.5.0/-1,M10.5.0/0"},
      {"AAA3BBB,M3.2.0/167,M11.1.0/-167", "AAA3BBB,M3.2.0/167,M11.1.0/-167"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.tz);
    const test::ScopedTzVariable tz(std::string(c.tz));
    EXPECT_EQ(systemTimeZoneId(), c.id);
    const std::vector<std::string> shown = test::systemDateTexts(c.tz, kMoments, "%Y%m%d %H %M");
    ASSERT_EQ(shown.size(), kMoments.size());
    for (std::size_t i = 0; i < kMoments.size(); ++i) {
      const std::int64_t moment = kMoments[i];
      SCOPED_TRACE(moment);
      std::istringstream fields(shown[i]);
      std::int64_t dayKey = 0, hour = 0, minute = 0;
      fields >> dayKey >> hour >> minute;
      const Instant instant = Instant::fromUnixSeconds(static_cast<double>(moment));
      EXPECT_EQ(LocalDate::fromDate(instant, "").dayKey(), dayKey);
      EXPECT_EQ(LocalDate::fromDate(instant, systemTimeZoneId()).dayKey(), dayKey);
      EXPECT_EQ(minuteOfDay(instant, ""), hour * 60 + minute);
    }
  }
}

// After the years its file lists, a zone follows the rule at the file's end;
// every zone the picker offers keeps its clock changes, at the system's
// moments, to 2050. Each zone is sampled every few days at a drifting hour
// (a missed summer shows) and on both sides of each change the program
// finds (a change at a wrong moment shows), and read as the C library reads
// it under the same TZ.
TEST(TimeZoneRulesTest, EveryZoneFollowsItsFilesRuleAfterTheListedYears) {
  constexpr std::int64_t kFrom = 2145916800;  // 2038-01-01 00:00 UTC
  constexpr std::int64_t kUntil = 2556144000;  // 2051-01-01 00:00 UTC
  constexpr std::int64_t kStep = 9 * 86400 + 7 * 3600;
  const std::vector<std::string>& zones = knownTimeZoneIds();
  ASSERT_FALSE(zones.empty());
  for (const std::string& zone : zones) {
    std::vector<std::int64_t> moments;
    for (std::int64_t moment = kFrom; moment < kUntil; moment += kStep) moments.push_back(moment);
    for (std::int64_t moment = kFrom;;) {
      const auto span = zoneSpanAt(zone, Instant::fromUnixSeconds(static_cast<double>(moment)));
      ASSERT_TRUE(span) << zone;
      if (span->end >= kUntil) break;
      moments.push_back(span->end - 1);
      moments.push_back(span->end);
      moment = span->end;
    }
    const test::ScopedTzVariable tz(zone);
    tzset();
    for (const std::int64_t moment : moments) {
      const Instant instant = Instant::fromUnixSeconds(static_cast<double>(moment));
      const std::string ours = std::to_string(LocalDate::fromDate(instant, zone).dayKey()) + " " +
                               std::to_string(minuteOfDay(instant, zone)) + " " +
                               std::to_string(utcOffsetSeconds(zone, instant));
      const auto seconds = static_cast<std::time_t>(moment);
      std::tm local{};
      ASSERT_NE(localtime_r(&seconds, &local), nullptr) << zone;
      const std::int64_t dayKey = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
      const std::string system = std::to_string(dayKey) + " " + std::to_string(local.tm_hour * 60 + local.tm_min) +
                                 " " + std::to_string(local.tm_gmtoff);
      if (ours != system) {
        ADD_FAILURE() << zone << " @" << moment << ": " << ours << ", the system " << system;
        break;  // one line per zone
      }
    }
  }
  tzset();
}

// The picker lists every inhabited region's zone the system's database has,
// including those newer than ICU's copy.
TEST(TimeZoneRulesTest, ThePickerListsTheSystemsZones) {
  std::ifstream table("/usr/share/zoneinfo/zone.tab");
  if (!table) GTEST_SKIP() << "no zone.tab";
  const std::vector<std::string>& known = knownTimeZoneIds();
  EXPECT_TRUE(std::is_sorted(known.begin(), known.end()));
  std::string line;
  while (std::getline(table, line)) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream fields(line);
    std::string country, place, name;
    fields >> country >> place >> name;
    SCOPED_TRACE(name);
    EXPECT_TRUE(std::binary_search(known.begin(), known.end(), name));
    EXPECT_EQ(namedTimeZoneId(name), name);
  }
  EXPECT_EQ(namedTimeZoneId("Mars/Olympus"), std::nullopt);
  EXPECT_EQ(namedTimeZoneId("Etc/Unknown"), std::nullopt);
}

}  // namespace
}  // namespace quelto

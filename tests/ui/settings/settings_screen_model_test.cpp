/*
 * Checks the settings screen's model for the first weekday, the reminder footnote, the evening
 * summary switch and the time zone row, and then the time zone helpers for offsets and search. The
 * model tests share one settings store and a notification centre whose answer the test can change.
 * They write settings directly and expect the model to react or to give new text on the next call.
 * The helper tests need no fixture, and the last one compares offsets with the system's date
 * command.
 */
#include "ui/settings/settings_screen_model.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "domain/local_date.h"
#include "domain/time_zones.h"
#include "operations/data_services.h"
#include "reminders/reminder_preferences.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"

namespace quelto::test {
namespace {

// The status is a public field, so a test can grant or refuse permission while a model that was
// given this centre is in use.
class FakeNotificationCenter final : public LocalNotificationCenter {
 public:
  NotificationAuthorization authorizationStatus() const override { return status; }
  NotificationAuthorization status = NotificationAuthorization::authorized;
};

class SettingsScreenModelTest : public ::testing::Test, public ServicesFixture {
 protected:
  SettingsScreenModelTest() : ServicesFixture(Instant(790'000'000)) {}
  FakeNotificationCenter centre;
};

TEST_F(SettingsScreenModelTest, TheFirstWeekdayDefaultsToTheLocalesWithCapitalisedTitles) {
  // Weekdays run from 1 for Monday to 7 for Sunday, so the 6 expected for ar_EG is Saturday. A
  // null title skips the check of the wording.
  const struct {
    const char* locale;
    const char* language;
    std::int64_t weekday;
    const char* monday;
  } kCases[] = {{"ru_RU", "ru", 1, "Понедельник"}, {"en_US", "en", 7, "Monday"}, {"ar_EG", "ar", 6, nullptr}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.locale);
    ScopedLanguageEnvironment language{c.locale, {c.language}};
    SettingsScreenModel model(services, centre);
    EXPECT_EQ(model.firstWeekday(), c.weekday);
    const auto choices = SettingsScreenModel::weekdayChoices();
    ASSERT_EQ(choices.size(), 7u);
    EXPECT_EQ(choices.front().first, 1);
    EXPECT_EQ(choices.back().first, 7);
    if (c.monday) {
      EXPECT_EQ(choices.front().second, c.monday);
    }
    model.setFirstWeekday(3);
    EXPECT_EQ(model.firstWeekday(), 3);
    // The settings outlive the loop pass; without this the next locale would find the stored 3 in
    // place of its own default.
    settings.remove("firstWeekday");
  }
}

TEST_F(SettingsScreenModelTest, TheFootnoteGrowsWithTheSwitchesInOrder) {
  ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  SettingsScreenModel model(services, centre);
  // Taken before either switch is set, so this is the text with both off, and each longer footnote
  // must begin with it.
  const std::string base = model.remindersFootnote();
  const struct {
    bool evening;
    bool quiet;
    int sentences;
  } kCases[] = {{false, false, 3}, {true, false, 4}, {false, true, 4}, {true, true, 5}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.sentences);
    settings.set(kEveningEnabled, c.evening);
    settings.set(kQuietEnabled, c.quiet);
    const std::string text = model.remindersFootnote();
    EXPECT_EQ(text.substr(0, base.size()), base);
    EXPECT_EQ(text.find("Вечерний итог") != std::string::npos, c.evening);
    EXPECT_EQ(text.find("В тихие часы") != std::string::npos, c.quiet);
    if (c.evening && c.quiet) {
      EXPECT_LT(text.find("Вечерний итог"), text.find("В тихие часы"));
    }
  }
}

TEST_F(SettingsScreenModelTest, ARefusedPermissionTurnsTheEveningSummaryOff) {
  ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  SettingsScreenModel model(services, centre);
  model.start();
  EXPECT_EQ(model.notificationStatusText(), "Разрешены");
  centre.status = NotificationAuthorization::denied;
  // With permission denied the model answers the change by writing false back, and this has
  // already happened when the next line reads the setting.
  settings.set(kEveningEnabled, true);
  EXPECT_FALSE(settings.get(kEveningEnabled));
  EXPECT_EQ(model.notificationStatusText(), "Запрещены");
  EXPECT_TRUE(services.isReminderRefreshPending());

  // The same switch now stays on, which shows that the earlier refusal came from the permission
  // and is not remembered.
  centre.status = NotificationAuthorization::authorized;
  settings.set(kEveningEnabled, true);
  EXPECT_TRUE(settings.get(kEveningEnabled));
}

TEST_F(SettingsScreenModelTest, TheTimeZoneRowNamesTheStoredZoneOrTheSystems) {
  ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  SettingsScreenModel model(services, centre);
  // Uses the zone of the machine running the test, so the expectation holds wherever it runs.
  EXPECT_EQ(model.timeZoneText(), "Как в системе (" + systemTimeZoneId() + ")");
  settings.set(kSettingsTimeZoneID, "Asia/Kathmandu");
  EXPECT_EQ(model.timeZoneText(), "Asia/Kathmandu");
}

TEST(TimeZonesTest, OffsetsAndSearch) {
  // A fixed winter moment, because the offset of a zone with summer time depends on the date.
  const Instant winter = Instant::fromUnixSeconds(1736942400);  // 2025-01-15 12:00 UTC
  // Negative offsets use the minus sign U+2212, not the keyboard hyphen. A zone that does not
  // exist gives an empty text.
  const struct {
    const char* zone;
    const char* text;
  } kCases[] = {{"Asia/Kathmandu", "UTC+05:45"},
                {"America/St_Johns", "UTC\u221203:30"},
                {"GMT", "UTC+00:00"},
                {"Nowhere/Atlantis", ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.zone);
    EXPECT_EQ(utcOffsetText(c.zone, winter), c.text);
  }
  ScopedLanguageEnvironment language{"en_US", {"en"}};
  // Small letters and a space find America/New_York, while the query below, typed with the
  // underscore, finds nothing. An empty query filters nothing out.
  const auto found = matchingZoneIDs(knownTimeZoneIds(), "new york");
  EXPECT_NE(std::find(found.begin(), found.end(), "America/New_York"), found.end());
  const auto byUnderscore = matchingZoneIDs({"America/New_York"}, "New_York");
  EXPECT_TRUE(byUnderscore.empty());
  EXPECT_EQ(matchingZoneIDs({"Europe/Moscow"}, "").size(), 1u);
}

// A zone is found by a name it really has in the interface language, never
// by the "GMT-05:00" that ICU makes up from the offset where it has none.
TEST(TimeZonesTest, SearchSkipsNamesMadeUpFromTheOffset) {
  const struct {
    const char* name;
    const char* locale;
    const char* language;
    const char* query;
    const char* zone;
    bool found;
  } kCases[] = {
      {"Russian, a zone without a standard name", "ru_RU", "ru", "GMT", "America/Montreal", false},
      {"Russian, the made-up offset", "ru_RU", "ru", "GMT-05", "America/Montreal", false},
      {"Russian, a zone named at zero offset", "ru_RU", "ru", "GMT", "Africa/Casablanca", false},
      {"Russian, a real standard name", "ru_RU", "ru", "гринвич", "Africa/Abidjan", true},
      {"Russian, a real generic name", "ru_RU", "ru", "Томск", "Asia/Tomsk", true},
      {"English, a zone without a standard name", "en_US", "en", "GMT", "Europe/Istanbul", false},
      {"English, a real standard name", "en_US", "en", "Greenwich", "Africa/Abidjan", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ScopedLanguageEnvironment language{c.locale, {c.language}};
    // One candidate zone is passed in, so the result has one entry or none and no other zone can
    // hide a wrong match.
    EXPECT_EQ(matchingZoneIDs({c.zone}, c.query).size(), c.found ? 1u : 0u);
  }
}

// The system's own zone data, which no one here wrote, agrees on the
// offsets in winter and in summer.
TEST(TimeZonesTest, OffsetsMatchTheSystemsDate) {
  // Tries the format with colon first and skips the test where date does not know it; the
  // redirection keeps the trial out of the test output.
  if (std::system("TZ=UTC date +%:z >/dev/null 2>&1") != 0) GTEST_SKIP() << "no date command";
  const struct {
    const char* when;
    double unixSeconds;
  } kDays[] = {{"2025-01-15", 1736942400}, {"2025-07-15", 1752580800}};
  // Includes offsets that are not whole hours, and Adelaide, where summer time falls in January:
  // +10:30 then and +09:30 in July.
  for (const char* zone : {"Europe/Berlin", "America/New_York", "Asia/Kathmandu", "America/St_Johns",
                           "Australia/Adelaide", "Asia/Tokyo"}) {
    for (const auto& day : kDays) {
      SCOPED_TRACE(std::string(zone) + " " + day.when);
      // Gives, for example, TZ=Asia/Kathmandu date -d @1736942400 +%:z. The cast matters, as
      // to_string on a double would add decimals.
      const std::string command = std::string("TZ=") + zone + " date -d @" +
                                  std::to_string(static_cast<long long>(day.unixSeconds)) + " +%:z";
      // With pclose as the deleter the pipe is closed even when an assertion leaves the test
      // early.
      std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
      ASSERT_TRUE(pipe);
      char buffer[32] = {};
      ASSERT_TRUE(std::fgets(buffer, sizeof buffer, pipe.get()));
      // An offset is six characters, so this drops the newline that date prints after it.
      std::string expected(buffer, 6);  // "+05:45"
      // date writes a plain hyphen, while the text under test has U+2212: -03:30 must become
      // −03:30 before the comparison.
      if (expected[0] == '-') expected.replace(0, 1, "\u2212");
      EXPECT_EQ(utcOffsetText(zone, Instant::fromUnixSeconds(day.unixSeconds)), "UTC" + expected);
    }
  }
}

}  // namespace
}  // namespace quelto::test

/*
 * Checks the wording of habit schedules: rule summaries, titles and intervals. Each test first
 * sets up a language environment, some with temporary lookup tables, then picks the language with
 * setAppLanguage and compares the text. Russian strings are the lookup keys, so they also serve
 * when a table has no entry.
 */
#include "domain/schedule_texts.h"

#include <gtest/gtest.h>

#include "domain/interface_language.h"
#include "support/language_test_environment.h"

namespace quelto {
namespace {

// Sets only the fields that the summaries below vary; the rest keep the defaults of ScheduleRule.
ScheduleRule rule(Cadence cadence, std::vector<std::int64_t> weekdays = {},
                  std::optional<std::int64_t> weeklyTarget = std::nullopt) {
  ScheduleRule r;
  r.cadence = cadence;
  r.weekdays = std::move(weekdays);
  r.weeklyTarget = weeklyTarget;
  return r;
}

TEST(ScheduleTextsTest, RuleSummariesInRussian) {
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru"});
  setAppLanguage("ru");
  // Weekly targets are capped at seven, so 12 and INT64_MAX both read as 7. A target of 1 and a
  // missing one share a text without a number. 3 and 5 take different Russian plural forms.
  const struct {
    const char* name;
    ScheduleRule rule;
    const char* expected;
  } kCases[] = {
      {"daily", rule(Cadence::daily), "Каждый день"},
      {"weekdays keep their order, 7 is Sunday", rule(Cadence::weekdays, {7, 1}), "Вс, Пн"},
      {"no weekdays", rule(Cadence::weekdays, {}), ""},
      {"weekly without target", rule(Cadence::weekly), "Раз в неделю"},
      {"weekly target 1", rule(Cadence::weekly, {}, 1), "Раз в неделю"},
      {"weekly target 3", rule(Cadence::weekly, {}, 3), "3 раза в неделю"},
      {"weekly target 5", rule(Cadence::weekly, {}, 5), "5 раз в неделю"},
      {"weekly target above a week", rule(Cadence::weekly, {}, 12), "7 раз в неделю"},
      {"weekly extreme target", rule(Cadence::weekly, {}, INT64_MAX), "7 раз в неделю"},
      {"monthly", rule(Cadence::monthly), "Раз в месяц"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(summary(c.rule), c.expected);
  }
}

TEST(ScheduleTextsTest, TitlesAreLookedUp) {
  // The table has no entry for the inactive or monthly titles, which makes the last two checks
  // fall back. Plural entries are chosen by the count: 4 takes `other`.
  const test::ScopedLprojFolder tables(std::map<std::string, std::string>{{"en.lproj/t.json",
                                         R"({"Каждый день": "Every day", "Будущий день": "Future day",
                                             "%lld раз в неделю": {"one": "%lld time a week", "other": "%lld times a week"}})"}});
  const test::ScopedLanguageEnvironment environment("en_US", {"en"});
  setAppLanguage("en");
  EXPECT_EQ(title(Cadence::daily), "Every day");
  EXPECT_EQ(title(DayCellState::future), "Future day");
  EXPECT_EQ(summary(rule(Cadence::weekly, {}, 4)), "4 times a week");
  // Texts missing from the table show their Russian source.
  EXPECT_EQ(title(DayCellState::inactive), "Привычки ещё или уже нет");
  EXPECT_EQ(title(Cadence::monthly), "Раз в месяц, в любой день");
}

// Chosen weekdays are listed with the language's own separator.
TEST(ScheduleTextsTest, WeekdaysAreJoinedTheLanguagesWay) {
  // The separator is itself a key, so Russian, which has no entry here, keeps the plain comma and
  // space. The weekday names do not come from these tables.
  const test::ScopedLprojFolder tables(std::map<std::string, std::string>{
      {"ja.lproj/t.json", R"({", ": "、"})"}, {"ar.lproj/t.json", R"({", ": "، "})"}});
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru"});
  const struct {
    const char* language;
    const char* expected;
  } kCases[] = {{"ja", "月、火"}, {"ar", "ن، ث"}, {"ru", "Пн, Вт"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    setAppLanguage(c.language);
    EXPECT_EQ(summary(rule(Cadence::weekdays, {1, 2})), c.expected);
  }
}

TEST(ScheduleTextsTest, AnIntervalOfOneDayReadsAsEveryDay) {
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru"});
  // One day has its own wording without a number. 21 takes the Russian singular `день`, because
  // the form follows the last digits of the number.
  const struct {
    const char* language;
    std::int64_t days;
    const char* expected;
  } kCases[] = {
      {"fr", 1, "Tous les jours"}, {"fr", 2, "Tous les 2 jours"}, {"en", 1, "Every day"},
      {"en", 3, "Every 3 days"},   {"ru", 1, "Каждый день"},      {"ru", 21, "Каждый 21 день"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.days));
    setAppLanguage(c.language);
    EXPECT_EQ(everyDaysText(c.days), c.expected);
  }
}

}  // namespace
}  // namespace quelto

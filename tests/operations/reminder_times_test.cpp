/*
 * Checks two functions on reminder times given as minutes of the day: one tidies a list, the other
 * proposes the next time to add, or nothing when the list is full.
 */
#include "operations/reminder_times.h"

#include <gtest/gtest.h>

namespace quelto {
namespace {

using Times = std::vector<std::int64_t>;

// Clamping comes before removing duplicates and sorting, and the cut to six comes last: 1500
// becomes 1439 and takes a place only if fewer than six earlier times remain.
TEST(ReminderTimesTest, NormalizeClampsDeduplicatesSortsAndKeepsSix) {
  const struct {
    const char* name;
    Times times;
    Times expected;
  } kCases[] = {
      {"empty stays empty", {}, {}},
      {"clamped and deduplicated", {1500, -5, 600, 600}, {0, 600, 1439}},
      {"the six earliest", {1500, -5, 600, 600, 30, 90, 120, 150, 180}, {0, 30, 90, 120, 150, 180}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(normalizeReminderTimes(c.times), c.expected);
  }
}

// From 1300, adding 180 gives 1480, past the last minute 1439, while adding 120 gives the expected
// 1420. After 1380 even 60 is too much, so the search restarts at 480 and takes the first free
// hour.
TEST(ReminderTimesTest, SuggestionFollowsTheLatestTimeThenFullHoursThenMinutes) {
  const struct {
    const char* name;
    Times times;
    std::optional<std::int64_t> expected;
  } kCases[] = {
      {"none", {}, 540},
      {"after 09:00", {540}, 720},
      {"after 09:00 and 12:00", {540, 720}, 900},
      {"after 22:00", {1320}, 1380},
      {"three hours would pass midnight", {1300}, 1420},
      {"after 23:00", {1380}, 480},
      {"after 08:00 and 23:00", {480, 1380}, 540},
      {"duplicates count once", {540, 540}, 720},
      {"six distinct", {60, 120, 180, 240, 300, 360}, std::nullopt},
      {"every hour taken", {1439, 480, 540, 600, 660, 720}, std::nullopt},
      {"late times and taken hours", {1439, 480, 540, 600, 660}, 720},
      {"a time before the day never gives a negative one", {-500}, 480},
      {"the largest integer does not overflow", {INT64_MAX}, 480},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(suggestReminderTime(c.times), c.expected);
  }
}

}  // namespace
}  // namespace quelto

/*
 * Feeds days to the prompter and reads its state back through the settings, where it is kept as
 * bytes. This covers the limit on remembered days, the demo flag and stored bytes that cannot be
 * parsed.
 */
#include "ui/settings/review_prompter.h"

#include <gtest/gtest.h>

#include "platform/in_memory_settings.h"

namespace quelto::test {
namespace {

SettingBytes bytes(std::string_view text) { return SettingBytes(text.begin(), text.end()); }

TEST(ReviewPrompterTest, NotesDaysOnceKeepingTheLatestThirty) {
  InMemorySettings settings;
  ReviewPrompter prompter(settings);
  prompter.noteActiveDay(LocalDate(2025, 3, 1), false);
  // A day is stored as the number year * 10000 + month * 100 + day, so 1 March 2025 is 20250301.
  EXPECT_EQ(prompter.load(), (ReviewPrompter::Stored{20250301, {20250301}, {}, ""}));
  prompter.noteActiveDay(LocalDate(2025, 3, 1), false);
  EXPECT_EQ(prompter.load().activeDayKeys, std::vector<std::int64_t>{20250301}) << "a repeated day";

  // Adds 30 days to the one already noted, 31 in all, so 1 March drops out of the list while the
  // first launch key keeps it.
  for (int d = 2; d <= 31; ++d) prompter.noteActiveDay(LocalDate(2025, 3, d), false);
  const auto state = prompter.load();
  ASSERT_EQ(state.activeDayKeys.size(), 30u);
  EXPECT_EQ(state.activeDayKeys.front(), 20250302) << "the 31st day drops the oldest";
  EXPECT_EQ(state.firstLaunchKey, 20250301);
  prompter.noteActiveDay(LocalDate(2025, 2, 1), false);
  EXPECT_EQ(prompter.load().activeDayKeys.back(), 20250201) << "in order of noting, not sorted";
}

// A damaged state is left byte for byte by a demo day, and the next ordinary day replaces it with
// a fresh one.
TEST(ReviewPrompterTest, DemoModeReadsNothingAndDamagedStatesReadAsEmpty) {
  const struct {
    const char* name;
    const char* stored;
  } kCases[] = {{"not JSON", "{"}, {"no askKeys", R"({"activeDayKeys": [1], "lastAskVersion": ""})"},
                {"a text day", R"({"activeDayKeys": ["x"], "askKeys": [], "lastAskVersion": ""})"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    InMemorySettings settings;
    settings.set(kReviewState, bytes(c.stored));
    ReviewPrompter prompter(settings);
    EXPECT_EQ(prompter.load(), ReviewPrompter::Stored{});
    prompter.noteActiveDay(LocalDate(2025, 3, 1), true);
    EXPECT_EQ(settings.get(kReviewState), bytes(c.stored)) << "demo mode changes nothing";
    prompter.noteActiveDay(LocalDate(2025, 3, 1), false);
    EXPECT_EQ(prompter.load().firstLaunchKey, 20250301);
  }
}

}  // namespace
}  // namespace quelto::test

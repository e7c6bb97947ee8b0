/*
 * Checks how a habit's title becomes the suggested name of a shared picture, and what the preview
 * shows when the name is hidden.
 */
#include "ui/habits/habit_share_file.h"

#include <gtest/gtest.h>

#include "support/language_test_environment.h"

namespace quelto {
namespace {

// Each refused character becomes an underscore and leading dots go: "../../etc/passwd" turns into
// ".._.._etc_passwd", then "_.._etc_passwd".
TEST(HabitShareFileTest, SuggestedNameIsTheTitleMadeSafeForAFileName) {
  const struct {
    const char* name;
    std::string title;
    std::string file;
  } kCases[] = {
      {"a plain title", "Бег по утрам", "Бег по утрам.png"},
      {"path separators", "../../etc/passwd", "_.._etc_passwd.png"},
      {"refused characters", "a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i.png"},
      {"control characters", std::string("a\nb\tc") + '\0' + "d", "a_b_c_d.png"},
      {"a hidden name", ".bashrc", "bashrc.png"},
      {"nothing left", " . ", "Tovi.png"},
      {"empty", "", "Tovi.png"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shareFileName(c.title), c.file);
  }
}

TEST(HabitShareFileTest, ALongTitleIsCutOnACharacterBoundary) {
  std::string title;
  for (int i = 0; i < 100; ++i) title += "ж";  // two bytes each
  title += "x";
  // The leading one-byte letter shifts the two-byte ones: 120 bytes would end in the middle of a
  // letter, as 1 + 59 * 2 is 119.
  const std::string file = shareFileName("x" + title);
  ASSERT_LE(file.size(), 124U);
  const std::string name = file.substr(0, file.size() - 4);
  EXPECT_EQ(file.substr(file.size() - 4), ".png");
  // Whole characters only: no dangling lead byte at the cut.
  EXPECT_NE(static_cast<unsigned char>(name.back()) & 0xC0, 0xC0);
  // Without that first letter, whole two-byte letters leave an even count.
  EXPECT_EQ((name.size() - 1) % 2, 0U);
}

TEST(HabitShareFileTest, PreviewTitleHidesTheNameBehindTheProductName) {
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru-RU"});
  EXPECT_EQ(sharePreviewTitle("Бег", false), "Бег");
  EXPECT_EQ(sharePreviewTitle("Бег", true), "Tovi");
}

}  // namespace
}  // namespace quelto

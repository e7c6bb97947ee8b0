#include "ui/components/readable_ink.h"

#include <gtest/gtest.h>

#include "ui/components/appearance_store.h"
#include "ui/components/colors.h"

namespace quelto {
namespace {

// Restores the scheme and accent tone the other tests expect.
class SchemeAndTone {
 public:
  SchemeAndTone() : scheme_(currentColorScheme()), tone_(AppearanceStore::shared().accentTone()) {}
  ~SchemeAndTone() {
    setCurrentColorScheme(scheme_);
    AppearanceStore::shared().setAccentTone(tone_);
  }

 private:
  ColorScheme scheme_;
  AccentTone tone_;
};

// The quick-action and "+1" pills keep small text readable (4.5:1) on their
// own fill, in both schemes and every accent tone; the plain accent does not
// in the dark.
TEST(ReadableInkTest, AccentPillsKeepTheirSmallTextReadable) {
  const SchemeAndTone restore;
  for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
    setCurrentColorScheme(scheme);
    for (const AccentTone tone :
         {AccentTone::tovi, AccentTone::gold, AccentTone::rose, AccentTone::lavender, AccentTone::sky}) {
      AppearanceStore::shared().setAccentTone(tone);
      for (const double opacity : {0.16, 0.2, 0.28, 0.3}) {
        SCOPED_TRACE(testing::Message() << (scheme == ColorScheme::dark ? "dark " : "light ") << static_cast<int>(tone)
                                        << " " << opacity);
        const QColor fill = composited(withOpacity(Color::accent(), opacity), Color::cardFill());
        EXPECT_GE(contrastBetween(accentPillInk(opacity), fill), 4.5);
      }
    }
  }
  setCurrentColorScheme(ColorScheme::dark);
  AppearanceStore::shared().setAccentTone(AccentTone::tovi);
  const QColor fill = composited(withOpacity(Color::accent(), 0.2), Color::cardFill());
  EXPECT_LT(contrastBetween(Color::accent(), fill), 4.5);
}

TEST(ReadableInkTest, KeepsAReadableInkAndMovesOnlyTheOthers) {
  const struct {
    const char* name;
    QColor ink;
    QColor fill;
    bool unchanged;
  } kCases[] = {
      {"black on white", QColor(Qt::black), QColor(Qt::white), true},
      {"grey on dark grey", QColor(0x60, 0x60, 0x60), QColor(0x30, 0x30, 0x30), false},
      {"yellow on white", QColor(0xFF, 0xE0, 0x40), QColor(Qt::white), false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const QColor ink = readableInk(c.ink, c.fill);
    EXPECT_GE(contrastBetween(ink, c.fill), 4.5);
    EXPECT_EQ(ink.rgb() == c.ink.rgb(), c.unchanged);
  }
  EXPECT_NEAR(contrastBetween(QColor(Qt::black), QColor(Qt::white)), 21.0, 1e-9);
}

// A faded mark is as pale as it can be while it still stands out at 3:1 as
// drawn; a mark that falls short even in full stays full.
TEST(ReadableInkTest, TheFaintestMarkStillStandsOut) {
  const struct {
    const char* name;
    QColor ink;
    QColor fill;
    bool faded;
  } kCases[] = {
      {"green on white", QColor(0x0E, 0x7A, 0x62), QColor(Qt::white), true},
      {"green on navy", QColor(0x38, 0xB8, 0x9A), QColor(0x1D, 0x2E, 0x48), true},
      {"green on black", QColor(0x38, 0xB8, 0x9A), QColor(0x1C, 0x1C, 0x1E), true},
      {"pale grey on white", QColor(0xC0, 0xC0, 0xC0), QColor(Qt::white), false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const QColor mark = faintestMark(c.ink, c.fill);
    EXPECT_EQ(mark.rgb() != c.ink.rgb(), c.faded);
    if (!c.faded) continue;
    EXPECT_GE(contrastBetween(mark, c.fill), 3.0);
    EXPECT_LT(contrastBetween(mark, c.fill), 3.3) << "no stronger than it has to be";
  }
}

}  // namespace
}  // namespace quelto

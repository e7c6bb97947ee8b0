#include "ui/components/segmented_picker.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "pixels.h"
#include "qt_app.h"
#include "ui/components/appearance_store.h"
#include "ui/components/colors.h"
#include "ui/components/readable_ink.h"

namespace quelto::test {
namespace {

// Restores the look the other tests expect.
class LookRestorer {
 public:
  ~LookRestorer() {
    setCurrentColorScheme(ColorScheme::dark);
    AppearanceStore::shared().setAccentTone(AccentTone::tovi);
    AppearanceStore::shared().setDarkBackground(DarkBackground::navy);
  }
};

// The fill behind a segment's title: what most of its pixels show.
QColor segmentFill(const QImage& picture, const SegmentedPicker& picker, int index) {
  return dominantColor(picture, picker.segment(index)->geometry());
}

// The chosen segment of a two-way switch stands out from the other by at
// least 3:1 (non-text contrast) in both themes, on both dark backgrounds and
// with every accent.
TEST(SegmentedPickerTest, TheChosenSegmentStandsOutInEveryLook) {
  ensureQApplication();
  const LookRestorer restore;
  SegmentedPicker picker({QStringLiteral("Неделя"), QStringLiteral("Месяц")});
  picker.resize(320, picker.sizeHint().height());
  picker.setSelected(1);
  for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
    for (const DarkBackground background : kDarkBackgrounds) {
      for (const AccentTone tone : kAccentTones) {
        SCOPED_TRACE(testing::Message() << (scheme == ColorScheme::dark ? "dark " : "light ")
                                        << rawValue(background) << " " << rawValue(tone));
        setCurrentColorScheme(scheme);
        AppearanceStore::shared().setDarkBackground(background);
        AppearanceStore::shared().setAccentTone(tone);
        const QImage picture = picker.grab().toImage();
        const QColor chosen = segmentFill(picture, picker, 1);
        const QColor other = segmentFill(picture, picker, 0);
        EXPECT_GE(contrastBetween(chosen, other), 3.0);
      }
    }
  }
}

// Choosing reports the segment once; showing a choice from the model does
// not report it, and moves the highlight.
TEST(SegmentedPickerTest, ClicksReportAndTheModelMovesTheHighlight) {
  ensureQApplication();
  SegmentedPicker picker({QStringLiteral("Календарь"), QStringLiteral("Таблица")});
  QSignalSpy picked(&picker, &SegmentedPicker::picked);
  picker.setSelected(0);
  EXPECT_EQ(picked.count(), 0);
  picker.segment(1)->click();
  ASSERT_EQ(picked.count(), 1);
  EXPECT_EQ(picked.takeFirst().at(0).toInt(), 1);
  EXPECT_EQ(picker.selected(), 1);
  EXPECT_FALSE(picker.segment(0)->isChecked());
  picker.setSelected(0);
  EXPECT_TRUE(picker.segment(0)->isChecked());
  EXPECT_FALSE(picker.segment(1)->isChecked());
  picker.setSelected(-1);
  EXPECT_FALSE(picker.segment(0)->isChecked());
  EXPECT_EQ(picked.count(), 0);
}

}  // namespace
}  // namespace quelto::test

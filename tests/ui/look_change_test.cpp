/*
 * Checks by counting and comparing rendered pixels that widgets follow a change of theme or
 * accent, and that the sleep answers stay legible in each look. The fixture connects in-memory
 * settings, the theme and the shared appearance store; a test changes a setting or the accent and
 * grabs the widget into an image. Expected colours are asked from the same colour functions the
 * interface uses, after the change, so no colour values are written down here. The members depend
 * on one another, so their order of declaration matters.
 */
#include <algorithm>
#include <functional>

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "mascot/mascot_test_support.h"
#include "mascot/tovi_center.h"
#include "platform/in_memory_settings.h"
#include "platform/manual_clock.h"
#include "platform/time_setting_keys.h"
#include "pixels.h"
#include "qt_app.h"
#include "ui/components/app_theme.h"
#include "ui/components/appearance_store.h"
#include "ui/components/button_ink.h"
#include "ui/components/colors.h"
#include "ui/components/palette.h"
#include "ui/components/readable_ink.h"
#include "ui/mascot/tovi_focus_line_view.h"
#include "ui/today/sleep_rating_row.h"

namespace quelto::test {
namespace {

// A window in the dark theme with the orange accent, over its own settings.
class LookChangeTest : public testing::Test {
 protected:
  // Fixes the time zone so that the clock's 07:00:30 UTC is also the local time on any machine.
  LookChangeTest() { settings_.set(kTimeZoneIdKey, "UTC"); }
  // The accent lives in a store shared by the whole process, so it is put back for the tests that
  // follow. The body runs before the members are destroyed, so settings_ is still there to write
  // to.
  ~LookChangeTest() override { darkAndOrange(); }

  void darkAndOrange() {
    settings_.set(kAppearanceKey, "dark");
    AppearanceStore::shared().setAccentTone(AccentTone::tovi);
  }

  // The theme needs the application made first.
  bool application_ = (ensureQApplication(), true);
  InMemorySettings settings_;
  // Members are built in the order they are declared, so this has to stay below both application_
  // and settings_.
  AppTheme theme_{settings_, AppearanceStore::shared()};
  // Just past the usual sleep window, when the sleep question shows.
  ManualClock clock_{utc(2025, 6, 10, 7, 0, 30)};
  // Takes settings_ and clock_, so it has to be declared after both.
  ToviCenter center_{settings_, clock_};
};

// What takes its colours once (a style sheet, a button's own palette) shows
// the new theme's or accent's colours right after the change, without
// waiting for its next refresh.
TEST_F(LookChangeTest, ColoursSetOnceFollowAThemeOrAccentChangeAtOnce) {
  enum class Change { toLight, toSkyAccent };
  const struct {
    const char* name;
    Change change;
    std::function<QWidget*(QVBoxLayout*)> make;
    InkProvider ink;
  } kCases[] = {
      {"sleep answer", Change::toLight,
       [&](QVBoxLayout* column) {
         // Adding the row to the host's layout gives it a parent, so the host deletes it at the
         // end of the case.
         auto* row = new SleepRatingRow(center_, {});
         column->addWidget(row);
         return row->findChild<QPushButton*>(QStringLiteral("sleep-rested"));
       },
       secondaryTextColor},
      {"sleep answer chosen", Change::toSkyAccent,
       [&](QVBoxLayout* column) {
         auto* row = new SleepRatingRow(center_, {});
         column->addWidget(row);
         auto* rested = row->findChild<QPushButton*>(QStringLiteral("sleep-rested"));
         // Choosing the answer makes it show the accent colour, which the change to the sky accent
         // can then alter.
         rested->click();
         return rested;
       },
       Color::accent},
      {"the focus line's «Снять»", Change::toLight,
       [&](QVBoxLayout* column) {
         auto* line = new ToviFocusLineView(center_, [] { return FocusStatus{FocusStatus::Kind::unavailable, {}}; });
         column->addWidget(line);
         return line->findChild<QPushButton*>(QStringLiteral("focus-line-clear"));
       },
       secondaryTextColor},
      {"destructive button", Change::toLight,
       [](QVBoxLayout* column) {
         auto* button = new QPushButton(QStringLiteral("Удалить"));
         markDestructive(button);
         column->addWidget(button);
         return button;
       },
       Color::negative},
      {"accent-filled button", Change::toSkyAccent,
       [](QVBoxLayout* column) {
         auto* button = new QPushButton(QStringLiteral("Добавить взнос"));
         setAccentFill(button, QStringLiteral("border-radius: 8px; padding: 6px 12px;"));
         column->addWidget(button);
         return button;
       },
       Color::accent},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The case before left the light theme or the sky accent behind, so each one starts by going
    // back.
    darkAndOrange();
    QWidget host;
    auto* column = new QVBoxLayout(&host);
    QWidget* part = c.make(column);
    // Lays the widgets out at their preferred size without showing a window, so the grab below has
    // a real area to draw.
    host.adjustSize();
    // The ink is a function, not a stored colour: called here it gives the old colour, and called
    // after the change the new one.
    const QColor before = c.ink();
    if (c.change == Change::toLight) {
      settings_.set(kAppearanceKey, "light");
    } else {
      AppearanceStore::shared().setAccentTone(AccentTone::sky);
    }
    const QColor after = c.ink();
    // If both colours were equal, the two pixel checks below would contradict each other and say
    // nothing about the change.
    ASSERT_NE(before.rgb(), after.rgb());
    // The test processes no events between the change and this grab, so a widget that put off its
    // update to a later refresh would still show the old colour.
    const QImage shown = part->grab().toImage();
    EXPECT_GT(pixelsNear(shown, after), 3);
    // Not one pixel may remain near the old colour, which also catches a widget that was only
    // partly restyled.
    EXPECT_EQ(pixelsNear(shown, before), 0);
  }
}

// The sleep answers are capsules on the card: in every look each shows its
// edge at 3:1 against the card, the chosen one too, and its words at 4.5:1
// on its own fill.
TEST_F(LookChangeTest, SleepAnswersShowTheirEdgesAndWordsInEveryLook) {
  const struct {
    const char* look;
    const char* appearance;
    const char* darkBackground;
  } kLooks[] = {{"light", "light", "navy"}, {"dark navy", "dark", "navy"}, {"dark black", "dark", "black"}};
  for (const auto& look : kLooks) {
    SCOPED_TRACE(look.look);
    settings_.set(kAppearanceKey, look.appearance);
    settings_.set(kDarkBackgroundKey, look.darkBackground);
    QWidget card;
    // Paints the card in its real fill, so the pixels beside a capsule are the colour its edge has
    // to stand out from.
    card.setAutoFillBackground(true);
    QPalette palette = card.palette();
    palette.setColor(QPalette::Window, Color::cardFill());
    card.setPalette(palette);
    auto* column = new QVBoxLayout(&card);
    // The margin leaves bare card to the left of the first capsule, where the colour around it is
    // sampled 3 pixels outside the button.
    column->setContentsMargins(12, 12, 12, 12);
    auto* row = new SleepRatingRow(center_, {});
    column->addWidget(row);
    auto* rested = row->findChild<QPushButton*>(QStringLiteral("sleep-rested"));
    auto* tired = row->findChild<QPushButton*>(QStringLiteral("sleep-tired"));
    // One answer is chosen and the other is not, so both states are measured in the same picture.
    rested->click();
    card.resize(360, card.sizeHint().height());
    card.ensurePolished();
    QApplication::processEvents();
    const QImage shot = card.grab().toImage();
    for (const QPushButton* button : {rested, tired}) {
      SCOPED_TRACE(button->objectName().toStdString());
      // Button coordinates are mapped to the card's, because the picture is of the whole card.
      const QRect box(button->mapTo(&card, QPoint(0, 0)), button->size());
      const QColor around = shot.pixelColor(box.left() - 3, box.center().y());
      double edge = 1;
      // Tries the two outermost pixel columns at mid-height and keeps the stronger contrast, so a
      // blended first column does not hide the edge. The start value 1 is the lowest contrast
      // ratio there is.
      for (int step = 0; step <= 1; ++step) {
        edge = std::max(edge, contrastBetween(shot.pixelColor(box.left() + step, box.center().y()), around));
      }
      EXPECT_GE(edge, 3.0) << "the capsule's edge against the card";
      // Cuts 6 pixels off each side and 4 off the top and bottom to keep the edge out of the
      // measurement: a 100 by 30 button leaves 88 by 22.
      const QRect inner = box.adjusted(6, 4, -6, -4);
      // The fill covers more of the inner area than the letters do, so the most frequent colour is
      // taken as the background of the words.
      const QColor fill = dominantColor(shot, inner);
      double words = 1;
      for (int y = inner.top(); y <= inner.bottom(); ++y) {
        // Keeps the strongest contrast of any pixel, which comes from the solid part of a letter;
        // the smoothed rims of letters are weaker and do not lower the result.
        for (int x = inner.left(); x <= inner.right(); ++x) words = std::max(words, contrastBetween(shot.pixelColor(x, y), fill));
      }
      EXPECT_GE(words, 4.5) << "the words on the capsule";
    }
  }
}

}  // namespace
}  // namespace quelto::test

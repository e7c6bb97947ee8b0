/*
 * Renders mascot frames into off-screen images and compares their pixels, then drives a ToviView
 * by a hand-set clock and checks its timing. The drawing half goes from a scene and a facing
 * through makeFrame and drawToviCanvas to a QImage. The widget half looks at no pixels: it sets a
 * start time relative to second 1000 and reads back the clock, the stillness and the ticking. Both
 * need a QApplication first, which the drawing tests ask for themselves and the view tests get
 * from their fixture.
 */
#include "ui/mascot/tovi_view.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "mascot/tovi_motion.h"
#include "platform/manual_clock.h"
#include "ui/mascot/tovi_body.h"
#include "ui/mascot/tovi_paint.h"
#include "ui/qt_app.h"

namespace quelto::test {
namespace {

using S = ToviScene;

// Filled at once because a new QImage holds uninitialised memory, and the tests tell painted
// pixels from blank ones by their alpha.
QImage canvas(int width = 200, int height = 220) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage frameImage(const ToviFrame& frame) {
  QImage image = canvas();
  QPainter painter(&image);
  drawToviCanvas(painter, frame, image.width(), image.height());
  return image;
}

// Both clock values come from t by different formulas: t = 0.6 gives 0.6 and 1.69. Two calls with
// the same t show the same moment, which the mirror comparison depends on.
ToviFrame frameOf(S scene, ToviFacing facing, double t, bool backdrop) {
  return makeFrame(scene, std::nullopt, facing, std::nullopt, {}, backdrop, {t, t * 2.2 + 0.37});
}

// The right three-quarter view is the left one mirrored, but the number on
// a medal still reads "10", not "01".
TEST(ToviDrawingTest, TextOnTheMascotsPropsIsNeverMirrored) {
  ensureQApplication();
  for (const char* text : {"10", "7", "365"}) {
    SCOPED_TRACE(text);
    QImage plain = canvas();
    QImage turned = canvas();
    {
      QPainter painter(&plain);
      painter.setRenderHint(QPainter::Antialiasing);
      drawHeavyText(painter, QString::fromLatin1(text), {100, 110}, 40, Qt::black);
    }
    {
      QPainter painter(&turned);
      painter.setRenderHint(QPainter::Antialiasing);
      // Together these two calls map x to 200 - x, so the anchor at x = 100 stays in place. Only
      // the glyphs could come out reversed, and the text has to undo that for the two images to
      // match.
      painter.translate(200, 0);
      painter.scale(-1, 1);
      drawHeavyText(painter, QString::fromLatin1(text), {100, 110}, 40, Qt::black);
    }
    int inked = 0;
    int different = 0;
    for (int y = 0; y < plain.height(); ++y) {
      for (int x = 0; x < plain.width(); ++x) {
        // The comparisons add up as 0 or 1. A threshold of 128, about half opaque, keeps faint
        // edge pixels from counting in either sum.
        inked += plain.pixelColor(x, y).alpha() > 128;
        different += std::abs(plain.pixelColor(x, y).alpha() - turned.pixelColor(x, y).alpha()) > 128;
      }
    }
    // The floor on ink rules out a pass with two blank images. The next bound allows under 2
    // percent: 1000 inked pixels tolerate 19 differing ones.
    EXPECT_GT(inked, 200);
    EXPECT_LT(different, inked / 50);
  }
}

TEST(ToviDrawingTest, RightThreeQuarterIsTheLeftOneMirrored) {
  ensureQApplication();
  for (const S scene : {S::idle, S::lightLantern, S::stampDiary, S::raiseFlag, S::hatTrick, S::fireside, S::sleep}) {
    SCOPED_TRACE(std::string(rawValue(scene)));
    const QImage left = frameImage(frameOf(scene, ToviFacing::threeQuarterLeft, 0.6, false));
    const QImage right = frameImage(frameOf(scene, ToviFacing::threeQuarterRight, 0.6, false));
    const QImage mirrored = left.mirrored(true, false);
    int painted = 0;
    int different = 0;
    for (int y = 0; y < right.height(); ++y) {
      for (int x = 0; x < right.width(); ++x) {
        const QColor a = right.pixelColor(x, y);
        const QColor b = mirrored.pixelColor(x, y);
        painted += a.alpha() > 0;
        // Adds up the differences of all four channels, at most 4 * 255 = 1020, so a pixel counts
        // as different only past 60 of that.
        const int distance = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                             std::abs(a.blue() - b.blue()) + std::abs(a.alpha() - b.alpha());
        different += distance > 60;
      }
    }
    EXPECT_GT(painted, 10'000);
    // Only antialiased edges may differ.
    EXPECT_LT(different, painted / 100);
    // And the turned figure is not symmetric itself.
    EXPECT_NE(right, left);
  }
}

TEST(ToviDrawingTest, BackdropFadesOnlyWhenTheOutfitMeltsIntoIt) {
  ensureQApplication();
  ToviLook poor;  // the green traveller on green
  ToviLook clear;
  clear.outfit = ToviOutfit::pajamas;
  clear.backdrop = ToviBackdrop::navy;
  ASSERT_GT(backdropFade(poor), 0.3);
  ASSERT_EQ(backdropFade(clear), 0);

  // Draws the backdrop alone on a fresh transparent canvas, so the alpha read back is the
  // backdrop's own opacity at that point.
  const auto alphaAt = [](const ToviLook& look, int x, int y) {
    QImage image = canvas();
    QPainter painter(&image);
    ToviFrame frame;
    frame.look = look;
    drawBackdrop(painter, frame);
    painter.end();
    return image.pixelColor(x, y).alphaF();
  };
  const struct {
    const char* name;
    int y;
    double kept;  // share of the clear backdrop's opacity that stays
  } kCases[] = {
      {"above the fade", 120, 1},
      {"fully faded from y = 186", 200, 1 - backdropFade(poor)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Measuring against the clear look at the same point cancels out whatever opacity the backdrop
    // has there. With a fade of 0.4, y = 200 would keep 0.6 of the clear alpha, while y = 120
    // keeps all of it.
    EXPECT_NEAR(alphaAt(poor, 100, c.y), alphaAt(clear, 100, c.y) * c.kept, 0.02);
  }
  // Nothing outside the backdrop's layer is erased.
  QImage image = canvas();
  // A white canvas shows erasing that a transparent one would hide: if the fade cut into the image
  // itself, the pixels checked below would lose their white.
  image.fill(Qt::white);
  QPainter painter(&image);
  ToviFrame frame;
  frame.look = poor;
  drawBackdrop(painter, frame);
  painter.end();
  EXPECT_EQ(image.pixelColor(100, 215), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(3, 200), QColor(Qt::white));
}

TEST(ToviDrawingTest, DesignSpaceIsCentredInTheCanvas) {
  ensureQApplication();
  QImage wide = canvas(300, 220);
  QPainter painter(&wide);
  drawToviCanvas(painter, frameOf(S::idle, ToviFacing::front, 1, true), 300, 220);
  painter.end();
  for (int y = 0; y < 220; y += 5) {
    // The 200-wide design on a 300-wide canvas leaves (300 - 200) / 2 = 50 blank pixels on each
    // side, columns 0 to 49 and 250 to 299. Column 49 is the last blank one on the left.
    EXPECT_EQ(wide.pixelColor(49, y).alpha(), 0) << y;
    EXPECT_EQ(wide.pixelColor(251, y).alpha(), 0) << y;
  }
  EXPECT_GT(wide.pixelColor(150, 110).alpha(), 0);
}

class ToviViewTest : public testing::Test {
 protected:
  // A QWidget cannot be built before the QApplication exists, so the fixture sees to it ahead of
  // each test body.
  ToviViewTest() { ensureQApplication(); }
  ManualClock clock_{Instant(1000)};
};

TEST_F(ToviViewTest, ClockAndStillness) {
  // A still view reads {1, 0}, the end of the scene with no time elapsed. A playing one reads its
  // progress first and the seconds since its start second.
  const struct {
    const char* name;
    S scene;
    bool animated;
    bool reduced;
    std::optional<double> startedAgo;
    bool plays;
    ToviClockReading reading;
  } kCases[] = {
      {"no start: still end pose", S::banner, true, false, std::nullopt, false, {1, 0}},
      {"reduced motion: still", S::sleep, true, true, 1.0, false, {1, 0}},
      {"not animated: still", S::banner, false, false, 1.0, false, {1, 0}},
      {"a future start holds at 0", S::banner, true, false, -5.0, true, {0, 0}},
      {"banner halfway", S::banner, true, false, 1.3, true, {0.5, 1.3}},
      {"sleep runs a quarter a second", S::sleep, true, false, 1.0, true, {0.25, 1}},
      {"nod ends on time", S::nod, true, false, 0.9, true, {1, 0.9}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ToviView view;
    view.setClock(&clock_);
    view.setScene(c.scene);
    view.setAnimated(c.animated);
    view.setReducedMotion(c.reduced);
    // Counts back from second 1000: 1.3 gives 998.7, and -5 gives 1005, a start that is still
    // ahead. With no value the start is never set, which is a case of its own.
    if (c.startedAgo) view.setStartedAt(Instant(1000 - *c.startedAgo));
    EXPECT_EQ(view.plays(), c.plays);
    EXPECT_NEAR(view.frameClock().t, c.reading.t, 1e-9);
    EXPECT_NEAR(view.frameClock().time, c.reading.time, 1e-9);
  }
}

TEST_F(ToviViewTest, TicksOnlyWhileShownAndPlaying) {
  ToviView view;
  view.setClock(&clock_);
  view.setScene(S::sleep);
  view.setStartedAt(Instant(999));
  EXPECT_FALSE(view.isTicking()) << "not shown yet";
  view.show();
  EXPECT_TRUE(view.isTicking());
  // One twelfth of a second is 83.3 ms, so an interval of 83 fails and 84 passes.
  EXPECT_GE(view.tickInterval() / 1000.0, 1.0 / 12) << "at most 12 frames a second asleep";
  view.setScene(S::fireside);
  EXPECT_EQ(view.tickInterval(), 16);
  view.setScene(S::sleep);
  // Reduced motion stops the ticking of a view already on screen, and clearing it resumes without
  // another show() or a new start time.
  view.setReducedMotion(true);
  EXPECT_FALSE(view.isTicking());
  view.setReducedMotion(false);
  EXPECT_TRUE(view.isTicking());
  view.hide();
  EXPECT_FALSE(view.isTicking());
  EXPECT_EQ(view.accessibleName(), QStringLiteral("Тови: Сон"));
  view.setScene(S::banner);
  EXPECT_EQ(view.accessibleName(), QStringLiteral("Тови: Цель достигнута"));
  // Still (hidden views keep their clock): the scene's own face at its
  // progress.
  EXPECT_EQ(view.currentFrame().emotion, defaultEmotion(S::banner, view.frameClock().t));
}

}  // namespace
}  // namespace quelto::test

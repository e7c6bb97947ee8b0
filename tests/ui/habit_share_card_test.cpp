#include "ui/habits/habit_share_card.h"

#include <QPainter>
#include <gtest/gtest.h>

#include "qt_app.h"
#include "ui/mascot/tovi_badge.h"

namespace quelto {
namespace {

// The header's badge is the mascot's own round portrait, on the leading side.
TEST(HabitShareCardTest, PaintsAt1080By1350WithTheMascotBadgeOnTheLeadingSide) {
  test::ensureQApplication();
  HabitShareData data;
  data.title = "Зарядка";
  data.icon = "figure.run";
  data.headline = "12 дней подряд";
  data.tiles.assign(20, std::vector<YearTile>(7, YearTile::of(YearTile::Kind::done)));
  const HabitShareCard card = HabitShareCard::make(data);
  // The badge alone, 40 points at scale 3 on the card's background.
  QImage badge(120, 120, QImage::Format_ARGB32_Premultiplied);
  badge.fill(card.background);
  {
    QPainter painter(&badge);
    painter.scale(3, 3);
    paintToviBadge(painter, HabitShareCard::kBadgeFace, 40, 40);
  }
  const int leading = 22 * 3;
  const int trailing = 1080 - 22 * 3 - 120;
  const struct {
    const char* name;
    bool rightToLeft;
    int badgeX;
  } kCases[] = {{"left to right", false, leading}, {"right to left", true, trailing}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const QImage image = card.render(QStringLiteral("https://example.org/"), c.rightToLeft);
    EXPECT_EQ(image.size(), QSize(1080, 1350));
    EXPECT_EQ(image.copy(c.badgeX, 22 * 3, 120, 120), badge);
  }
}

// A title too long for two lines, even at the smallest size, ends its second
// line with an ellipsis instead of being cut off.
TEST(HabitShareCardTest, ALongTitleEndsWithAnEllipsis) {
  test::ensureQApplication();
  QImage device(10, 10, QImage::Format_ARGB32_Premultiplied);
  device.setDotsPerMeterX(2835);
  device.setDotsPerMeterY(2835);
  QFont font;
  font.setPointSizeF(14);
  const QString longTitle = QStringLiteral(
      "Каждое утро до работы выходить на пробежку вдоль набережной и обратно через парк, не пропуская выходных");
  const struct {
    const char* name;
    QString text;
    qsizetype lines;
    bool ellipsis;
  } kCases[] = {
      {"a short title", QStringLiteral("Зарядка"), 1, false},
      {"a long title", longTitle, 2, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const QStringList lines = linesWithEllipsis(c.text, font, &device, 200, 2);
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_EQ(lines.last().endsWith(QChar(0x2026)), c.ellipsis);
    EXPECT_TRUE(c.text.startsWith(lines.first()));
    EXPECT_LE(QFontMetricsF(font, &device).horizontalAdvance(lines.last()), 200);
  }
}

}  // namespace
}  // namespace quelto

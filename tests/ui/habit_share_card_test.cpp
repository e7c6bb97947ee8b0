#include "ui/habits/habit_share_card.h"

#include <gtest/gtest.h>

#include "qt_app.h"

namespace quelto {
namespace {

TEST(HabitShareCardTest, PaintsAt1080By1350AndMirrorsForRightToLeft) {
  test::ensureQApplication();
  HabitShareData data;
  data.title = "Зарядка";
  data.icon = "figure.run";
  data.headline = "12 дней подряд";
  data.tiles.assign(20, std::vector<YearTile>(7, YearTile::of(YearTile::Kind::done)));
  const HabitShareCard card = HabitShareCard::make(data);
  const QColor badge(255, 176, 92);
  // The badge's centre, 42 points in from the leading edge, at scale 3.
  const int leading = (22 + 20) * 3;
  const int trailing = 1080 - leading;
  const int row = (22 + 20) * 3;
  const struct {
    const char* name;
    bool rightToLeft;
    int badgeX;
    int otherX;
  } kCases[] = {{"left to right", false, leading, trailing}, {"right to left", true, trailing, leading}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const QImage image = card.render(QStringLiteral("https://example.org/"), c.rightToLeft);
    EXPECT_EQ(image.size(), QSize(1080, 1350));
    EXPECT_EQ(image.pixelColor(c.badgeX, row), badge);
    EXPECT_NE(image.pixelColor(c.otherX, row), badge);
  }
}

}  // namespace
}  // namespace quelto

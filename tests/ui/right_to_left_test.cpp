// An interface language written right to left, shown with the Russian texts
// (no Arabic or Hebrew table is needed for the layout to turn).

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTextLayout>
#include <gtest/gtest.h>

#include "domain/interface_language.h"
#include "domain/local_date.h"
#include "domain/localization.h"
#include "pixels.h"
#include "qt_app.h"
#include "support/language_test_environment.h"
#include "ui/components/app_style.h"
#include "ui/components/symbol_icon.h"
#include "ui/today/week_strip.h"

namespace quelto {
namespace {

// Where the text's character at `index` is drawn in a right-to-left
// paragraph, as QLabel draws it in a right-to-left widget.
double drawnAt(const QString& text, qsizetype index) {
  QTextLayout layout(text, QApplication::font());
  QTextOption option;
  option.setTextDirection(Qt::RightToLeft);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(2000);
  layout.endLayout();
  // The middle of the character, whichever way its run goes.
  return (line.cursorToX(static_cast<int>(index)) + line.cursorToX(static_cast<int>(index) + 1)) / 2;
}

// Inserted values keep their reading order: the first inserted value is read
// first, so in a right-to-left line it stands to the right of the second.
TEST(RightToLeftTest, InsertedValuesKeepTheirOrder) {
  test::ensureQApplication();
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru"});
  // A table of our own, so the case does not follow the shipped wording.
  const test::ScopedLprojFolder tables(std::map<std::string, std::string>{{"ar.lproj/t.json", R"({"Неделя %@": "أسبوع %@"})"}});
  setAppLanguage("ar");
  const struct {
    const char* name;
    std::string text;
    const char* first;
    const char* second;
  } kCases[] = {
      {"two names", localizedFormat("%@: %@", {std::string("Run"), std::string("Walk")}), "Run", "Walk"},
      {"a date range in a title", localizedFormat("Неделя %@", {std::string("13–19 Dec 2026")}), "أسبوع", "13"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const QString text = QString::fromStdString(c.text);
    const qsizetype first = text.indexOf(QString::fromUtf8(c.first));
    const qsizetype second = text.indexOf(QString::fromUtf8(c.second), first + 1);
    ASSERT_GE(first, 0);
    ASSERT_GT(second, first);
    EXPECT_GT(drawnAt(text, first), drawnAt(text, second)) << c.text;
  }
}

// How many pixels of two pictures of one size differ clearly.
int differingPixels(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 96) ++differing;
    }
  }
  return differing;
}

// The symbol as a widget paints it, in the widget's direction, and as a
// button's icon, in the application's.
QImage paintedSymbol(std::string_view name, Qt::LayoutDirection direction) {
  QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setLayoutDirection(direction);
  paintSymbol(painter, QRectF(0, 0, 40, 40), name, Qt::black, 24);
  return image;
}

QImage iconPicture(std::string_view name, Qt::LayoutDirection direction) {
  const Qt::LayoutDirection before = QGuiApplication::layoutDirection();
  QGuiApplication::setLayoutDirection(direction);
  QImage image = symbolIcon(name, Qt::black).pixmap(40, 40).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QGuiApplication::setLayoutDirection(before);
  return image;
}

// Arrows that point along the text turn with it; those that point to a side
// of the screen, or turn a fixed way, stay.
TEST(RightToLeftTest, ArrowsAlongTheTextAreMirrored) {
  test::ensureQApplication();
  const struct {
    const char* name;
    bool mirrored;
  } kCases[] = {
      {"chevron.forward", true}, {"chevron.backward", true}, {"arrow.forward.circle", true},
      {"arrow.uturn.backward", true}, {"arrow.up.right", false}, {"arrow.clockwise", false},
  };
  for (const auto& c : kCases) {
    for (const auto picture : {paintedSymbol, iconPicture}) {
      SCOPED_TRACE(std::string(c.name) + (picture == iconPicture ? " as an icon" : ""));
      const QImage leftToRight = picture(c.name, Qt::LeftToRight);
      const QImage rightToLeft = picture(c.name, Qt::RightToLeft);
      // Mirrored outlines land on the pixel grid a little differently: only
      // a few edge pixels may differ from the mirrored picture.
      EXPECT_EQ(differingPixels(rightToLeft, leftToRight.mirrored(true, false)) < 8, c.mirrored);
      EXPECT_EQ(rightToLeft == leftToRight, !c.mirrored);
    }
  }
}

// The week runs the way the text does: the week's first day on the right.
TEST(RightToLeftTest, TheWeekStripRunsRightToLeft) {
  test::ensureQApplication();
  const LocalDate monday = *LocalDate::fromDayKey(20250310);
  std::vector<WeekStripCell> cells;
  for (int i = 0; i < 7; ++i) {
    WeekStripCell cell;
    cell.day = LocalDate::fromDayNumber(monday.dayNumber() + i);
    cell.weekdayLabel = "Д" + std::to_string(i);
    cell.dayNumber = std::to_string(10 + i);
    cells.push_back(cell);
  }
  for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
    WeekStrip strip(cells, {});
    strip.setLayoutDirection(direction);
    strip.resize(700, 90);
    strip.show();
    QApplication::processEvents();
    std::vector<int> lefts;
    // The day cells are the strip's buttons; the focus ring may stand beside them.
    for (QAbstractButton* cell : strip.findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
      lefts.push_back(cell->geometry().left());
    }
    ASSERT_EQ(lefts.size(), 7u);
    EXPECT_EQ(lefts.front() > lefts.back(), direction == Qt::RightToLeft);
  }
}

// Columns of `image` that hold a pixel near `color`: the leftmost and the
// rightmost, or (-1, -1) when none does.
std::pair<int, int> columnsOf(const QImage& image, const QColor& color) {
  int left = -1;
  int right = -1;
  for (int x = 0; x < image.width(); ++x) {
    if (test::pixelsNear(image, color, 29, QRect(x, 0, 1, image.height())) == 0) continue;
    if (left < 0) left = x;
    right = x;
  }
  return {left, right};
}

// A button's words stay beside its icon in a right-to-left application: the
// icon on the right of the centred pair, the words just left of it, with or
// without a style sheet of the button's own.
TEST(RightToLeftTest, AButtonsWordsStayBesideItsIcon) {
  test::ensureQApplication();
  const Qt::LayoutDirection before = QGuiApplication::layoutDirection();
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  AppStyle style;
  QPixmap square(16, 16);
  square.fill(Qt::red);
  for (const char* sheet : {"", "QPushButton { background: white; color: black; border: none; padding: 6px 12px; }"}) {
    SCOPED_TRACE(sheet);
    QPushButton button(QIcon(square), QStringLiteral("Добавить взнос"));
    button.setStyle(&style);
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::black);
    button.setPalette(palette);
    button.setStyleSheet(QString::fromLatin1(sheet));
    button.resize(500, 40);
    const QImage picture = button.grab().toImage();
    const auto [iconLeft, iconRight] = columnsOf(picture, Qt::red);
    // The text's pixels, away from the frame's top and bottom edges.
    const auto [textLeft, textRight] = columnsOf(picture.copy(8, 10, picture.width() - 16, 20), Qt::black);
    ASSERT_GE(iconLeft, 0);
    ASSERT_GE(textLeft, 0);
    EXPECT_LT(textRight + 8, iconLeft);
    EXPECT_GT(textRight + 8 + 12, iconLeft) << "words at " << textLeft << "…" << textRight << ", icon at " << iconLeft;
  }
  QGuiApplication::setLayoutDirection(before);
}

}  // namespace
}  // namespace quelto

#include "ui/habits/habit_share_card.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include "domain/localization.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/palette.h"
#include "ui/components/symbol_icon.h"
#include "ui/habits/habit_year_grid.h"
#include "ui/mascot/tovi_badge.h"

namespace quelto {
namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

QFont font(double points, QFont::Weight weight) {
  QFont result = textFont(TextStyle::body, weight);
  result.setPointSizeF(points);
  return result;
}

// Draws `text` in at most two lines inside `box` (centred in its height
// when `align` says so), shrinking the font down to `minimumScale` of its
// size before the second line ends with an ellipsis; returns the height used.
double drawFitted(QPainter& painter, const QString& text, QFont base, const QRectF& box, double minimumScale,
                  const QColor& color, Qt::Alignment align) {
  QFont used = base;
  // Measured on the picture itself, whose resolution sets the font's size.
  for (double scale = 1.0;; scale -= 0.05) {
    used.setPointSizeF(base.pointSizeF() * std::max(scale, minimumScale));
    if (scale <= minimumScale + 1e-9 || linesWithEllipsis(text, used, painter.device(), box.width(), 3).size() <= 2) {
      break;
    }
  }
  const QStringList lines = linesWithEllipsis(text, used, painter.device(), box.width(), 2);
  const double lineHeight = QFontMetricsF(used, painter.device()).lineSpacing();
  const double height = lineHeight * static_cast<double>(lines.size());
  const double top = (align & Qt::AlignVCenter) ? box.top() + (box.height() - height) / 2 : box.top();
  painter.setFont(used);
  painter.setPen(color);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    painter.drawText(QRectF(box.left(), top + lineHeight * static_cast<double>(i), box.width(), lineHeight),
                     (align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, lines[i]);
  }
  return height;
}

}  // namespace

QStringList linesWithEllipsis(const QString& text, const QFont& font, QPaintDevice* device, double width,
                              int maxLines) {
  QTextLayout layout(text, font, device);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    if (lines.size() == maxLines - 1) {
      // The last line allowed holds the rest of the text, cut with an
      // ellipsis when it does not fit.
      const QString rest = text.mid(line.textStart()).simplified();
      lines << QFontMetricsF(font, device).elidedText(rest, Qt::ElideRight, width);
      break;
    }
    lines << text.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  if (lines.isEmpty()) lines << QString();
  return lines;
}

QImage HabitShareCard::render(const QString& footer, bool rightToLeft) const {
  QImage image(kWidth * kScale, kHeight * kScale, QImage::Format_ARGB32_Premultiplied);
  image.fill(background);
  // 72 dots per inch: a point of the card's fonts is one unit of its layout.
  image.setDotsPerMeterX(2835);
  image.setDotsPerMeterY(2835);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(kScale, kScale);
  const double inset = 22;
  const double width = kWidth - 2 * inset;
  const Qt::Alignment align = rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
  // Places a box of width `w` at the leading offset `x` of the content.
  const auto lead = [&](double x, double w) { return rightToLeft ? kWidth - inset - x - w : inset + x; };
  const QColor habit = toQColor(habitColorPair(data.color).dark);
  double y = inset;

  // Header: the mascot's badge, happy and glowing in its first look, and
  // the product name.
  painter.save();
  painter.translate(lead(0, 40), y);
  paintToviBadge(painter, kBadgeFace, 40, 40);
  painter.restore();
  painter.setFont(font(20, QFont::Bold));
  painter.setPen(text);
  painter.drawText(QRectF(lead(50, width - 50), y, width - 50, 40), Qt::AlignVCenter | align, qt(localized("Tovi")));
  y += 40 + 16;

  // The habit's icon and title.
  painter.setPen(Qt::NoPen);
  painter.setBrush(withOpacity(habit, 0.18));
  painter.drawEllipse(QRectF(lead(0, 44), y, 44, 44));
  symbolIcon(data.icon, habit, SymbolWeight::semibold).paint(&painter, QRectF(lead(0, 44), y, 44, 44).adjusted(11, 11, -11, -11).toRect());
  const QRectF titleBox(lead(56, width - 56), y, width - 56, 48);
  drawFitted(painter, qt(data.title), font(20, QFont::DemiBold), titleBox, 0.7, text, align | Qt::AlignVCenter);
  y += 48 + 16;

  // Headline and detail.
  y += drawFitted(painter, qt(data.headline), font(30, QFont::Bold), QRectF(inset, y, width, 90), 0.6, text, align);
  if (!data.detail.empty()) {
    y += 4;
    y += drawFitted(painter, qt(data.detail), font(13, QFont::Normal), QRectF(inset, y, width, 40), 0.8, muted, align);
  }
  y += 16;

  // The tiles on their panel, oldest week on the leading side.
  const std::size_t weeks = data.tiles.size();
  const double panelHeight = 12 * 2 + 7 * 12 + 6 * 3;
  QPainterPath panelShape;
  panelShape.addRoundedRect(QRectF(inset, y, width, panelHeight), 16, 16);
  painter.fillPath(panelShape, panel);
  for (std::size_t w = 0; w < weeks; ++w) {
    for (std::size_t d = 0; d < data.tiles[w].size(); ++d) {
      const double x = 12 + static_cast<double>(w) * 15;
      QPainterPath tileShape;
      tileShape.addRoundedRect(QRectF(lead(x, 12), y + 12 + static_cast<double>(d) * 15, 12, 12), 3, 3);
      painter.fillPath(tileShape, yearTileColor(data.tiles[w][d], habit, muted, failed));
    }
  }

  // Footer at the bottom.
  painter.setFont(font(12, QFont::Medium));
  painter.setPen(muted);
  painter.drawText(QRectF(inset, kHeight - inset - 18, width, 18), Qt::AlignVCenter | align, footer);
  return image;
}

}  // namespace quelto

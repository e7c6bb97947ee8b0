/*
 * Draws a rounded capsule holding a symbol and a text, both taken from one stored look. setPoints
 * replaces that look, and sizeHint and paintEvent read it with the same font and paddings, so the
 * measured size fits what is painted. Without a look the size is zero and painting stops at once.
 */
#include "ui/components/delta_badge.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/readable_ink.h"
#include "ui/components/rounded_fill.h"
#include "ui/components/symbol_icon.h"

namespace quelto {

namespace {

constexpr double kPaddingX = 8;
constexpr double kPaddingY = 4;
constexpr double kSpacing = 3;
constexpr double kTintOpacity = 0.14;

QFont textFontOfBadge() { return textFont(TextStyle::caption, QFont::DemiBold); }
double symbolSize() { return textPixelSize(TextStyle::caption2) + 1; }

}  // namespace

DeltaBadge::DeltaBadge(std::optional<std::int64_t> points, QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setPoints(points);
}

void DeltaBadge::setPoints(std::optional<std::int64_t> points) {
  look_ = deltaBadgeLook(points);
  // A badge on its own is never shown as a window of its own.
  if (parentWidget() || !look_) setVisible(look_.has_value());
  setSpokenName(*this, look_ ? QString::fromStdString(look_->spokenText) : QString());
  // The text's width changes with the value, and under the fixed size policy a layout would keep
  // the old width unless told to ask sizeHint again.
  updateGeometry();
  update();
}

QSize DeltaBadge::sizeHint() const {
  if (!look_) return {0, 0};
  const QFontMetricsF metrics(textFontOfBadge());
  const double textWidth = metrics.horizontalAdvance(QString::fromStdString(look_->text));
  const double width = kPaddingX * 2 + symbolSize() + kSpacing + textWidth;
  const double height = kPaddingY * 2 + std::max(metrics.height(), symbolSize());
  // Rounded up, because cutting 61.3 to 61 would leave the text box narrower than its text.
  return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

void DeltaBadge::paintEvent(QPaintEvent* /*event*/) {
  if (!look_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor tint = inkColor(look_->tone);
  const QRectF bounds(rect());
  // A radius of half the height makes the ends semicircles: 12 for a height of 24.
  fillRoundedRect(painter, bounds, bounds.height() / 2, withOpacity(tint, kTintOpacity));
  const QColor tone = readableOnTint(tint, tint, kTintOpacity);

  const QRectF symbolBox(kPaddingX, (bounds.height() - symbolSize()) / 2, symbolSize(), symbolSize());
  paintSymbol(painter, symbolBox, look_->symbol, tone, symbolSize(), SymbolWeight::bold);

  painter.setFont(textFontOfBadge());
  painter.setPen(tone);
  // With a width of 60 and a symbol of 12, the symbol ends at 20, the text starts at 23 and has 29
  // left before the right padding.
  const QRectF textBox(symbolBox.right() + kSpacing, 0, bounds.width() - symbolBox.right() - kSpacing - kPaddingX,
                       bounds.height());
  painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(look_->text));
}

}  // namespace quelto

/*
 * Measures and paints a one-line capsule holding a symbol and a text. sizeHint() and paintEvent()
 * use the same font and spacing constants, so a change to one calculation must be made in the
 * other or the text no longer fits.
 */
#include "ui/goals/chip.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/readable_ink.h"
#include "ui/components/rounded_fill.h"
#include "ui/components/symbol_icon.h"

namespace quelto {

namespace {

constexpr int kHorizontalPadding = 8;
constexpr int kVerticalPadding = 4;
constexpr int kGap = 4;
constexpr double kTintOpacity = 0.14;

QFont chipFont() { return textFont(TextStyle::caption2, QFont::DemiBold); }

}  // namespace

QColor goalInkColor(GoalInk ink) {
  switch (ink) {
    case GoalInk::highlight: return Color::highlight();
    case GoalInk::positive: return Color::positive();
    case GoalInk::negative: return Color::negative();
    case GoalInk::muted: return Color::mutedInk();
  }
  // Reached only by a value outside the enumerators above.
  return Color::mutedInk();
}

Chip::Chip(ChipData data, QWidget* parent) : QWidget(parent), data_(std::move(data)) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setSpokenName(*this, QString::fromStdString(data_.text));
}

void Chip::setData(ChipData data) {
  if (data == data_) return;
  data_ = std::move(data);
  setSpokenName(*this, QString::fromStdString(data_.text));
  // The size policy is fixed, so the layout must ask for the size hint again; update() alone would
  // repaint the new text at the old width.
  updateGeometry();
  update();
}

QSize Chip::sizeHint() const {
  const QFontMetrics metrics(chipFont());
  const int glyph = metrics.height();
  // The symbol's square is as high as the font. With a height of 14 and a text 40 wide this gives
  // 16 + 14 + 4 + 40 = 74; painting then starts the text at 26 and has 40 left for it.
  const int width = kHorizontalPadding * 2 + glyph + kGap + metrics.horizontalAdvance(QString::fromStdString(data_.text));
  return {width, metrics.height() + kVerticalPadding * 2};
}

void Chip::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor tint = goalInkColor(data_.ink);
  fillRoundedRect(painter, rect(), height() / 2.0, withOpacity(tint, kTintOpacity));
  // Takes the same opacity as the fill above, so the ink is matched to the background really
  // painted.
  const QColor ink = readableOnTint(tint, tint, kTintOpacity);
  const QFontMetrics metrics(chipFont());
  const int glyph = metrics.height();
  const QRectF symbolBox(kHorizontalPadding, (height() - glyph) / 2.0, glyph, glyph);
  paintSymbol(painter, symbolBox, data_.symbol, ink, glyph * 0.85);
  painter.setFont(chipFont());
  painter.setPen(ink);
  const QRect textBox(kHorizontalPadding + glyph + kGap, 0, width() - kHorizontalPadding * 2 - glyph - kGap, height());
  painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeading, QString::fromStdString(data_.text));
}

}  // namespace quelto

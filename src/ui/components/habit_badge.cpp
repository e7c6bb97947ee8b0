/*
 * Paints a symbol over a faint disc of the same colour; the setters only store their value and ask
 * for a repaint, and the colour provider is called afresh in each paint.
 */
#include "ui/components/habit_badge.h"

#include <QPainter>

#include "ui/components/symbol_icon.h"

namespace quelto {

HabitBadge::HabitBadge(std::string_view icon, InkProvider color, int size, QWidget* parent)
    : QWidget(parent), icon_(icon), color_(std::move(color)), size_(size) {
  setFixedSize(size, size);
}

HabitBadge::HabitBadge(std::string_view icon, HabitColor color, int size, QWidget* parent)
    : HabitBadge(icon, [color] { return habitColor(color); }, size, parent) {}

void HabitBadge::setIcon(std::string_view icon) {
  icon_ = icon;
  update();
}

void HabitBadge::setColor(InkProvider color) {
  color_ = std::move(color);
  update();
}

QSize HabitBadge::sizeHint() const { return {size_, size_}; }

void HabitBadge::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // An empty provider is never called: gold stands in for it.
  const QColor color = color_ ? color_() : habitColor(HabitColor::gold);
  // Centred on the widget: at the fixed size the offset is 0, while a width of 50 with size_ 36
  // would give 7.
  const QRectF square((width() - size_) / 2.0, (height() - size_) / 2.0, size_, size_);
  painter.setPen(Qt::NoPen);
  painter.setBrush(withOpacity(color, 0.16));
  painter.drawEllipse(square);
  paintSymbol(painter, square, icon_, color, 0.46 * size_, SymbolWeight::semibold);
}

}  // namespace quelto

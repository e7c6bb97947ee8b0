/*
 * Shows one symbol through paintSymbol, asking the ink for its colour at each paint; the setters
 * store their value and schedule a repaint.
 */
#include "ui/components/symbol_label.h"

#include <cmath>

#include <QPainter>

#include "ui/components/symbol_icon.h"

namespace quelto {

SymbolLabel::SymbolLabel(std::string_view name, InkProvider ink, double pixelSize, SymbolWeight weight,
                         QWidget* parent)
    : QWidget(parent), name_(name), ink_(std::move(ink)), pixelSize_(pixelSize), weight_(weight) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // Clicks pass through to the widget beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SymbolLabel::setSymbol(std::string_view name) {
  name_ = name;
  update();
}

void SymbolLabel::setInk(InkProvider ink) {
  ink_ = std::move(ink);
  update();
}

QSize SymbolLabel::sizeHint() const {
  // Rounds up so a fractional size is not cut short: 16.5 asks for 17.
  const int side = static_cast<int>(std::ceil(pixelSize_));
  return {side, side};
}

void SymbolLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  paintSymbol(painter, rect(), name_, ink_ ? ink_() : primaryTextColor(), pixelSize_, weight_);
}

}  // namespace quelto

#include "ui/goals/card_box.h"

#include <QPainter>

#include "ui/components/colors.h"
#include "ui/components/rounded_fill.h"

namespace quelto {

void CardBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  fillRoundedRect(painter, rect(), 12, Color::cardFill());
}

}  // namespace quelto

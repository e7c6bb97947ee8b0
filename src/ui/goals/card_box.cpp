/*
 * Paints the card background and supplies the side insets that line up a block's rows, heading and
 * footer.
 */
#include "ui/goals/card_box.h"

#include <QPainter>

#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/rounded_fill.h"

namespace quelto {

QMargins CardBox::contentMargins(int top, int bottom) {
  return {CardSection::kTextInset, top, CardSection::kTextInset, bottom};
}

void alignWithCardText(QWidget* headingOrFooter) {
  headingOrFooter->setContentsMargins(CardSection::kTextInset, 0, CardSection::kTextInset, 0);
}

void CardBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Filling rect() makes the box follow its current size, with a corner radius of 12.
  fillRoundedRect(painter, rect(), 12, Color::cardFill());
}

}  // namespace quelto

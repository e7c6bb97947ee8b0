/*
 * Paints a faint line one pixel high, inset on the side where reading starts.
 */
#include "ui/settings/language_divider.h"

#include <QPainter>

#include "ui/components/colors.h"

namespace quelto {

LanguageDivider::LanguageDivider(int leadingIndent, QWidget* parent)
    : QWidget(parent), leadingIndent_(leadingIndent) {
  setFixedHeight(1);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LanguageDivider::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QRect line = rect();
  if (layoutDirection() == Qt::RightToLeft) {
    // The leading edge is now the right one: 100 wide with indent 16, the line covers x 0 to 83.
    line.setRight(line.right() - leadingIndent_);
  } else {
    line.setLeft(line.left() + leadingIndent_);
  }
  painter.fillRect(line, withOpacity(secondaryTextColor(), 0.25));
}

}  // namespace quelto

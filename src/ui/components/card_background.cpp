/*
 * Draws a rounded card behind a single content widget that it owns and can swap.
 */
#include "ui/components/card_background.h"

#include <QPainter>
#include <QVBoxLayout>

#include "ui/components/colors.h"
#include "ui/components/rounded_fill.h"

namespace quelto {

CardBackground::CardBackground(QWidget* content, QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this)) {
  layout_->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  setContent(content);
}

void CardBackground::setContent(QWidget* content) {
  // Deleting a widget also takes it out of its layout, so no removal step is needed. addWidget
  // then makes the card the parent of the new content.
  if (content_) delete content_;
  content_ = content;
  // Full width; the content's own text alignment keeps it at the leading edge.
  if (content_) layout_->addWidget(content_);
}

void CardBackground::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  fillRoundedRect(painter, rect(), kCornerRadius, Color::cardFill());
}

}  // namespace quelto

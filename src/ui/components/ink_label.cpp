/*
 * Replaces QLabel's painting with a single text call to the style, passing the current ink through
 * a palette.
 */
#include "ui/components/ink_label.h"

#include <QPainter>
#include <QStyle>

namespace quelto {

InkLabel::InkLabel(const QString& text, InkProvider ink, QWidget* parent)
    : QLabel(text, parent), ink_(std::move(ink)) {
  setTextFormat(Qt::PlainText);
}

void InkLabel::setInk(InkProvider ink) {
  ink_ = std::move(ink);
  update();
}

void InkLabel::keepInkWhenDisabled() {
  fadesWhenDisabled_ = false;
  update();
}

QColor InkLabel::currentInk() const {
  QColor ink = ink_ ? ink_() : primaryTextColor();
  // Scales the ink's own alpha, so an ink at 0.5 fades to 0.2.
  if (!isEnabled() && fadesWhenDisabled_) ink.setAlphaF(ink.alphaF() * 0.4f);
  return ink;
}

void InkLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // A local copy, as setting the widget's own palette while painting would ask for another
  // repaint.
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, currentInk());
  int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment()));
  if (wordWrap()) flags |= Qt::TextWordWrap;
  // Passed as enabled even when the label is not, since currentInk has already done the fading.
  style()->drawItemText(&painter, contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin())),
                        flags, palette, true, text(), QPalette::WindowText);
}

}  // namespace quelto

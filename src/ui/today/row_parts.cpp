/*
 * Supplies the small controls of a list row: a state glyph inside one large button, an area that
 * opens something, and a line of text that may change often. The two buttons paint nothing but a
 * focus mark, and only while they hold the focus; what is seen inside them comes from child
 * widgets. LiveLine has no children and paints its stored text itself, cut to its present width.
 */
#include "ui/today/row_parts.h"

#include <QKeyEvent>
#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/components/accessible_names.h"
#include "ui/components/status_checkbox.h"

namespace quelto {

MarkButton::MarkButton(DayCellState state, int glyphSize, std::optional<double> fraction, QWidget* parent)
    : QAbstractButton(parent), glyph_(new StatusCheckbox(state, glyphSize, fraction, false, this)) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(glyph_, 0, 0, Qt::AlignCenter);
  // The glyph only draws; clicks belong to the whole square.
  glyph_->setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedSize(44, 44);
  setCursor(Qt::PointingHandCursor);
  // Tab reaches the button but a mouse click does not focus it, so the ring is not left behind by
  // clicks.
  setFocusPolicy(Qt::TabFocus);
}

void MarkButton::setState(DayCellState state, std::optional<double> fraction) { glyph_->setState(state, fraction); }

QSize MarkButton::sizeHint() const { return {44, 44}; }

LiveLine::LiveLine(QWidget* parent) : QWidget(parent) {
  // Ignored makes the layout disregard the width hint, so a longer text never claims more room.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  setFixedHeight(fontMetrics().lineSpacing());
}

void LiveLine::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  setSpokenName(*this, spokenText(text));
  update();
}

void LiveLine::setInk(std::function<QColor()> ink) {
  ink_ = std::move(ink);
  update();
}

QSize LiveLine::sizeHint() const { return {fontMetrics().horizontalAdvance(text_), fontMetrics().lineSpacing()}; }

QSize LiveLine::minimumSizeHint() const { return {0, fontMetrics().lineSpacing()}; }

void LiveLine::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(ink_ ? ink_() : palette().color(QPalette::WindowText));
  painter.setFont(font());
  const Qt::Alignment align = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
  painter.drawText(rect(), align | Qt::AlignVCenter, fontMetrics().elidedText(text_, Qt::ElideRight, width()));
}

void MarkButton::paintEvent(QPaintEvent* /*event*/) {
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
  // Two points in from each side: the ring spans 40 of the 44.
  painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 8, 8);
}

OpenArea::OpenArea(QWidget* parent) : QAbstractButton(parent), layout_(new QVBoxLayout(this)) {
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(2);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  setFocusPolicy(Qt::TabFocus);
}

QSize OpenArea::sizeHint() const { return layout_->sizeHint(); }
QSize OpenArea::minimumSizeHint() const { return layout_->minimumSize(); }

void OpenArea::keyPressEvent(QKeyEvent* event) {
  const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Enter on the number pad carries KeypadModifier, so that one is masked out; Ctrl+Return still
  // goes to the base class.
  if (isReturn && (event->modifiers() & ~Qt::KeypadModifier) == 0) {
    click();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

void OpenArea::paintEvent(QPaintEvent* /*event*/) {
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
  // The half-point inset centres the line on the edge pixels; without it the right and bottom
  // lines would fall outside.
  painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace quelto

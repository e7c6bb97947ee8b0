#include "ui/today/row_parts.h"

#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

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
  setFocusPolicy(Qt::TabFocus);
}

QSize MarkButton::sizeHint() const { return {44, 44}; }

void MarkButton::paintEvent(QPaintEvent* /*event*/) {
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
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

void OpenArea::paintEvent(QPaintEvent* /*event*/) {
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
  painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace quelto

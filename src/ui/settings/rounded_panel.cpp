#include "ui/settings/rounded_panel.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include "ui/components/colors.h"
#include "ui/components/rounded_fill.h"

namespace quelto {

RoundedPanel::RoundedPanel(double cornerRadius, QWidget* parent) : QWidget(parent), cornerRadius_(cornerRadius) {}

void RoundedPanel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  fillRoundedRect(painter, rect(), cornerRadius_, Color::cardFill());
}

void RoundedPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Children (a scrolled list, its scroll bar) are clipped to the rounded shape.
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()), cornerRadius_, cornerRadius_);
  setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

}  // namespace quelto

/*
 * Builds the rounded shape as a path and fills it, leaving the painter's pen and brush alone.
 */
#include "ui/components/rounded_fill.h"

#include <QPainter>
#include <QPainterPath>

namespace quelto {

void fillRoundedRect(QPainter& painter, const QRectF& box, double radius, const QColor& color) {
  QPainterPath shape;
  shape.addRoundedRect(box, radius, radius);
  painter.fillPath(shape, color);
}

}  // namespace quelto

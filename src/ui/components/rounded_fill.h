#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace quelto {

// Fills `box` with its corners rounded by `radius` in `color`, with the
// painter's current render hints.
void fillRoundedRect(QPainter& painter, const QRectF& box, double radius, const QColor& color);

}  // namespace quelto

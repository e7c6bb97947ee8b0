#pragma once

#include <initializer_list>

#include <QColor>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>

#include "mascot/tovi_figure.h"

class QPainter;

namespace quelto {

// Small helpers every mascot drawing routine shares; all in design units.

QColor toviColor(ToviRgb rgb, double opacity = 1);
// A stroke: butt caps and round joins unless told, miter limit 10.
QPen toviPen(const QColor& color, double width, Qt::PenCapStyle cap = Qt::FlatCap,
             Qt::PenJoinStyle join = Qt::RoundJoin);
// A plain stroke: butt caps and miter joins.
QPen plainPen(const QColor& color, double width);
// A linear gradient from `from` to `to` with the colours evenly spaced.
QLinearGradient toviGradient(QPointF from, QPointF to, std::initializer_list<QColor> colors);

QPainterPath ellipsePath(const QRectF& rect);
QPainterPath roundedPath(const QRectF& rect, double radius);
QPainterPath polygonPath(std::initializer_list<QPointF> points, bool closed = true);
// The four-pointed star: four quadratic curves through the points at
// distance r, their controls at 0.18·r on the diagonals.
QPainterPath twinklePath(double x, double y, double r);

void fillWith(QPainter& painter, const QPainterPath& path, const QBrush& brush);
void strokeWith(QPainter& painter, const QPainterPath& path, const QPen& pen);

// The "z" of a sleeping mascot, in Noto Sans at its heaviest weight,
// centred on (x, y) with the given size in the painter's units.
void drawSleepLetter(QPainter& painter, QPointF centre, double size, const QColor& color);

}  // namespace quelto

#pragma once

#include <functional>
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

// A vertical gradient from `top` at y0 to `bottom` at y1.
QLinearGradient verticalGradient(double y0, ToviRgb top, double y1, ToviRgb bottom);

QPainterPath ellipsePath(const QRectF& rect);
QPainterPath roundedPath(const QRectF& rect, double radius);
QPainterPath polygonPath(std::initializer_list<QPointF> points, bool closed = true);
// An open stroke: a straight line, or one quadratic curve.
QPainterPath linePath(QPointF from, QPointF to);
QPainterPath curvePath(QPointF from, QPointF control, QPointF to);

// The two three-quarter views, drawn alike apart from the mirror.
bool isThreeQuarter(ToviFacing facing);
// The four-pointed star: four quadratic curves through the points at
// distance r, their controls at 0.18·r on the diagonals.
QPainterPath twinklePath(double x, double y, double r);

void fillWith(QPainter& painter, const QPainterPath& path, const QBrush& brush);
void strokeWith(QPainter& painter, const QPainterPath& path, const QPen& pen);

// Text in Noto Sans at its heaviest weight, centred on `centre`, `size`
// being the font's pixel size in the painter's units. It reads from left to
// right also under a mirrored painter (the right three-quarter view).
void drawHeavyText(QPainter& painter, const QString& text, QPointF centre, double size, const QColor& color);
// The "z" of a sleeping mascot (looked up in the interface language).
void drawSleepLetter(QPainter& painter, QPointF centre, double size, const QColor& color);

// Paints `draw` (in the painter's current space) into a transparent layer
// covering `area` and then lays the layer over the painter's device, so a
// destination-out erase inside it removes only what the layer holds.
void paintInLayer(QPainter& painter, const QRectF& area, const std::function<void(QPainter&)>& draw);

}  // namespace quelto

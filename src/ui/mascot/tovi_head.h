#pragma once

#include <QPainterPath>
#include <QPointF>

#include "mascot/tovi_figure.h"

class QPainter;

namespace quelto {

// The mascot's head in the 200 × 220 design space: ears with dark tips,
// cheek tufts, the round head with its muzzle, the crest, blush, eyes, nose,
// mouth and finally the look's hat. Each routine leaves the painter's state
// as it found it.

// Draws the head moved by `offset` and tilted by the figure's head tilt
// about (100, 132). The frame composer passes the head offset; the badge
// passes none.
void drawHead(QPainter& painter, const Figure& figure, QPointF offset);
// The pink inside of an ear from its outer base `a`, inner base `b` and tip.
QPainterPath innerEarPath(QPointF a, QPointF b, QPointF tip);
// The swaying flame of fur on top of a hatless head.
void drawCrest(QPainter& painter, const Figure& figure);
// One eye centred on `centre`, `scale` wide (the far eye of a turned head is
// narrower).
void drawEye(QPainter& painter, const Figure& figure, bool isLeft, QPointF centre, double scale);
void drawMouth(QPainter& painter, const Figure& figure, QPointF at);

}  // namespace quelto

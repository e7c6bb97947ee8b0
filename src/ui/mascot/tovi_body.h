#pragma once

#include <QPointF>

#include "mascot/tovi_figure.h"

class QPainter;

namespace quelto {

// One frame of the mascot in the 200 × 220 design space, which the caller
// has already fitted into its canvas.

// The round backdrop behind the mascot, its lower part faded where the
// outfit would melt into it. Only that disc is erased, never what lies
// under it. Does nothing when the frame shows no backdrop.
void drawBackdrop(QPainter& painter, const ToviFrame& frame);
// The ground shadow, the tent or the lantern's lean, then the figure.
void drawFigure(QPainter& painter, const Figure& figure);
// The figure's layers from back to front.
void composeFigure(QPainter& painter, const Figure& figure);
void drawTail(QPainter& painter, const Figure& figure);
void drawFeet(QPainter& painter, const Figure& figure);
void drawBody(QPainter& painter, const Figure& figure);
// One arm from the shoulder to the paw, with the outfit's sleeve.
void drawArm(QPainter& painter, QPointF shoulder, QPointF paw, const Figure& figure);

}  // namespace quelto

#pragma once

#include <QPointF>

#include "mascot/tovi_figure.h"

class QPainter;

namespace quelto {

// The props and effects around the figure, never lowered in the seated
// scenes.

// The lantern hanging from `hang`, glowing by the frame.
void drawLantern(QPainter& painter, QPointF hang, const Figure& figure);
// The tent behind the figure in camp.
void drawCampTent(QPainter& painter, const Figure& figure);
// The hat-trick cape: its back layer before the tail, its collar and clasp
// after the outfit. It drops in from above while it fades in.
void drawHatTrickCape(QPainter& painter, bool backLayer, const Figure& figure);
// The campfire: smoke first, then a flame that grows.
void drawFireside(QPainter& painter, const Figure& figure);
// The twinkling stars, the last layer of a frame.
void drawTwinkles(QPainter& painter, const Figure& figure);

}  // namespace quelto

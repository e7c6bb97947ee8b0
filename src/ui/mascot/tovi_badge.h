#pragma once

#include "mascot/tovi_icon_model.h"

class QPainter;

namespace quelto {

// Paints the small round portrait of the mascot into the rectangle (0, 0,
// width, height) of the painter's current space: its head alone, still, on
// a disc in the look's background colour, with an optional warm glow; the
// simple drawing (thicker outlines, larger eyes, fewer details) unless
// `face` is detailed. It carries no accessible name: the view that places
// it names it.
void paintToviBadge(QPainter& painter, const ToviIconFace& face, double width, double height);

}  // namespace quelto

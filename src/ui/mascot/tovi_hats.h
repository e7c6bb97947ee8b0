#pragma once

#include "mascot/tovi_figure.h"

class QPainter;

namespace quelto {

// The hats, drawn in the head's placed space over the top of the head;
// outlines in ink, `w` wide. The cap and the panama take the outfit's
// colours.

// The look's hat for the figure (nothing for none).
void drawHat(QPainter& painter, const Figure& figure);
void drawCap(ToviOutfit outfit, ToviFacing facing, bool simple, QPainter& painter, double w);
void drawPanama(ToviOutfit outfit, bool simple, QPainter& painter, double w);
void drawTravelerHat(bool simple, QPainter& painter, double w);
void drawHelmet(bool simple, QPainter& painter, double w);
void drawNightcap(bool simple, QPainter& painter, double w);
// The cap's lower crown, peak and button colour for an outfit.
ToviRgb capShadeColor(ToviOutfit outfit);

}  // namespace quelto

#pragma once

#include "mascot/tovi_figure.h"

class QPainter;

namespace quelto {

// The outfits over the round body, in the design space. The body sits dy
// lower in the seated scenes; each layer here is drawn for the standing
// figure and the caller lowers it (all but the traveller's back cloak).
// dx moves the sport zip and the pyjama placket to the turned face.

// The satchel on the left hip (traveller and blue casual, not from behind).
void drawSatchel(QPainter& painter, const Figure& figure);
// The traveller's short green cape, fluttering.
void drawTravelerCape(QPainter& painter, const Figure& figure);
// The traveller's cloak seen from behind; never lowered.
void drawTravelerCloakBack(QPainter& painter, const Figure& figure);
void drawSportOutfit(ToviFacing facing, bool simple, QPainter& painter, double dy, double dx, double w);
void drawRedDress(ToviFacing facing, bool simple, QPainter& painter, double dy, double w);
void drawBlueCasualOutfit(ToviFacing facing, bool simple, QPainter& painter, double dy, double w);
void drawRestOutfit(ToviFacing facing, bool simple, QPainter& painter, double dy, double w);
void drawPajamas(ToviFacing facing, bool simple, QPainter& painter, double dy, double dx, double w);

}  // namespace quelto

#pragma once

#include <QPointF>
#include <QString>

#include "mascot/tovi_figure.h"

class QPainter;

namespace quelto {

// The objects the mascot holds or presents in each scene, drawn after the
// head: map, journal and stamp, flag, banner, medal, cup, the sleeping moon
// and letters, and where the lantern hangs.

void drawHeldProps(QPainter& painter, const Figure& figure);
// A map sheet `width` wide centred on `centre`; its pin drops in with `pin`.
void drawMap(QPainter& painter, const Figure& figure, double width, QPointF centre, double pin);
// The journal open on the ground; the stamp lands with `stamp`.
void drawJournal(QPainter& painter, const Figure& figure, bool withStar, double stamp);
void drawStampTool(QPainter& painter, const Figure& figure, QPointF at);
void drawFlag(QPainter& painter, const Figure& figure);
void drawBanner(QPainter& painter, const Figure& figure);
// A medal of `radius` with `text` (a twinkle when empty), growing in with
// `progress`.
void drawMedal(QPainter& painter, const Figure& figure, const QString& text, QPointF centre, double radius,
               double progress);
void drawTrophyCup(QPainter& painter, const Figure& figure, QPointF at, double progress);
void drawSleepMarks(QPainter& painter, const Figure& figure);
// The crescent moon, cut out of a full moon in a layer of its own.
void drawCrescentMoon(QPainter& painter);

}  // namespace quelto

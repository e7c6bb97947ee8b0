/*
 * Draws the badge in layers from back to front: the disc, an optional rim and glow, the head, then
 * the sleep letter. The sizes are fractions of the width, so one drawing serves small and large
 * badges. The head comes from the shared figure drawing, given a fixed idle pose.
 */
#include "ui/mascot/tovi_badge.h"

#include <algorithm>

#include <QPainter>
#include <QRadialGradient>

#include "mascot/tovi_motion.h"
#include "ui/mascot/tovi_head.h"
#include "ui/mascot/tovi_paint.h"

namespace quelto {

void paintToviBadge(QPainter& painter, const ToviIconFace& content, double width, double height) {
  const double w = width;
  const double h = height;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF disc(0, 0, w, h);
  const ToviRgb deep = content.look.backdropDeepColor();
  fillWith(painter, ellipsePath(disc), toviColor(deep));
  if (content.look.backdrop == ToviBackdrop::navy) {
    const double inset = 0.02 * w;
    // The rim is at least 0.8 thick: width 40 gives 1.8, while width 16 would give only 0.72.
    strokeWith(painter, ellipsePath(disc.adjusted(inset, inset, -inset, -inset)),
               plainPen(toviColor(content.look.backdropLightColor(), 0.75), std::max(0.045 * w, 0.8)));
  }
  if (content.glowing) {
    const double inset = 0.06 * w;
    QRadialGradient glow(QPointF(0.5 * w, 0.35 * h), 0.6 * w);
    glow.setColorAt(0, toviColor(ToviPalette::paleGold, 0.9));
    glow.setColorAt(1, toviColor(deep, 0));
    fillWith(painter, ellipsePath(disc.adjusted(inset, inset, -inset, -inset)), glow);
  }

  Figure figure;
  figure.f.scene = ToviScene::idle;
  figure.f.emotion = content.emotion;
  figure.f.facing = ToviFacing::front;
  figure.f.t = 1;
  figure.f.time = 0;
  figure.f.look = content.look;
  figure.f.look.hat = badgeHat(content.look.hat, w);
  figure.f.showsBackdrop = false;
  figure.simple = !content.detailed;
  figure.outline = ToviPalette::ink;
  // The disc cuts the head in a layer of its own, so the cut is as smooth
  // as every other edge.
  paintInLayer(painter, disc, [&](QPainter& layer) {
    // Maps design x from 25 to 175 onto the badge's width, so x = 100 lands at w / 2. Both axes
    // scale by the width, which keeps the head's proportions.
    layer.save();
    layer.scale(w / 150, w / 150);
    layer.translate(-25, 0);
    drawHead(layer, figure, {0, 0});
    layer.restore();
    // DestinationIn keeps the head only where the disc is opaque. The restore above must come
    // first, because the disc is in badge coordinates.
    layer.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    fillWith(layer, ellipsePath(disc), QColor(Qt::black));
  });

  if (content.emotion == ToviEmotion::sleepy) {
    drawSleepLetter(painter, {0.8 * w, 0.22 * h}, 0.3 * w, toviColor(ToviPalette::paleGold));
  }
  painter.restore();
}

}  // namespace quelto

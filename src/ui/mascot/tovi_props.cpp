/*
 * Draws the mascot's props as vector paths at fixed design coordinates, except for the lantern and
 * the stars, whose places are passed in or computed from the figure. Within a routine the calls
 * run from back to front, so swapping two of them changes what covers what. No state is kept
 * between calls: glow, sway, fade and flicker are worked out again from the figure on each one.
 */
#include "ui/mascot/tovi_props.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QRadialGradient>

#include "mascot/tovi_motion.h"
#include "ui/mascot/tovi_paint.h"

namespace quelto {
namespace {

using P = ToviPalette;

// The arc starts at 180 degrees, the left end where moveTo put the pen, and the negative sweep
// runs clockwise over the top; a positive one would give the lower half.
QPainterPath upperHalfCircle(QPointF centre, double r) {
  QPainterPath path;
  path.moveTo(centre.x() - r, centre.y());
  path.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 180, -180);
  return path;
}

}  // namespace

void drawLantern(QPainter& painter, QPointF hang, const Figure& figure) {
  const double x = hang.x();
  const double y = hang.y();
  const double g = limitedGlow(lanternGlow(figure));
  const QColor outline = toviColor(figure.outline);
  const QRectF glass(x - 9, y + 11, 18, 20);
  const QPointF centre = glass.center();

  // Stop 0 lies at the focal radius 2 and stop 1 at radius 40, the edge of the filled circle,
  // where the opacity reaches 0 and so leaves no visible rim.
  QRadialGradient halo(centre, 40, centre, 2);
  halo.setColorAt(0, toviColor(P::paleGold, 0.55 * g));
  halo.setColorAt(0.5, toviColor(P::gold, 0.18 * g));
  halo.setColorAt(1, toviColor(P::gold, 0));
  fillWith(painter, ellipsePath({centre.x() - 40, centre.y() - 40, 80, 80}), halo);

  strokeWith(painter, upperHalfCircle({x, y + 4}, 6), plainPen(toviColor(P::deepGold), 2));
  const QPainterPath cap = polygonPath({{x - 11, y + 11}, {x - 6, y + 5}, {x + 6, y + 5}, {x + 11, y + 11}});
  fillWith(painter, cap, toviColor(P::gold));
  strokeWith(painter, cap, toviPen(outline, 1.8));

  const QPainterPath pane = roundedPath(glass, 3);
  // The constant parts keep an unlit pane visible: at g = 0 the opacities are 0.35 and 0.4, at g =
  // 1 they are 1 and 0.9.
  fillWith(painter, pane, toviGradient({x, glass.top()}, {x, glass.bottom()},
                                       {toviColor(P::paleGold, 0.65 * g + 0.35), toviColor(P::gold, 0.5 * g + 0.4)}));
  if (g > 0.25) {
    QPainterPath flame;
    flame.moveTo(x, y + 15);
    flame.quadTo(x + 7, y + 23, x, y + 27);
    flame.quadTo(x - 7, y + 23, x, y + 15);
    flame.closeSubpath();
    // Capping g at 1 holds the alpha at 0.85 or less, within the 0 to 1 that fromRgbF takes.
    fillWith(painter, flame, QColor::fromRgbF(1, 1, 1, static_cast<float>(std::min(g, 1.0) * 0.85)));
  } else {
    fillWith(painter, ellipsePath({x - 2.5, y + 23, 5, 4}), toviColor(P::flame, 0.8));
  }
  strokeWith(painter, pane, toviPen(outline, 1.8));
  QPainterPath bar;
  bar.moveTo(x, y + 11);
  bar.lineTo(x, y + 31);
  strokeWith(painter, bar, plainPen(toviColor(P::deepGold, 0.7), 1.2));
  const QPainterPath base = roundedPath({x - 11, y + 31, 22, 5}, 2);
  fillWith(painter, base, toviColor(P::gold));
  strokeWith(painter, base, toviPen(outline, 1.8));
}

void drawCampTent(QPainter& painter, const Figure& figure) {
  const QPainterPath tent = polygonPath({{6, 206}, {44, 120}, {82, 206}});
  fillWith(painter, tent, toviGradient({44, 120}, {44, 206}, {toviColor(P::green), toviColor(P::deepGreen)}));
  strokeWith(painter, tent, toviPen(toviColor(figure.outline), figure.outlineWidth()));
  fillWith(painter, polygonPath({{44, 140}, {32, 206}, {56, 206}}), toviColor(P::ink, 0.75));
  strokeWith(painter, polygonPath({{44, 120}, {44, 104}, {56, 109}, {44, 113}}, false),
             toviPen(toviColor(P::gold), 2));
}

void drawHatTrickCape(QPainter& painter, bool backLayer, const Figure& figure) {
  const double a = capeAppearance(figure.f.t);
  if (a <= 0) return;
  // At a = 0.5 the cape hangs 30 units above its place at half opacity; at a = 1 the offset is 0.
  const double o = -60 * (1 - a);
  const QColor outline = toviColor(figure.outline);
  painter.save();
  // Multiplying keeps an opacity the caller has already set; restore() undoes this and the shift.
  painter.setOpacity(painter.opacity() * a);
  painter.translate(0, o);
  if (backLayer) {
    // The sway is added on the right and subtracted on the left, so the lower corners, 156 apart
    // at rest, move between 144 and 168 apart.
    const double s = 6 * std::sin(3.2 * figure.f.time);
    QPainterPath cape;
    cape.moveTo(64, 130);
    cape.quadTo(100, 120, 136, 130);
    cape.quadTo(170, 150, 178 + s, 196);
    cape.quadTo(100, 214, 22 - s, 196);
    cape.quadTo(30, 150, 64, 130);
    cape.closeSubpath();
    // The gradient stays in place while the cape drops.
    fillWith(painter, cape,
             toviGradient({100, 130 - o}, {100, 210 - o}, {toviColor(P::green), toviColor(P::deepGreen)}));
    strokeWith(painter, cape, toviPen(outline, figure.outlineWidth()));
    QPainterPath hem;
    hem.moveTo(28 - s, 192);
    hem.quadTo(100, 208, 172 + s, 192);
    strokeWith(painter, hem, toviPen(toviColor(P::gold), 3, Qt::RoundCap, Qt::MiterJoin));
  } else {
    QPainterPath collar;
    collar.moveTo(64, 134);
    collar.quadTo(100, 120, 136, 134);
    collar.quadTo(124, 150, 100, 152);
    collar.quadTo(76, 150, 64, 134);
    collar.closeSubpath();
    fillWith(painter, collar, toviColor(P::green));
    strokeWith(painter, collar, plainPen(outline, figure.outlineWidth()));
    strokeWith(painter, collar, plainPen(toviColor(P::gold, 0.9), 1.2));
    const QPainterPath clasp = ellipsePath({93, 140, 14, 14});
    fillWith(painter, clasp, toviColor(P::gold));
    strokeWith(painter, clasp, plainPen(toviColor(P::deepGold), 1.2));
    fillWith(painter, twinklePath(100, 147, 4), toviColor(P::paleGold));
  }
  painter.restore();
}

void drawFireside(QPainter& painter, const Figure& figure) {
  const QPointF pivot(158, 204);
  // Each log turns about the pivot: the calls on the transform apply to the path in reverse order,
  // first moving the pivot to the origin. The two angles, about 14 degrees either way, cross the
  // logs.
  for (const double angle : {0.25, -0.25}) {
    QTransform turn;
    turn.translate(pivot.x(), pivot.y());
    turn.rotateRadians(angle);
    turn.translate(-pivot.x(), -pivot.y());
    fillWith(painter, turn.map(roundedPath({140, 199, 36, 8}, 4)),
             toviColor(angle > 0 ? P::brown : P::deepBrown));
  }
  fillWith(painter, ellipsePath({148, 196, 20, 8}), toviColor(P::flame, 0.85));
  const double strength = fireStrength(figure.f.t);
  if (strength > 0.2) {
    // Full strength puts the tip near y 174, a strength just above 0.2 near 191.6; the flicker of
    // 2 units either way still leaves it above the base at 198.
    const double top = 196 - 22 * strength - 2 * std::sin(9 * figure.f.time);
    QPainterPath flame;
    flame.moveTo(149, 198);
    flame.quadTo(148, top + 10, 158, top);
    flame.quadTo(168, top + 10, 167, 198);
    flame.closeSubpath();
    fillWith(painter, flame, toviGradient({158, top}, {158, 198}, {toviColor(P::paleGold), toviColor(P::flame)}));
  } else {
    QPainterPath smoke;
    smoke.moveTo(158, 194);
    smoke.cubicTo(166, 184, 150, 174, 160, 164);
    strokeWith(painter, smoke, toviPen(toviColor(P::charcoal, 0.45), 3, Qt::RoundCap, Qt::MiterJoin));
  }
}

void drawTwinkles(QPainter& painter, const Figure& figure) {
  for (const ToviTwinkle& star : twinkles(figure)) {
    if (star.opacity <= 0) continue;
    fillWith(painter, twinklePath(star.centre.x, star.centre.y, star.radius),
             toviColor(star.gold ? P::gold : P::paleGold, star.opacity));
  }
}

}  // namespace quelto

/*
 * Draws the mascot's hats as vector paths in fixed design coordinates around the centre line x =
 * 100. drawHat picks the painter from the look, and the hat painters share only the ink pen and
 * the outfit's cap colours. They mostly fill a shape, add the parts that lie on it and stroke the
 * outline late, so that fills do not eat into the line. The simple drawing drops small details
 * that would blur at badge size.
 */
#include "ui/mascot/tovi_hats.h"

#include <QPainter>

#include "ui/mascot/tovi_paint.h"

namespace quelto {
namespace {

using P = ToviPalette;

// Always ink, whatever outline colour the figure has; only the width comes from the figure.
QPen hatPen(double w) { return toviPen(toviColor(P::ink), w); }

}  // namespace

// The darker partner of capColor, used for the bottom of the crown's gradient, the button and the
// peak.
ToviRgb capShadeColor(ToviOutfit outfit) {
  switch (outfit) {
    case ToviOutfit::traveler: return P::deepGreen;
    case ToviOutfit::sport: return {0.09, 0.09, 0.10};
    case ToviOutfit::redDress: return {0.64, 0.11, 0.19};
    case ToviOutfit::blueCasual: return {0.14, 0.31, 0.60};
    case ToviOutfit::rest: return {0.52, 0.34, 0.48};
    case ToviOutfit::pajamas: return {0.28, 0.36, 0.62};
  }
  return P::deepGreen;
}

void drawHat(QPainter& painter, const Figure& figure) {
  const double w = figure.outlineWidth();
  const ToviLook& look = figure.f.look;
  // Only the cap depends on where the mascot faces, and only the cap and the panama take colours
  // from the outfit.
  switch (look.hat) {
    case ToviHat::none: break;
    case ToviHat::cap: drawCap(look.outfit, figure.f.facing, figure.simple, painter, w); break;
    case ToviHat::panama: drawPanama(look.outfit, figure.simple, painter, w); break;
    case ToviHat::travelerHat: drawTravelerHat(figure.simple, painter, w); break;
    case ToviHat::helmet: drawHelmet(figure.simple, painter, w); break;
    case ToviHat::nightcap: drawNightcap(figure.simple, painter, w); break;
  }
}

void drawCap(ToviOutfit outfit, ToviFacing facing, bool simple, QPainter& painter, double w) {
  const ToviRgb shade = capShadeColor(outfit);
  QPainterPath crown;
  crown.moveTo(72, 62);
  // The control points at y = 20 pull the curve up only to y = 30.5, so the seams starting at 31
  // begin just inside the crown.
  crown.cubicTo(68, 20, 132, 20, 128, 62);
  crown.closeSubpath();
  fillWith(painter, crown, verticalGradient(24, capColor(outfit), 62, shade));
  strokeWith(painter, crown, hatPen(w));
  if (!simple) {
    QPainterPath seams;
    seams.moveTo(100, 31);
    seams.lineTo(100, 58);
    seams.moveTo(100, 36);
    seams.quadTo(86, 40, 80, 58);
    seams.moveTo(100, 36);
    seams.quadTo(114, 40, 120, 58);
    strokeWith(painter, seams, toviPen(toviColor(P::ink, 0.35), 1.1));
    const QPainterPath button = ellipsePath({96.5, 27, 7, 7});
    fillWith(painter, button, toviColor(shade));
    strokeWith(painter, button, toviPen(toviColor(P::ink), 1.2));
  }
  // From behind the peak is out of sight. Otherwise its crescent, 7 units thick in the middle, is
  // painted last to cover the crown's straight lower edge.
  if (facing != ToviFacing::back) {
    QPainterPath peak;
    peak.moveTo(70, 59);
    peak.quadTo(100, 78, 130, 59);
    peak.quadTo(100, 64, 70, 59);
    peak.closeSubpath();
    fillWith(painter, peak, toviColor(shade));
    strokeWith(painter, peak, hatPen(w));
  }
}

void drawPanama(ToviOutfit outfit, bool simple, QPainter& painter, double w) {
  const ToviRgb light{0.92, 0.89, 0.78};
  const ToviRgb dark{0.78, 0.74, 0.62};
  // The brim is painted before the crown, which then hides its inner edge.
  QPainterPath brim;
  brim.moveTo(76, 52);
  brim.quadTo(100, 59, 124, 52);
  brim.lineTo(148, 64);
  brim.quadTo(100, 77, 52, 64);
  brim.closeSubpath();
  fillWith(painter, brim, verticalGradient(52, light, 76, dark));
  strokeWith(painter, brim, hatPen(w));

  QPainterPath crown;
  crown.moveTo(76, 55);
  crown.lineTo(80, 33);
  crown.quadTo(100, 23, 120, 33);
  crown.lineTo(124, 55);
  crown.quadTo(100, 62, 76, 55);
  crown.closeSubpath();
  fillWith(painter, crown, verticalGradient(26, light, 60, dark));

  QPainterPath band;
  band.moveTo(77, 46);
  band.quadTo(100, 52, 123, 46);
  band.lineTo(124, 55);
  // Repeats the crown's lower curve exactly, so the band and crown end on one line. Change both
  // together.
  band.quadTo(100, 62, 76, 55);
  band.closeSubpath();
  fillWith(painter, band, toviColor(capColor(outfit)));
  // Waits until the band is filled, because the band reaches the crown's edge and would cover part
  // of the outline.
  strokeWith(painter, crown, hatPen(w));

  if (!simple) {
    QPainterPath rows;
    rows.moveTo(64, 63);
    rows.quadTo(100, 73, 136, 63);
    rows.moveTo(72, 59);
    rows.quadTo(100, 67, 128, 59);
    QPen dashed = toviPen(toviColor(dark), 0.9, Qt::RoundCap, Qt::MiterJoin);
    // Qt counts dashes in pen widths.
    dashed.setDashPattern({2.5 / 0.9, 2.0 / 0.9});
    strokeWith(painter, rows, dashed);
    // Two small holes centred at x = 83 and 117, mirrored about the middle of the hat.
    fillWith(painter, ellipsePath({81.2, 38, 3.6, 3.6}), toviColor(P::ink, 0.75));
    fillWith(painter, ellipsePath({115.2, 38, 3.6, 3.6}), toviColor(P::ink, 0.75));
  }
}

void drawTravelerHat(bool simple, QPainter& painter, double w) {
  const ToviRgb dark{0.38, 0.25, 0.15};
  const ToviRgb light{0.52, 0.36, 0.22};
  const ToviRgb band{0.12, 0.58, 0.43};
  const QPainterPath brim = ellipsePath({54, 45, 92, 19});
  fillWith(painter, brim, toviColor(dark));
  strokeWith(painter, brim, plainPen(toviColor(P::ink), w));

  QPainterPath crown;
  crown.moveTo(78, 55);
  // The two curves meet at (100, 27), below their control points at y = 22, which leaves a dent in
  // the top of the crown.
  crown.cubicTo(78, 34, 90, 22, 100, 27);
  crown.cubicTo(110, 22, 122, 34, 122, 55);
  crown.quadTo(100, 61, 78, 55);
  crown.closeSubpath();
  fillWith(painter, crown, verticalGradient(24, light, 60, dark));

  QPainterPath ribbon;
  ribbon.moveTo(78, 45);
  ribbon.quadTo(100, 51, 122, 45);
  ribbon.lineTo(122, 55);
  // The ribbon shares the crown's lower curve, and the crown is stroked only after it, as with the
  // panama.
  ribbon.quadTo(100, 61, 78, 55);
  ribbon.closeSubpath();
  fillWith(painter, ribbon, toviColor(band));
  strokeWith(painter, crown, hatPen(w));

  if (!simple) {
    // The buckle spans x from 96 to 104, centred on the ribbon.
    const QPainterPath buckle = roundedPath({96, 47, 8, 7}, 1.5);
    fillWith(painter, buckle, toviColor(P::gold));
    strokeWith(painter, buckle, plainPen(toviColor(P::deepGold), 1));
    QPainterPath feather;
    feather.moveTo(116, 48);
    feather.quadTo(134, 42, 138, 24);
    feather.quadTo(124, 28, 116, 48);
    feather.closeSubpath();
    fillWith(painter, feather, toviColor(P::paleGold));
    strokeWith(painter, feather, toviPen(toviColor(P::ink), 1.4));
  }
}

void drawHelmet(bool simple, QPainter& painter, double w) {
  const ToviRgb light{0.96, 0.96, 0.97};
  const ToviRgb dark{0.80, 0.82, 0.86};
  const QColor trim = toviColor({0.09, 0.09, 0.10});
  QPainterPath shell;
  shell.moveTo(67, 62);
  shell.cubicTo(64, 16, 136, 16, 133, 62);
  shell.quadTo(100, 71, 67, 62);
  shell.closeSubpath();
  fillWith(painter, shell, verticalGradient(24, light, 68, dark));

  painter.save();
  // The stripe runs from y = 18 to 72, past the shell's edge at about 27.5 and 66.5, so the clip
  // trims it to the curve. The save and restore keep the clip from affecting later drawing.
  painter.setClipPath(shell, Qt::IntersectClip);
  QPainterPath stripe;
  stripe.moveTo(100, 18);
  stripe.lineTo(100, 72);
  // The stripe is wider in the simple drawing, which has no vents beside it.
  strokeWith(painter, stripe, plainPen(trim, simple ? 9 : 7));
  painter.restore();
  if (!simple) {
    for (const double side : {-1.0, 1.0}) {
      QTransform place;
      // The vent is turned about its own centre first and then moved, since the last transform
      // added acts first. The sides mirror each other: centres at x = 84 and 116, tilted by about
      // 14 degrees with their tops apart.
      place.translate(100 + side * 16, 42);
      place.rotateRadians(side * 0.25);
      fillWith(painter, place.map(roundedPath({-3, -9, 6, 18}, 3)).intersected(shell), trim);
    }
  }
  strokeWith(painter, shell, hatPen(w));
}

void drawNightcap(bool simple, QPainter& painter, double w) {
  const ToviRgb light{0.40, 0.42, 0.72};
  const ToviRgb dark{0.28, 0.30, 0.58};
  const ToviRgb cream{0.98, 0.93, 0.84};
  QPainterPath cap;
  cap.moveTo(74, 58);
  // Unlike the other crowns this one is lopsided: it falls to the right and ends in a tip at (158,
  // 66).
  cap.cubicTo(76, 22, 138, 20, 158, 66);
  cap.cubicTo(150, 74, 134, 66, 128, 58);
  cap.closeSubpath();
  fillWith(painter, cap, toviGradient({100, 24}, {140, 66}, {toviColor(light), toviColor(dark)}));
  strokeWith(painter, cap, hatPen(w));
  if (!simple) {
    fillWith(painter, twinklePath(96, 38, 4.2), toviColor(P::paleGold));
    fillWith(painter, twinklePath(120, 36, 3), toviColor(P::paleGold, 0.85));
  }
  QPainterPath cuff;
  cuff.moveTo(69, 60);
  cuff.quadTo(100, 50, 131, 60);
  // An ink stroke under a cream one makes an outlined cuff with a rim of (13 - 9.6) / 2 = 1.7
  // units. It covers the cap's lower edge, so it must follow the cap.
  strokeWith(painter, cuff, toviPen(toviColor(P::ink), 13, Qt::RoundCap, Qt::MiterJoin));
  strokeWith(painter, cuff, toviPen(toviColor(cream), 9.6, Qt::RoundCap, Qt::MiterJoin));
  // Centred at (156.5, 66.5) with a radius of 8.5, so it hides the cap's pointed tip.
  const QPainterPath pompom = ellipsePath({148, 58, 17, 17});
  fillWith(painter, pompom, toviColor(cream));
  strokeWith(painter, pompom, plainPen(toviColor(P::ink), w));
}

}  // namespace quelto

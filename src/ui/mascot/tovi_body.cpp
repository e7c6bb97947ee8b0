/*
 * Paints the mascot's body, clothes and backdrop in design coordinates, and calls the head, prop
 * and outfit painters at their places in the stack. drawFigure puts down the shadow and the tent,
 * applies the lean and hands over to composeFigure, whose call order decides what covers what. The
 * functions share no state beyond the painter and the figure passed in. Low scenes move the body,
 * feet, shoulders and clothes down by the same 10 units, so these offsets must change together.
 */
#include "ui/mascot/tovi_body.h"

#include <cmath>
#include <numbers>
#include <optional>

#include <QPainter>
#include <QRadialGradient>

#include "mascot/tovi_motion.h"
#include "ui/mascot/tovi_head.h"
#include "ui/mascot/tovi_held_props.h"
#include "ui/mascot/tovi_outfits.h"
#include "ui/mascot/tovi_paint.h"
#include "ui/mascot/tovi_props.h"

namespace quelto {
namespace {

using P = ToviPalette;
using S = ToviScene;

// Angles here are in radians, while QPainter::rotate takes degrees.
constexpr double kDegrees = 180 / std::numbers::pi;

struct Shoes {
  ToviRgb main;
  std::optional<ToviRgb> accent;
};

// An accent is the colour of the lace; without one drawFeet leaves the shoe plain.
Shoes shoeColors(ToviOutfit outfit) {
  switch (outfit) {
    case ToviOutfit::traveler:
    case ToviOutfit::redDress: return {P::charcoal, std::nullopt};
    case ToviOutfit::sport: return {{0.98, 0.98, 0.97}, ToviRgb{0.09, 0.09, 0.10}};
    case ToviOutfit::blueCasual: return {{0.98, 0.93, 0.84}, ToviRgb{0.23, 0.47, 0.82}};
    case ToviOutfit::rest: return {{0.98, 0.93, 0.84}, ToviRgb{0.70, 0.50, 0.64}};
    case ToviOutfit::pajamas: return {{0.28, 0.36, 0.62}, std::nullopt};
  }
  return {P::charcoal, std::nullopt};
}

struct Sleeve {
  ToviRgb sleeve;
  ToviRgb cuff;
};

// An outfit without sleeves gives no value, and drawArm then stops after the bare fur arm and the
// paw.
std::optional<Sleeve> sleeveColors(ToviOutfit outfit) {
  switch (outfit) {
    case ToviOutfit::sport: return Sleeve{{0.09, 0.09, 0.10}, {0.20, 0.20, 0.22}};
    case ToviOutfit::blueCasual: return Sleeve{{0.23, 0.47, 0.82}, {0.14, 0.31, 0.60}};
    case ToviOutfit::rest: return Sleeve{{0.70, 0.50, 0.64}, {0.52, 0.34, 0.48}};
    case ToviOutfit::pajamas: return Sleeve{{0.67, 0.80, 0.94}, {0.28, 0.36, 0.62}};
    default: return std::nullopt;
  }
}

// The shift for clothes and tail in a low scene. It matches the numbers written out elsewhere:
// body top 132 to 142, shoes 193 to 203, shoulders 142 to 152.
double lowered(const Figure& figure) { return isLowScene(figure.f.scene) ? 10 : 0; }

void drawOutfit(QPainter& painter, const Figure& figure) {
  const ToviFacing facing = figure.f.facing;
  const double dy = lowered(figure);
  const double dx = isThreeQuarter(facing) ? -16 : 0;
  const double w = figure.outlineWidth();
  const bool simple = figure.simple;
  switch (figure.f.look.outfit) {
    case ToviOutfit::traveler:
      // The cloak seen from behind gets the figure without the shift, unlike the satchel and cape
      // below, which are drawn under a translated painter.
      if (facing == ToviFacing::back) {
        drawTravelerCloakBack(painter, figure);
      } else {
        painter.save();
        painter.translate(0, dy);
        // The satchel goes first, so the cape lies over it where they overlap.
        drawSatchel(painter, figure);
        drawTravelerCape(painter, figure);
        painter.restore();
      }
      return;
    case ToviOutfit::sport: drawSportOutfit(facing, simple, painter, dy, dx, w); return;
    case ToviOutfit::redDress: drawRedDress(facing, simple, painter, dy, w); return;
    case ToviOutfit::blueCasual:
      drawBlueCasualOutfit(facing, simple, painter, dy, w);
      if (facing != ToviFacing::back) {
        painter.save();
        painter.translate(0, dy);
        drawSatchel(painter, figure);
        painter.restore();
      }
      return;
    case ToviOutfit::rest: drawRestOutfit(facing, simple, painter, dy, w); return;
    case ToviOutfit::pajamas: drawPajamas(facing, simple, painter, dy, dx, w); return;
  }
}

bool lanternOnTheGround(S scene) {
  return scene == S::openMap || scene == S::unfurlMap || scene == S::banner || scene == S::camp ||
         scene == S::proudBadge || scene == S::sleep;
}

}  // namespace

void drawBackdrop(QPainter& painter, const ToviFrame& frame) {
  if (!frame.showsBackdrop) return;
  const ToviLook& look = frame.look;
  const double fade = backdropFade(look);
  // The layer keeps the erasing step below to the disc. Run straight on the painter, it would also
  // cut holes in whatever was painted earlier.
  paintInLayer(painter, QRectF(0, 0, 200, 220), [&](QPainter& layer) {
    const QPointF centre(100, 116);
    // The radius of 94 equals the disc's, and the last stop is transparent, so the glow dies out
    // near the rim instead of ending in a hard edge.
    QRadialGradient glow(centre, 94, centre, 0);
    glow.setColorAt(0, toviColor(look.backdropLightColor(), 0.8));
    glow.setColorAt(0.68, toviColor(look.backdropDeepColor(), 0.72));
    glow.setColorAt(1, toviColor(look.backdropDeepColor(), 0));
    fillWith(layer, ellipsePath({6, 20, 188, 188}), glow);
    if (fade > 0.02) {
      // DestinationOut removes colour in proportion to the alpha painted: nothing at y = 126,
      // rising to `fade` at y = 186. A fade of 0.6 leaves 40% of the glow there.
      layer.setCompositionMode(QPainter::CompositionMode_DestinationOut);
      QPainterPath lower;
      lower.addRect(0, 126, 200, 100);
      fillWith(layer, lower, toviGradient({100, 126}, {100, 186}, {QColor::fromRgbF(0, 0, 0, 0),
                                                                   QColor::fromRgbF(0, 0, 0, static_cast<float>(fade))}));
    }
  });
}

void drawFigure(QPainter& painter, const Figure& figure) {
  const S scene = figure.f.scene;
  fillWith(painter, ellipsePath({52, isLowScene(scene) ? 205.0 : 202.0, 96, 12}), toviColor(P::ink, 0.22));
  if (scene == S::camp) drawCampTent(painter, figure);
  // Only the lantern lighting scene leans. At a full ramp of 1 the angle is -0.09 radians, about
  // -5.2 degrees, which tips the figure to the left.
  const double lean = scene == S::lightLantern ? -0.09 * ramp(figure.f.t, 0.1, 0.3) : 0;
  painter.save();
  if (lean != 0) {
    // Turns about (100, 205), a point on the ground between the feet, so the feet stay almost in
    // place while the head swings. The shadow and tent were painted before this and remain
    // upright.
    painter.translate(100, 205);
    painter.rotate(lean * kDegrees);
    painter.translate(-100, -205);
  }
  composeFigure(painter, figure);
  painter.restore();
}

// Later calls cover earlier ones, so moving a line changes what is hidden. The arms come after the
// outfit so that paws and sleeves lie over the clothes, and the head comes after the arms.
void composeFigure(QPainter& painter, const Figure& figure) {
  const S scene = figure.f.scene;
  const bool back = figure.f.facing == ToviFacing::back;
  // The trick's cape is painted in two passes, one behind the body and one over the outfit; the
  // flag tells them apart.
  if (scene == S::hatTrick) drawHatTrickCape(painter, true, figure);
  // From the front the tail is behind the body. From the back it is nearest to the viewer, so it
  // is painted after the outfit instead.
  if (!back) drawTail(painter, figure);
  drawFeet(painter, figure);
  drawBody(painter, figure);
  drawOutfit(painter, figure);
  if (scene == S::hatTrick) drawHatTrickCape(painter, false, figure);
  if (back) drawTail(painter, figure);
  if (scene == S::fireside) drawFireside(painter, figure);
  const double ys = isLowScene(scene) ? 152 : 142;
  const ToviPoint left = leftPawPosition(figure);
  const ToviPoint right = rightPawPosition(figure);
  drawArm(painter, {78, ys}, {left.x, left.y}, figure);
  drawArm(painter, {122, ys}, {right.x, right.y}, figure);
  const ToviOffset head = headOffset(figure);
  drawHead(painter, figure, {head.dx, head.dy});
  drawHeldProps(painter, figure);
  if (lanternOnTheGround(scene)) {
    // Camp and sleep set the lantern 5 units lower than the other ground scenes.
    drawLantern(painter, scene == S::camp || scene == S::sleep ? QPointF(166, 181) : QPointF(166, 176), figure);
  }
  drawTwinkles(painter, figure);
}

void drawTail(QPainter& painter, const Figure& figure) {
  const ToviFacing facing = figure.f.facing;
  const double dx = isThreeQuarter(facing) ? 6 : facing == ToviFacing::back ? -30 : 0;
  const double dy = lowered(figure);
  // Sways by up to 3 units to either side, with a full cycle every 2π / 1.8, about 3.5, of the
  // figure's time.
  const double s = 3 * std::sin(1.8 * figure.f.time);
  // Points near the root do not sway, which keeps the tail attached to the body while its upper
  // part moves.
  const auto at = [&](double x, double y, bool sways = false) { return QPointF(x + dx + (sways ? s : 0), y + dy); };
  QPainterPath tail;
  tail.moveTo(at(122, 192));
  tail.cubicTo(at(170, 206), at(194, 176, true), at(186, 142, true));
  tail.quadTo(at(194, 132, true), at(184, 122, true));
  tail.quadTo(at(188, 108, true), at(174, 100, true));
  tail.quadTo(at(166, 96, true), at(160, 104, true));
  tail.quadTo(at(148, 104, true), at(146, 118, true));
  tail.quadTo(at(136, 128), at(142, 140));
  tail.cubicTo(at(146, 154), at(136, 166), at(122, 168));
  tail.closeSubpath();
  fillWith(painter, tail, toviGradient({176, 120}, {130, 196}, {toviColor(P::fur), toviColor(P::furShade)}));
  // A rough shape larger than the tail's end; the intersection below trims it to the tail. Its
  // points do not sway, but it reaches x = 200 while the tail's farthest control point reaches
  // 197, so the end stays covered.
  QPainterPath tip;
  tip.moveTo(at(130, 124));
  tip.quadTo(at(166, 146), at(200, 134));
  tip.lineTo(at(200, 80));
  tip.lineTo(at(130, 80));
  tip.closeSubpath();
  fillWith(painter, tip.intersected(tail), toviColor(P::cream));
  // The outline follows the cream tip, because the tip's fill runs up to the tail's edge and would
  // cover the inner half of the line.
  strokeWith(painter, tail, toviPen(toviColor(figure.outline), figure.outlineWidth()));
}

void drawFeet(QPainter& painter, const Figure& figure) {
  const bool low = isLowScene(figure.f.scene);
  const double k = low ? 8 : 0;
  const double top = low ? 203 : 193;
  const Shoes shoes = shoeColors(figure.f.look.outfit);
  // Sets the feet at x = 84 and 116, or spreads them to 76 and 124 in a low scene.
  for (const double x : {84 - k, 116 + k}) {
    const QPainterPath foot = ellipsePath({x - 13, top, 26, 15});
    fillWith(painter, foot, toviColor(shoes.main));
    if (shoes.accent) {
      QPainterPath lace;
      lace.moveTo(x - 9, top + 6);
      lace.quadTo(x, top + 10, x + 9, top + 6);
      strokeWith(painter, lace, toviPen(toviColor(*shoes.accent), 2.2, Qt::RoundCap));
    }
    strokeWith(painter, foot, plainPen(toviColor(figure.outline), figure.outlineWidth()));
  }
}

void drawBody(QPainter& painter, const Figure& figure) {
  const bool low = isLowScene(figure.f.scene);
  const QPainterPath body = ellipsePath({66, low ? 142.0 : 132.0, 68, 68});
  fillWith(painter, body, toviGradient({100, 140}, {100, 200}, {toviColor(P::fur), toviColor(P::furShade)}));
  strokeWith(painter, body, plainPen(toviColor(figure.outline), figure.outlineWidth()));
  const ToviFacing facing = figure.f.facing;
  if (facing == ToviFacing::back) return;
  // The cream belly is centred at x = 100 from the front and moves to 93.6 in a three-quarter
  // view, to suggest the turn.
  const double x = isThreeQuarter(facing) ? 73.6 : 80;
  fillWith(painter, ellipsePath({x, low ? 162.0 : 152.0, 40, 44}), toviColor(P::cream));
}

void drawArm(QPainter& painter, QPointF shoulder, QPointF paw, const Figure& figure) {
  const QColor outline = toviColor(figure.outline);
  QPainterPath arm;
  arm.moveTo(shoulder);
  arm.lineTo(paw);
  // A wide outline stroke under a narrower fur stroke leaves a rim of (15 - 10.5) / 2 = 2.25 units
  // on both sides.
  strokeWith(painter, arm, toviPen(outline, 15, Qt::RoundCap));
  strokeWith(painter, arm, toviPen(toviColor(P::fur), 10.5, Qt::RoundCap));
  const QPainterPath pad = ellipsePath({paw.x() - 7.5, paw.y() - 7.5, 15, 15});
  fillWith(painter, pad, toviColor(P::charcoal));
  strokeWith(painter, pad, plainPen(outline, 2));

  const QPointF along = paw - shoulder;
  const double length = std::hypot(along.x(), along.y());
  const auto sleeve = sleeveColors(figure.f.look.outfit);
  // The sleeve stops 9 units before the paw and its cuff takes 5 more, so a shorter arm has no
  // room for them. The test also keeps a zero length away from the division below.
  if (length <= 16 || !sleeve) return;
  const QPointF u = along / length;
  // For an arm 40 units long the sleeve ends at 31 and the cuff runs from 26 to 31, leaving the
  // paw bare.
  const QPointF end = paw - 9 * u;
  // Two discs round off the shoulder; their radii, 7.9 and 6.2, are half the widths of the cloth
  // strokes, so the rims line up.
  fillWith(painter, ellipsePath({shoulder.x() - 7.9, shoulder.y() - 7.9, 15.8, 15.8}), toviColor(P::ink));
  fillWith(painter, ellipsePath({shoulder.x() - 6.2, shoulder.y() - 6.2, 12.4, 12.4}), toviColor(sleeve->sleeve));
  QPainterPath cloth;
  cloth.moveTo(shoulder);
  cloth.lineTo(end);
  strokeWith(painter, cloth, plainPen(toviColor(P::ink), 15.8));
  strokeWith(painter, cloth, plainPen(toviColor(sleeve->sleeve), 12.4));
  QPainterPath cuff;
  cuff.moveTo(end - 5 * u);
  cuff.lineTo(end);
  // The cuff has the width of the inner stroke, so the sleeve's ink rim still shows beside it.
  strokeWith(painter, cuff, plainPen(toviColor(sleeve->cuff), 12.4));
}

}  // namespace quelto

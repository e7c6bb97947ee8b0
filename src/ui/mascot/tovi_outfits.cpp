/*
 * Paints the mascot's clothes as vector shapes around the body circle, with x = 100 as the middle
 * line. Where a piece has an outline it follows the fill, and later pieces cover earlier ones, so
 * the order of the calls is part of the picture. The satchel, cape and cloak draw at the painter's
 * current position, while the other outfits shift themselves by dy through Lowered. Seen from
 * behind, front details are left out; simple drops small details or thickens lines.
 */
#include "ui/mascot/tovi_outfits.h"

#include <cmath>

#include <QPainter>

#include "ui/mascot/tovi_paint.h"

namespace quelto {
namespace {

using P = ToviPalette;

// Channels run from 0 to 1, as toviColor hands them to QColor::fromRgbF. Several colours serve as
// the lighter and darker ends of a vertical gradient, such as kSky over kBlue.
constexpr ToviRgb kIvory{0.98, 0.93, 0.84};
constexpr ToviRgb kWhite{0.98, 0.98, 0.97};
constexpr ToviRgb kCharcoalTop{0.20, 0.20, 0.22};
constexpr ToviRgb kNearBlack{0.09, 0.09, 0.10};
constexpr ToviRgb kRose{0.98, 0.32, 0.37};
constexpr ToviRgb kRed{0.88, 0.22, 0.27};
constexpr ToviRgb kWine{0.64, 0.11, 0.19};
constexpr ToviRgb kSky{0.33, 0.57, 0.92};
constexpr ToviRgb kBlue{0.23, 0.47, 0.82};
constexpr ToviRgb kNavyTrim{0.14, 0.31, 0.60};
constexpr ToviRgb kDenim{0.19, 0.27, 0.45};
constexpr ToviRgb kMauveLight{0.80, 0.60, 0.74};
constexpr ToviRgb kMauve{0.70, 0.50, 0.64};
constexpr ToviRgb kPlum{0.52, 0.34, 0.48};
constexpr ToviRgb kIce{0.75, 0.88, 1.00};
constexpr ToviRgb kPaleBlue{0.67, 0.80, 0.94};
constexpr ToviRgb kNavy{0.28, 0.36, 0.62};

// Centre (100, 166) and radius 34, so the body spans y 132 to 200. Outfits clip to it or intersect
// with it to keep stripes and trousers inside the round shape.
QPainterPath bodyCircle() { return ellipsePath({66, 132, 68, 68}); }

QPen roundPen(const QColor& color, double width) { return toviPen(color, width, Qt::RoundCap, Qt::MiterJoin); }

// Moves the outfit down with the seated body.
class Lowered {
 public:
  // save and restore must pair, so the destructor does the second half: the early returns in
  // drawRestOutfit and drawPajamas still give the painter back as it came. It has to be declared
  // before the drawing it is to move.
  Lowered(QPainter& painter, double dy) : painter_(painter) {
    painter_.save();
    painter_.translate(0, dy);
  }
  ~Lowered() { painter_.restore(); }
  Lowered(const Lowered&) = delete;
  Lowered& operator=(const Lowered&) = delete;

 private:
  QPainter& painter_;
};

}  // namespace

void drawSatchel(QPainter& painter, const Figure& figure) {
  const double w = figure.outlineWidth();
  const QPainterPath strap = linePath({124, 138}, {70, 182});
  // The same strap is stroked twice: 3.5 over 6 leaves 1.25 of dark edge on each side.
  strokeWith(painter, strap, roundPen(toviColor(P::deepBrown), 6));
  strokeWith(painter, strap, roundPen(toviColor(P::brown), 3.5));
  const QPainterPath bag = roundedPath({44, 174, 34, 26}, 6);
  fillWith(painter, bag, toviColor(P::brown));
  strokeWith(painter, bag, plainPen(toviColor(figure.outline), w));
  const QPainterPath flap = roundedPath({44, 174, 34, 12}, 6);
  fillWith(painter, flap, toviColor(P::deepBrown));
  strokeWith(painter, flap, plainPen(toviColor(figure.outline), 1.6));
  const QPainterPath buckle = roundedPath({57, 182, 8, 7}, 1.5);
  fillWith(painter, buckle, toviColor(P::gold));
  strokeWith(painter, buckle, plainPen(toviColor(P::deepGold), 1));
  fillWith(painter, twinklePath(50, 172, 4.5), toviColor(P::gold));
}

void drawTravelerCape(QPainter& painter, const Figure& figure) {
  // Swings between -2 and 2. Added on the right and subtracted on the left, it moves the hem's
  // corners evenly, from 52 and 148 out to 50 and 150 at most. The trim uses the same f, so its
  // ends stay 3 inside those corners.
  const double f = 2 * std::sin(2.6 * figure.f.time);
  QPainterPath cape;
  cape.moveTo(66, 132);
  cape.quadTo(100, 122, 134, 132);
  cape.lineTo(148 + f, 170);
  cape.quadTo(130, 180, 112, 172);
  cape.quadTo(100, 182, 88, 172);
  cape.quadTo(70, 180, 52 - f, 170);
  cape.closeSubpath();
  fillWith(painter, cape, verticalGradient(128, P::green, 178, P::deepGreen));
  strokeWith(painter, cape, toviPen(toviColor(figure.outline), figure.outlineWidth()));
  QPainterPath trim;
  trim.moveTo(55 - f, 167);
  trim.quadTo(70, 176, 88, 169);
  trim.quadTo(100, 178, 112, 169);
  trim.quadTo(130, 176, 145 + f, 167);
  strokeWith(painter, trim, roundPen(toviColor(P::gold), 1.8));
  // The clasp is 12 wide, so 94 puts its centre at 100; for other facings 89.2 puts it at 95.2,
  // left of the middle. The green stone is placed from x too and stays centred on the clasp.
  const double x = figure.f.facing == ToviFacing::front ? 94 : 89.2;
  const QPainterPath clasp = ellipsePath({x, 129, 12, 12});
  fillWith(painter, clasp, toviColor(P::gold));
  strokeWith(painter, clasp, plainPen(toviColor(P::deepGold), 1.2));
  fillWith(painter, ellipsePath({x + 3.5, 132.5, 5, 5}), toviColor(P::green));
}

// Unlike the cape, the cloak does not flutter. A quadratic curve goes only half way to its control
// point: the hem, from 190 with its control at 204, dips to 197, and the gold trim to 192.5, so
// the trim stays above the hem.
void drawTravelerCloakBack(QPainter& painter, const Figure& figure) {
  QPainterPath cloak;
  cloak.moveTo(64, 132);
  cloak.quadTo(100, 120, 136, 132);
  cloak.lineTo(150, 190);
  cloak.quadTo(100, 204, 50, 190);
  cloak.closeSubpath();
  fillWith(painter, cloak, verticalGradient(128, P::green, 200, P::deepGreen));
  strokeWith(painter, cloak, toviPen(toviColor(figure.outline), figure.outlineWidth()));
  strokeWith(painter, curvePath({53, 186}, {100, 199}, {147, 186}), plainPen(toviColor(P::gold), 1.8));
}

void drawSportOutfit(ToviFacing facing, bool simple, QPainter& painter, double dy, double dx, double w) {
  const Lowered lowered(painter, dy);
  const QPainterPath body = bodyCircle();
  fillWith(painter, body, verticalGradient(134, kCharcoalTop, 200, kNearBlack));
  painter.save();
  // The stripes run on to y = 202 and the band past the sides; the clip cuts them at the body,
  // within any clip the caller has set. The inner save lets it end before the outline, whose outer
  // half would otherwise be cut away.
  painter.setClipPath(body, Qt::IntersectClip);
  QPainterPath stripes;
  for (const double x : {76.0, 81.5, 118.5, 124.0}) stripes.addPath(linePath({x, 140}, {x, 202}));
  strokeWith(painter, stripes, plainPen(toviColor(kWhite), simple ? 2.6 : 2.2));
  strokeWith(painter, curvePath({64, 177}, {100, 184}, {136, 177}), plainPen(toviColor(kCharcoalTop), 2.4));
  if (facing != ToviFacing::back) {
    const double x = 100 + 0.3 * dx;
    strokeWith(painter, linePath({x, 134}, {x, 177}), roundPen(toviColor(kCharcoalTop, 0.9), 1.5));
  }
  painter.restore();
  strokeWith(painter, body, plainPen(toviColor(P::ink), w));
}

void drawRedDress(ToviFacing facing, bool simple, QPainter& painter, double dy, double w) {
  const Lowered lowered(painter, dy);
  const QColor ink = toviColor(P::ink);
  QPainterPath dress;
  dress.moveTo(74, 138);
  dress.quadTo(100, 130, 126, 138);
  dress.lineTo(121, 156);
  dress.quadTo(133, 170, 150, 188);
  QPainterPath hem;
  hem.moveTo(150, 188);
  // Five scallops from right to left, each 20 wide: x goes from 150 to 130 and on to 50, and each
  // dips to 193. The hem is traced alongside as an open path, so the ivory trim follows it alone
  // and not the sides of the dress.
  for (int i = 0; i < 5; ++i) {
    const double to = 130 - 20.0 * i;
    dress.quadTo(to + 10, 198, to, 188);
    hem.quadTo(to + 10, 198, to, 188);
  }
  dress.quadTo(67, 170, 79, 156);
  dress.closeSubpath();
  fillWith(painter, dress, verticalGradient(134, kRose, 196, kWine));
  strokeWith(painter, dress, toviPen(ink, w));
  strokeWith(painter, hem.translated(0, -2.6), roundPen(toviColor(kIvory), simple ? 2.6 : 2.0));

  const QPainterPath belt = roundedPath({78, 152.5, 44, 7}, 3);
  fillWith(painter, belt, toviColor(kIvory));
  strokeWith(painter, belt, plainPen(ink, 0.55 * w));
  if (facing != ToviFacing::back) {
    QPainterPath bow = polygonPath({{100, 156}, {91, 150}, {91, 162}});
    bow.addPath(polygonPath({{100, 156}, {109, 150}, {109, 162}}));
    fillWith(painter, bow, toviColor(kWine));
    strokeWith(painter, bow, toviPen(ink, 0.5 * w));
    const QPainterPath knot = ellipsePath({97, 153, 6, 6});
    fillWith(painter, knot, toviColor(kRed));
    strokeWith(painter, knot, plainPen(ink, 0.5 * w));
    for (const double x : {79.0, 101.0}) {
      const QPainterPath collar = ellipsePath({x, 133, 20, 12});
      fillWith(painter, collar, toviColor(kIvory));
      strokeWith(painter, collar, plainPen(ink, 0.55 * w));
    }
  }
  // Outside the facing check, so the puffs are drawn from behind as well. Coming last, they cover
  // the outer ends of the collar.
  for (const double x : {69.0, 113.0}) {
    const QPainterPath puff = ellipsePath({x, 136, 18, 16});
    fillWith(painter, puff, toviColor(kRed));
    strokeWith(painter, puff, plainPen(ink, 0.7 * w));
  }
}

void drawBlueCasualOutfit(ToviFacing facing, bool simple, QPainter& painter, double dy, double w) {
  const Lowered lowered(painter, dy);
  QPainterPath jeans;
  jeans.addRect(60, 172, 80, 34);
  // Cutting the rectangle with the body circle leaves the circle's part below y = 172; the hoodie
  // drawn next hides the straight upper edge.
  fillWith(painter, jeans.intersected(bodyCircle()), toviColor(kDenim));
  QPainterPath hoodie;
  hoodie.moveTo(69, 140);
  hoodie.quadTo(100, 130, 131, 140);
  hoodie.lineTo(137, 173);
  hoodie.quadTo(100, 186, 63, 173);
  hoodie.closeSubpath();
  fillWith(painter, hoodie, verticalGradient(134, kSky, 182, kBlue));
  // Painted before the outline, so the ink line runs unbroken over the band.
  strokeWith(painter, curvePath({65, 172.5}, {100, 184.5}, {135, 172.5}), roundPen(toviColor(kNavyTrim), 6));
  strokeWith(painter, hoodie, toviPen(toviColor(P::ink), w));
  if (facing != ToviFacing::back && !simple) {
    QPainterPath pocket;
    pocket.moveTo(80, 158);
    pocket.lineTo(120, 158);
    pocket.lineTo(124, 171);
    pocket.quadTo(100, 176, 76, 171);
    pocket.closeSubpath();
    fillWith(painter, pocket, toviColor(kNavyTrim, 0.55));
    strokeWith(painter, pocket, toviPen(toviColor(kNavyTrim, 0.7), 1.3));
    QPainterPath strings = linePath({93, 139}, {91.95, 156});
    strings.addPath(linePath({107, 139}, {108.05, 156}));
    strokeWith(painter, strings, roundPen(toviColor(kIvory), 1.8));
  }
}

void drawRestOutfit(ToviFacing facing, bool simple, QPainter& painter, double dy, double w) {
  const Lowered lowered(painter, dy);
  const QColor ink = toviColor(P::ink);
  QPainterPath robe;
  robe.moveTo(64, 140);
  robe.quadTo(100, 128, 136, 140);
  robe.lineTo(141, 181);
  robe.quadTo(100, 194, 59, 181);
  robe.closeSubpath();
  fillWith(painter, robe, verticalGradient(134, kMauveLight, 190, kMauve));
  strokeWith(painter, robe, toviPen(ink, w));
  strokeWith(painter, curvePath({62, 178}, {100, 191}, {138, 178}), roundPen(toviColor(kPlum), 6.5));
  if (facing == ToviFacing::back) return;
  QPainterPath panel;
  panel.moveTo(86, 138);
  panel.quadTo(100, 146, 114, 138);
  panel.lineTo(107, 183);
  panel.lineTo(93, 183);
  panel.closeSubpath();
  fillWith(painter, panel, toviColor(kIvory));
  strokeWith(painter, panel, toviPen(ink, 0.7 * w));
  if (simple) return;
  QPainterPath ribs;
  // The ribs mirror each other about x = 100, 81 with 119 and so on, and each bends outwards by
  // 1.1.
  for (const double x : {81.0, 75.0, 69.0}) ribs.addPath(curvePath({x, 150}, {x - 2.2, 161}, {x, 172}));
  for (const double x : {119.0, 125.0, 131.0}) ribs.addPath(curvePath({x, 150}, {x + 2.2, 161}, {x, 172}));
  strokeWith(painter, ribs, roundPen(toviColor(kPlum, 0.7), 1.2));
  for (const double y : {153.0, 163.0, 173.0}) fillWith(painter, ellipsePath({98.2, y, 3.6, 3.6}), toviColor(kPlum));
}

void drawPajamas(ToviFacing facing, bool simple, QPainter& painter, double dy, double dx, double w) {
  const Lowered lowered(painter, dy);
  QPainterPath trousers;
  trousers.addRect(60, 174, 80, 34);
  fillWith(painter, trousers.intersected(bodyCircle()), toviColor(kPaleBlue));
  QPainterPath top;
  top.moveTo(68, 140);
  top.quadTo(100, 130, 132, 140);
  top.lineTo(135, 178);
  top.quadTo(100, 185, 65, 178);
  top.closeSubpath();
  fillWith(painter, top, verticalGradient(134, kIce, 184, kPaleBlue));
  strokeWith(painter, top, toviPen(toviColor(P::ink), w));
  strokeWith(painter, curvePath({66, 177}, {100, 184.5}, {134, 177}), roundPen(toviColor(kNavy), 3));
  if (facing == ToviFacing::back) return;
  // The placket and the buttons share this shift: 97.8 plus half of 4.4 is 100, so the buttons sit
  // on the line at any dx. With a dx of 10 both are centred on 103. The twinkles are fixed and do
  // not follow.
  const double x = 100 + 0.3 * dx;
  strokeWith(painter, linePath({x, 139}, {x, 179}), roundPen(toviColor(kNavy), 2.2));
  if (simple) return;
  for (const double y : {146.0, 157.0, 168.0}) {
    fillWith(painter, ellipsePath({97.8 + 0.3 * dx, y, 4.4, 4.4}), toviColor(kNavy));
  }
  fillWith(painter, twinklePath(80, 156, 3.6), toviColor(kIvory));
  fillWith(painter, twinklePath(121, 150, 3.0), toviColor(kIvory));
  fillWith(painter, twinklePath(112, 168, 3.4), toviColor(kIvory));
  fillWith(painter, twinklePath(86, 172, 2.6), toviColor(kIvory));
}

}  // namespace quelto

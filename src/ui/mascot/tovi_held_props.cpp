/*
 * Draws what the mascot holds or shows, chosen by the scene. drawHeldProps reads the paw positions
 * and the animation progress once and hands them to the drawing routines; the flag and the banner
 * look up their own. Progress values drive size, position or opacity: at zero or below the
 * animated part is left out, and opacity is capped at 1 where a value may run past it. Fades
 * multiply the painter's current opacity, so a figure that is already faded stays so.
 */
#include "ui/mascot/tovi_held_props.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QRadialGradient>

#include "mascot/tovi_motion.h"
#include "ui/mascot/tovi_paint.h"
#include "ui/mascot/tovi_props.h"

namespace quelto {
namespace {

using P = ToviPalette;
using S = ToviScene;

QPen outlinePen(const Figure& figure, double width) { return toviPen(toviColor(figure.outline), width); }

QPen roundPen(const QColor& color, double width) { return toviPen(color, width, Qt::RoundCap, Qt::RoundJoin); }

QPointF point(ToviPoint p) { return {p.x, p.y}; }

}  // namespace

// Within a scene, later calls paint over earlier ones, so the journal lies over the stamp tool.
// The switch has no default, and a scene without a case would show no prop.
void drawHeldProps(QPainter& painter, const Figure& figure) {
  const QPointF left = point(leftPawPosition(figure));
  const QPointF right = point(rightPawPosition(figure));
  const ToviPropProgress progress = propProgress(figure);
  const auto lanternInPaw = [&] { drawLantern(painter, right + QPointF(0, 2), figure); };
  // A missing badge becomes an empty text, for which drawMedal shows a twinkle.
  const QString badge = figure.f.badge ? QString::fromStdString(*figure.f.badge) : QString();
  switch (figure.f.scene) {
    case S::idle:
    case S::nod:
    case S::lightLantern:
    case S::fireside: lanternInPaw(); break;
    case S::openMap: drawMap(painter, figure, progress.mapWidth, {100, 176}, progress.pin); break;
    case S::stampDiary:
      drawStampTool(painter, figure, right);
      // The right paw holds the stamp tool in this scene, so the lantern stands at a fixed spot
      // instead.
      drawLantern(painter, {168, 178}, figure);
      drawJournal(painter, figure, false, progress.stamp);
      break;
    case S::unfurlMap: drawMap(painter, figure, progress.mapWidth, {100, 172}, progress.pin); break;
    case S::raiseFlag:
      lanternInPaw();
      drawFlag(painter, figure);
      break;
    case S::banner: drawBanner(painter, figure); break;
    case S::camp: drawJournal(painter, figure, true, 0); break;
    case S::hatTrick:
      lanternInPaw();
      // The fallback tests whether a badge exists, not whether its text is empty: no badge shows
      // "10", while a badge with empty text shows the twinkle.
      drawMedal(painter, figure, figure.f.badge ? badge : QStringLiteral("10"), left - QPointF(2, 20), 18,
                progress.medal);
      break;
    case S::proudBadge: drawMedal(painter, figure, badge, {100, 156}, 12, progress.medal); break;
    case S::trophyBag:
      lanternInPaw();
      drawTrophyCup(painter, figure, left - QPointF(0, 16), progress.cup);
      break;
    case S::sleep: drawSleepMarks(painter, figure); break;
  }
}

// The sheet keeps its height of 40 while `width` opens it sideways about the centre.
void drawMap(QPainter& painter, const Figure& figure, double width, QPointF centre, double pin) {
  const QRectF m(centre.x() - width / 2, centre.y() - 20, width, 40);
  QPainterPath sheet;
  sheet.moveTo(m.left(), m.top() + 2);
  sheet.quadTo(m.center().x(), m.top() - 3, m.right(), m.top() + 2);
  sheet.lineTo(m.right(), m.bottom());
  sheet.quadTo(m.center().x(), m.bottom() - 4, m.left(), m.bottom());
  sheet.closeSubpath();
  fillWith(painter, sheet, toviColor(P::paper));
  strokeWith(painter, sheet, outlinePen(figure, 2));
  // A sheet this narrow is left blank. The route starts 8 from the left edge and ends 12 from the
  // right, which would leave it little room; the pin is skipped as well.
  if (width <= 40) return;

  QPainterPath folds = linePath({m.left() + width / 3, m.top() + 1}, {m.left() + width / 3, m.bottom() - 2});
  folds.addPath(linePath({m.left() + 2 * width / 3, m.top() + 1}, {m.left() + 2 * width / 3, m.bottom() - 2}));
  strokeWith(painter, folds, toviPen(toviColor(P::furShade, 0.35), 1));
  QPainterPath route;
  route.moveTo(m.left() + 8, m.bottom() - 9);
  route.cubicTo(m.left() + 0.35 * width, m.top() + 2, m.left() + 0.6 * width, m.bottom() - 2, m.right() - 12,
                m.top() + 12);
  QPen dashed = roundPen(toviColor(P::deepGreen), 2);
  // Qt multiplies dash lengths by the pen width, so dividing by 2 gives dashes of 4 and gaps of
  // 3.5. The divisor must follow the width given to roundPen above.
  dashed.setDashPattern({4 / 2.0, 3.5 / 2.0});  // in pen widths
  strokeWith(painter, route, dashed);
  if (pin <= 0) return;

  // The pin's point lands where the route ends, 12 in from the right and 12 below the top. It
  // falls 26 units on the way: at pin = 0.5 it is still 13 too high, and a value above 1 carries
  // it slightly below the end.
  const double px = m.right() - 12;
  const double py = m.top() + 12 - 26 * (1 - pin);
  painter.save();
  painter.setOpacity(painter.opacity() * std::min(pin, 1.0));
  QPainterPath marker;
  marker.moveTo(px, py);
  marker.quadTo(px - 6, py - 4, px - 6, py - 10);
  // Starts at the left of the circle and sweeps clockwise over the top to the right; a positive
  // sweep would run round the bottom.
  marker.arcTo(QRectF(px - 6, py - 17, 12, 12), 180, -180);
  marker.quadTo(px + 6, py - 4, px, py);
  marker.closeSubpath();
  fillWith(painter, marker, toviColor(P::green));
  strokeWith(painter, marker, outlinePen(figure, 1.6));
  fillWith(painter, ellipsePath({px - 2.5, py - 13.5, 5, 5}), toviColor(P::gold));
  painter.restore();
}

void drawJournal(QPainter& painter, const Figure& figure, bool withStar, double stamp) {
  // Top of the spine, from which both pages, rows, star and stamp are measured; changing it moves
  // the whole journal.
  const double b = figure.f.scene == S::camp ? 192 : 188;
  QPainterPath left;
  left.moveTo(56, b + 4);
  left.quadTo(78, b - 6, 100, b);
  left.lineTo(100, b + 24);
  left.quadTo(76, b + 18, 52, b + 26);
  left.closeSubpath();
  QPainterPath right;
  right.moveTo(100, b);
  right.quadTo(122, b - 6, 144, b + 4);
  right.lineTo(148, b + 26);
  right.quadTo(124, b + 18, 100, b + 24);
  right.closeSubpath();
  for (const QPainterPath& page : {left, right}) {
    fillWith(painter, page, toviColor(P::paper));
    strokeWith(painter, page, outlinePen(figure, 2));
  }
  QPainterPath rows;
  for (const double k : {8.0, 13.0, 18.0}) {
    rows.addPath(linePath({62, b + k + 2}, {94, b + k}));
    // Rows on the right page stop at x = 122 to leave room for the stamp, and are left out when
    // the star takes their place.
    if (!withStar) rows.addPath(linePath({106, b + k}, {122, b + k + 1}));
  }
  strokeWith(painter, rows, toviPen(toviColor(P::furShade, 0.5), 1));
  if (withStar) fillWith(painter, twinklePath(124, b + 12, 5), toviColor(P::gold));
  if (stamp <= 0) return;

  // The stamp grows about (128, b + 13) from 0.6 of its size: at stamp = 0.5 the scale is 0.8 and
  // the disc is 14.4 across instead of 18. The tick is built from the same scale, so it keeps its
  // place on the disc.
  const double s = 0.6 + 0.4 * stamp;
  painter.save();
  painter.setOpacity(painter.opacity() * std::min(stamp, 1.0));
  const QPainterPath disc = ellipsePath({128 - 9 * s, b + 13 - 9 * s, 18 * s, 18 * s});
  fillWith(painter, disc, toviColor(P::gold));
  strokeWith(painter, disc, toviPen(toviColor(P::deepGold), 1.6));
  strokeWith(painter,
             polygonPath({{128 - 4 * s, b + 13}, {128 - s, b + 13 + 3.5 * s}, {128 + 5 * s, b + 13 - 4 * s}}, false),
             roundPen(toviColor(P::deepGreen), 2.2));
  painter.restore();
}

void drawStampTool(QPainter& painter, const Figure& figure, QPointF at) {
  const QPainterPath handle = roundedPath({at.x() - 4, at.y() - 4, 8, 14}, 4);
  fillWith(painter, handle, toviColor(P::brown));
  strokeWith(painter, handle, outlinePen(figure, 1.6));
  // The base overlaps the handle by 1 and is drawn after it, hiding the handle's lower end.
  const QPainterPath base = roundedPath({at.x() - 9, at.y() + 9, 18, 6}, 2);
  fillWith(painter, base, toviColor(P::gold));
  strokeWith(painter, base, outlinePen(figure, 1.6));
}

void drawFlag(QPainter& painter, const Figure& figure) {
  const ToviPoint paw = leftPawPosition(figure);
  const double lx = paw.x;
  // The pole rises 108 above the paw but stops at y = 4: a paw at 120 gives 12, one at 100 gives 4
  // instead of -8. The knob reaches 4 above the pole's top, so the limit keeps it from passing y =
  // 0.
  const double top = std::max(paw.y - 108, 4.0);
  strokeWith(painter, linePath({lx, paw.y + 26}, {lx, top}), toviPen(toviColor(P::deepBrown), 3.5, Qt::RoundCap));
  const double a = propProgress(figure).cloth;
  if (a <= 0) return;
  // The wave is added to the free edge and the control points, not to the two corners at the pole,
  // so the cloth flutters while staying attached.
  const double wave = 4 * std::sin(4 * figure.f.time);
  QPainterPath cloth;
  cloth.moveTo(lx + 1, top + 2);
  cloth.quadTo(lx + 22, top - 2 + wave, lx + 44 * a, top + 12 + wave);
  cloth.quadTo(lx + 22, top + 26 + wave, lx + 1, top + 26);
  cloth.closeSubpath();
  fillWith(painter, cloth, toviColor(P::green));
  strokeWith(painter, cloth, outlinePen(figure, 2));
  // Holds the twinkle back until `a` passes 0.04, when its size exceeds 0.2.
  if (5 * a > 0.2) fillWith(painter, twinklePath(lx + 15, top + 13, 5 * a), toviColor(P::gold));
  fillWith(painter, ellipsePath({lx - 3.5, top - 4, 7, 7}), toviColor(P::gold));
}

// The cloth hangs between the poles and follows the paws, but its middle control points and the
// twinkles are fixed around x = 100, so the paws need to stay roughly even about that line.
void drawBanner(QPainter& painter, const Figure& figure) {
  const ToviPoint l = leftPawPosition(figure);
  const ToviPoint r = rightPawPosition(figure);
  QPainterPath poles = linePath({l.x, l.y + 30}, {l.x, 2});
  poles.addPath(linePath({r.x, r.y + 30}, {r.x, 2}));
  strokeWith(painter, poles, toviPen(toviColor(P::deepBrown), 3.5, Qt::RoundCap));
  const double a = propProgress(figure).cloth;
  if (a <= 0) return;
  const double wave = 3 * std::sin(3 * figure.f.time);
  const double drop = 28 * a;
  QPainterPath cloth;
  cloth.moveTo(l.x, 4);
  cloth.quadTo(100, wave, r.x, 4);
  cloth.lineTo(r.x, 4 + drop);
  cloth.quadTo(100, 10 + drop + wave, l.x, 4 + drop);
  cloth.closeSubpath();
  fillWith(painter, cloth, toviGradient({100, 4}, {100, 4 + drop}, {toviColor(P::green), toviColor(P::deepGreen)}));
  strokeWith(painter, cloth, toviPen(toviColor(P::gold), 2.4));
  // The twinkles wait until the cloth has dropped more than 22.4 of its 28 units, so there is room
  // for them. They sit halfway down and take 0.3 of the wave to move with the cloth.
  if (a > 0.8) {
    const double yc = 4 + 0.5 * drop + 0.3 * wave;
    fillWith(painter, twinklePath(74, yc, 5), toviColor(P::paleGold));
    fillWith(painter, twinklePath(100, yc, 7), toviColor(P::paleGold));
    fillWith(painter, twinklePath(126, yc, 5), toviColor(P::paleGold));
  }
}

void drawMedal(QPainter& painter, const Figure& figure, const QString& text, QPointF centre, double radius,
               double progress) {
  if (progress <= 0) return;
  const double x = centre.x();
  const double y = centre.y();
  // Growth starts at 0.7 of the radius: 18 at half progress gives 15.3. The other measures are
  // fractions of rm, so ribbon, rim and text grow together.
  const double rm = radius * (0.7 + 0.3 * progress);
  painter.save();
  painter.setOpacity(painter.opacity() * std::min(progress, 1.0));
  // The tails start under the disc, which is painted after them and hides their upper ends.
  QPainterPath tails = polygonPath({{x - 0.5 * rm, y + 0.6 * rm}, {x - 0.75 * rm, y + 1.6 * rm}, {x - 0.25 * rm, y + 1.3 * rm}});
  tails.addPath(polygonPath({{x + 0.5 * rm, y + 0.6 * rm}, {x + 0.75 * rm, y + 1.6 * rm}, {x + 0.25 * rm, y + 1.3 * rm}}));
  fillWith(painter, tails, toviColor(P::green));
  strokeWith(painter, tails, outlinePen(figure, 1.4));

  const QPainterPath disc = ellipsePath({x - rm, y - rm, 2 * rm, 2 * rm});
  // The gradient is centred up and to the left, as if lit from there. The far edge of the disc
  // lies about 1.42 rm from that point, so a radius of 1.4 rm brings the darkest gold right to
  // that edge.
  const QPointF focus(x - 0.3 * rm, y - 0.3 * rm);
  QRadialGradient shine(focus, 1.4 * rm, focus, 1);
  shine.setColorAt(0, toviColor(P::paleGold));
  shine.setColorAt(0.5, toviColor(P::gold));
  shine.setColorAt(1, toviColor(P::deepGold));
  fillWith(painter, disc, shine);
  strokeWith(painter, disc, outlinePen(figure, 2));
  strokeWith(painter, ellipsePath({x - 0.78 * rm, y - 0.78 * rm, 1.56 * rm, 1.56 * rm}),
             toviPen(toviColor(P::deepGold, 0.7), 1.2));
  if (!text.isEmpty()) {
    // Longer texts get a smaller size to fit the disc: with rm = 12, "10" is drawn at 11.4 and
    // "100" at 9.
    drawHeavyText(painter, text, centre, (text.size() <= 2 ? 0.95 : 0.75) * rm, toviColor(P::deepGreen));
  } else if (0.5 * rm > 0.2) {
    fillWith(painter, twinklePath(x, y, 0.5 * rm), toviColor(P::deepGreen));
  }
  painter.restore();
}

// Progress only fades the cup in; its size and place stay fixed.
void drawTrophyCup(QPainter& painter, const Figure& figure, QPointF at, double progress) {
  if (progress <= 0) return;
  const double x = at.x();
  const double y = at.y();
  painter.save();
  painter.setOpacity(painter.opacity() * std::min(progress, 1.0));
  QPainterPath bowl;
  bowl.moveTo(x - 11, y - 12);
  bowl.lineTo(x + 11, y - 12);
  bowl.quadTo(x + 11, y + 3, x, y + 4);
  bowl.quadTo(x - 11, y + 3, x - 11, y - 12);
  bowl.closeSubpath();
  fillWith(painter, bowl, toviColor(P::gold));
  strokeWith(painter, bowl, outlinePen(figure, 1.8));
  fillWith(painter, roundedPath({x - 7, y + 4, 14, 5}, 2), toviColor(P::deepGold));
  fillWith(painter, twinklePath(x, y - 5, 4), toviColor(P::paleGold));
  painter.restore();
}

// Erases a second circle, shifted 10 right and 6 up, from the full one, leaving the lower left
// crescent. DestinationOut removes whatever lies beneath, so the painter must be on a separate
// layer or the picture behind would lose a hole too. Black serves only for its full alpha.
void drawCrescentMoon(QPainter& painter) {
  fillWith(painter, ellipsePath({150, 14, 30, 30}), toviColor(P::paleGold));
  painter.save();
  painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
  fillWith(painter, ellipsePath({160, 8, 30, 30}), QColor(Qt::black));
  painter.restore();
}

void drawSleepMarks(QPainter& painter, const Figure& figure) {
  // The layer's bounds, x 148 to 192 and y 6 to 46, contain both the moon and the circle that cuts
  // it.
  paintInLayer(painter, QRectF(148, 6, 44, 40), [](QPainter& layer) { drawCrescentMoon(layer); });
  fillWith(painter, twinklePath(140, 22, 3), toviColor(P::paleGold, 0.8));
  fillWith(painter, twinklePath(184, 52, 2.4), toviColor(P::gold, 0.8));
  for (const ToviSleepLetter& letter : sleepLetters(figure.f.time)) {
    if (letter.opacity <= 0) continue;
    drawSleepLetter(painter, {letter.centre.x, letter.centre.y}, letter.size, toviColor(P::paleGold, letter.opacity));
  }
}

}  // namespace quelto

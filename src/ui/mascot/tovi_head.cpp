/*
 * Paints the mascot's head from back to front, in design coordinates centred on x = 100. drawHead
 * places the painter once, by offset and tilt, and the parts are then drawn in that moved space.
 * Ears and tufts come first so that the head ellipse hides their inner edges; muzzle, eyes, nose
 * and mouth follow unless the figure faces away, and the hat comes last. The emotion picks the
 * shapes of eyes and mouth, while the simple flag drops small details and enlarges or thickens
 * others.
 */
#include "ui/mascot/tovi_head.h"

#include <cmath>
#include <numbers>

#include <QPainter>

#include "mascot/tovi_motion.h"
#include "ui/mascot/tovi_hats.h"
#include "ui/mascot/tovi_paint.h"

namespace quelto {
namespace {

using E = ToviEmotion;
using P = ToviPalette;

// The figure's angles are in radians, but QPainter::rotate takes degrees.
constexpr double kDegrees = 180 / std::numbers::pi;

QPen outlinePen(const Figure& figure, double width, Qt::PenCapStyle cap = Qt::RoundCap) {
  return toviPen(toviColor(figure.outline), width, cap, Qt::MiterJoin);
}

// Here `left` means the side with the smaller x. With side = 1 the base runs from x = 72 to 92 and
// the tip stands at (60, 14); side = -1 mirrors this about x = 100. `e` shifts the whole ear
// sideways, pivot included.
void drawEar(QPainter& painter, const Figure& figure, bool left, double e, double angle) {
  const double side = left ? 1 : -1;
  const QPointF a(100 - side * 28 + e, 58);
  const QPointF b(100 - side * 8 + e, 50);
  const QPointF tip(100 - side * 40 + e, 14);
  QPainterPath ear;
  ear.moveTo(a);
  ear.quadTo(100 - side * 36.4 + e, 36, tip.x(), tip.y());
  ear.quadTo(100 - side * 16 + e, 32, b.x(), b.y());
  ear.closeSubpath();
  const QPointF pivot(100 - side * 18 + e, 54);

  // Turns the ear about a point at its base instead of the origin. rotate() turns clockwise for
  // positive values, so the sign is flipped between the sides and a positive angle leans both ears
  // outwards.
  painter.save();
  painter.translate(pivot);
  painter.rotate((left ? -angle : angle) * kDegrees);
  painter.translate(-pivot);
  fillWith(painter, ear, toviColor(P::fur));
  // The band ends at y = 27 in the ear's own turned space, so the dark tip, which starts at y =
  // 14, moves with the ear.
  QPainterPath tipBand;
  tipBand.addRect(0, 0, 200, 27);
  fillWith(painter, ear.intersected(tipBand), toviColor(P::charcoal));
  if (!figure.simple && figure.f.facing != ToviFacing::back) {
    fillWith(painter, innerEarPath(a, b, tip), toviColor(P::pink));
  }
  // Stroked last, because the fills would otherwise cover the inner half of the line.
  strokeWith(painter, ear, toviPen(toviColor(figure.outline), figure.outlineWidth()));
  painter.restore();
}

QPainterPath headEllipse() { return ellipsePath(QRectF(44, 42, 112, 94)); }

// A closed eye as one curve. Its ends lie `a` eye widths either side of the centre at height y0,
// and yc is the height of the control point, both measured downwards from the centre. A yc above
// the ends, as in 4 and -9, arches the curve upwards; one below them, as in 1 and 8, lets it sag.
struct ClosedEye {
  double a, y0, yc, width;
};

// Returns nothing for an eye that drawEye must paint open. A simple figure shuts its eyes only for
// sleepy and wink, with a thicker line, so happy, overjoyed and content keep open eyes there.
std::optional<ClosedEye> closedEye(const Figure& figure, bool isLeft) {
  const E emotion = figure.f.emotion;
  const bool simple = figure.simple;
  if (simple) {
    if (emotion == E::sleepy) return ClosedEye{0.42, 1, 8, 4.2};
    if (emotion == E::wink && !isLeft) return ClosedEye{0.42, 4, -9, 4.2};
    return std::nullopt;
  }
  switch (emotion) {
    case E::happy: return ClosedEye{0.42, 4, -9, 3.2};
    case E::wink:
      if (isLeft) return std::nullopt;
      return ClosedEye{0.42, 4, -9, 3.2};
    case E::overjoyed: return ClosedEye{0.46, 5, -13, 3.8};
    case E::content: return ClosedEye{0.42, -1, 9, 3.2};
    case E::sleepy: return ClosedEye{0.42, 1, 8, 3.2};
    default: return std::nullopt;
  }
}

}  // namespace

// For the left ear, with a = (72, 58), b = (92, 50) and tip = (60, 14), the corners are (76.4,
// 54), (63, 30) and (88, 49). Starting 16 below the tip keeps the pink clear of the dark band. The
// side is read from a.x, so an ear's outer base must stay on its own side of x = 100.
QPainterPath innerEarPath(QPointF a, QPointF b, QPointF tip) {
  const double k = a.x() < 100 ? 3 : -3;
  return polygonPath({{a.x() + 0.22 * (b.x() - a.x()), a.y() - 4},
                      {tip.x() + k, tip.y() + 16},
                      {b.x() - 0.2 * (b.x() - a.x()), b.y() - 1}});
}

void drawCrest(QPainter& painter, const Figure& figure) {
  // Only the topmost point uses the sway, moving between x = 106.5 and 109.5; the base stays fixed
  // to the head.
  const double sway = 1.5 * std::sin(5 * figure.f.time);
  QPainterPath crest;
  crest.moveTo(91, 48);
  crest.quadTo(84, 38, 95, 29);
  crest.quadTo(97, 35, 100, 37);
  crest.quadTo(99, 24, 108 + sway, 16);
  crest.quadTo(112, 28, 114, 38);
  crest.quadTo(118, 44, 110, 48);
  crest.closeSubpath();
  fillWith(painter, crest, toviGradient({104, 16}, {100, 48}, {toviColor(P::paleGold), toviColor(P::gold),
                                                                 toviColor(P::fur)}));
  strokeWith(painter, crest, toviPen(toviColor(figure.outline), figure.outlineWidth()));
}

void drawEye(QPainter& painter, const Figure& figure, bool isLeft, QPointF centre, double s) {
  const double cx = centre.x();
  const double cy = centre.y();
  const double m = figure.simple ? 1.25 : 1;
  const double w = 22 * s * m;
  const double h = 27 * m;
  const E emotion = figure.f.emotion;
  const QColor ink = toviColor(figure.outline);

  if (const auto closed = closedEye(figure, isLeft)) {
    strokeWith(painter, curvePath({cx - closed->a * w, cy + closed->y0}, {cx, cy + closed->yc},
                             {cx + closed->a * w, cy + closed->y0}),
               outlinePen(figure, closed->width));
    // Adds a small crease at the outer corner; wp changes sign so that it points away from the
    // nose on either eye.
    if (emotion == E::sleepy && !figure.simple) {
      const double wp = isLeft ? -w : w;
      strokeWith(painter, curvePath({cx + 0.42 * wp, cy + 1}, {cx + 0.5 * wp, cy + 2}, {cx + 0.56 * wp, cy + 5}),
                 outlinePen(figure, 2));
    }
    return;
  }

  // k enlarges the eyeball and, through r, the iris. Pupil, highlights and brows are placed from
  // cx, cy and w, so they do not grow with it.
  const double k = emotion == E::surprised || emotion == E::delighted ? 1.12 : emotion == E::curious ? 1.05 : 1;
  const QRectF r(cx - k * w / 2, cy - k * h / 2, k * w, k * h);
  const QPainterPath eye = ellipsePath(r);
  fillWith(painter, eye, ink);

  // The inset leaves a rim of ink around the iris. Moving the iris down by 1.5 makes that rim 5
  // thick at the top and 2 at the bottom.
  const QRectF inset = r.adjusted(3.2 * s, 3.5, -3.2 * s, -3.5);
  fillWith(painter, ellipsePath(inset.translated(0, 1.5)),
           toviGradient(inset.topLeft(), inset.bottomLeft(),
                        {toviColor(P::deepGreen), toviColor(P::green), toviColor(P::paleGold, 0.9)}));

  const double p = emotion == E::surprised ? 6 : emotion == E::delighted ? 10.5 : 9;
  QPointF gaze(0, 0);
  if (emotion == E::proud) gaze = {0, -1.8};
  if (emotion == E::curious) gaze = {2.4, -2.6};
  fillWith(painter, ellipsePath(QRectF(cx + gaze.x() - s * p / 2, cy + 1 + gaze.y() - p / 2, s * p, p)), ink);

  // The highlight sits to the left in both eyes instead of being mirrored, so the light seems to
  // come from one side.
  fillWith(painter, ellipsePath(QRectF(cx - 0.32 * w, cy - 10, 8 * s, 8)), QColor(Qt::white));
  if (!figure.simple) {
    fillWith(painter, ellipsePath(QRectF(cx + 0.12 * w, cy + 4, 3.6 * s, 3.6)), QColor::fromRgbF(1, 1, 1, 0.9f));
  }

  // The end of the brow away from the nose, needed by the expressions whose brows slant.
  const double outer = isLeft ? cx - 0.45 * w : cx + 0.45 * w;
  const auto brow = [&](double y, double yc, double width) {
    strokeWith(painter, curvePath({cx - 0.35 * w, y}, {cx, yc}, {cx + 0.35 * w, y}), outlinePen(figure, width));
  };
  // A lid is fur painted over the finished eye; cutting it to the eye's shape keeps it off the
  // head around it.
  const auto lid = [&](const QPainterPath& shape) { fillWith(painter, shape.intersected(eye), toviColor(P::fur)); };
  // IntersectClip narrows a clip the caller may have set instead of replacing it, and restore()
  // lifts it again before the next stroke.
  const auto clippedStroke = [&](const QPainterPath& line, double width) {
    painter.save();
    painter.setClipPath(eye, Qt::IntersectClip);
    strokeWith(painter, line, outlinePen(figure, width));
    painter.restore();
  };
  switch (emotion) {
    case E::proud: brow(cy - 14, cy - 19, 2.3); break;
    case E::curious: {
      const double raise = isLeft ? 0 : 5;
      brow(cy - 15 - raise, cy - 19 - raise, 2.3);
      break;
    }
    case E::welcome: brow(cy - 14, cy - 18, 2.0); break;
    case E::delighted:
      brow(cy - 17, cy - 22, 2.4);
      fillWith(painter, twinklePath(cx + 0.18 * w, cy + 5, figure.simple ? 3.0 : 4.2), QColor(Qt::white));
      break;
    case E::sad: {
      const double inner = isLeft ? cx + 0.4 * w : cx - 0.4 * w;
      // The end near the nose is 6 higher than the outer end, which gives the sad slant. The
      // determined brow slopes the other way, with its inner end 5 lower.
      strokeWith(painter, curvePath({outer, cy - 14}, {(outer + inner) / 2, cy - 17}, {inner, cy - 20}),
                 outlinePen(figure, 2.4));
      QPainterPath band;
      band.addRect(r.left() - 1, r.top() - 1, r.width() + 2, 0.28 * r.height());
      lid(band);
      const double y = r.top() + 0.28 * r.height();
      clippedStroke(curvePath({r.left(), y}, {cx, r.top() + 0.32 * r.height()}, {r.right(), y}), 2.0);
      break;
    }
    case E::determined: {
      const double inner = 2 * cx - outer;
      strokeWith(painter, curvePath({outer, cy - 18}, {cx, cy - 17}, {inner, cy - 13}), outlinePen(figure, 2.6));
      lid(polygonPath({{outer - 2, r.top() - 2},
                       {inner + 2, r.top() - 2},
                       {inner + 2, r.top() + 0.3 * r.height()},
                       {outer - 2, r.top() + 0.16 * r.height()}}));
      break;
    }
    case E::tired: {
      const double y = r.top() + 0.42 * r.height();
      const double yc = r.top() + 0.3 * r.height();
      QPainterPath shape;
      shape.moveTo(r.left() - 1, r.top() - 1);
      shape.lineTo(r.right() + 1, r.top() - 1);
      shape.lineTo(r.right() + 1, y);
      shape.quadTo(cx, yc, r.left() - 1, y);
      shape.closeSubpath();
      lid(shape);
      clippedStroke(curvePath({r.left() + 1, y}, {cx, yc}, {r.right() - 1, y}), figure.simple ? 3.0 : 2.0);
      if (!figure.simple) {
        strokeWith(painter, curvePath({cx - 0.3 * w, r.bottom() + 3}, {cx, r.bottom() + 6}, {cx + 0.3 * w, r.bottom() + 3}),
                   toviPen(toviColor(P::furShade, 0.45), 1.4, Qt::RoundCap, Qt::MiterJoin));
      }
      break;
    }
    // Other emotions get no brow or lid. In a simple figure that includes happy, overjoyed and
    // content, whose eyes are open.
    default: break;
  }
}

// Shapes are placed relative to `at` with y growing downwards, so a control point below the ends
// gives a smile and one above them, as for sad, a frown. The switch has no default: an emotion
// without a case would draw no mouth.
void drawMouth(QPainter& painter, const Figure& figure, QPointF at) {
  const double x = at.x();
  const double y = at.y();
  const QColor ink = toviColor(figure.outline);
  const auto line = [&](QPointF from, QPointF control, QPointF to, double width) {
    strokeWith(painter, curvePath(from, control, to), outlinePen(figure, width));
  };
  // Returns the outline so that a caller can cut teeth or tongue to it, as overjoyed does.
  const auto open = [&](double half, double top, double depth) {
    QPainterPath mouth = curvePath({x - half, y + top}, {x, y + depth}, {x + half, y + top});
    mouth.closeSubpath();
    fillWith(painter, mouth, ink);
    return mouth;
  };
  const auto tongue = [&](QRectF rect) { fillWith(painter, ellipsePath(rect), toviColor(P::blush)); };
  // With content's values (10, 0, 9, 3) the smile ends at x ± 10, and each tick runs from 12 out
  // and 2 up to 10.5 out and 2.5 down.
  const auto smileWithTicks = [&](double half, double y0, double depth, double tick) {
    QPainterPath path = curvePath({x - half, y + y0}, {x, y + depth}, {x + half, y + y0});
    const double t0 = y0 - 2;
    path.moveTo(x - (half + 2), y + t0);
    path.quadTo(x - (half + 3.5), y + t0 + tick, x - (half + 0.5), y + t0 + 4.5);
    path.moveTo(x + (half + 2), y + t0);
    path.quadTo(x + (half + 3.5), y + t0 + tick, x + (half + 0.5), y + t0 + 4.5);
    strokeWith(painter, path, outlinePen(figure, 2.3));
  };
  switch (figure.f.emotion) {
    case E::neutral:
    case E::determined: {
      QPainterPath w = curvePath({x - 7, y}, {x - 3.5, y + 4.5}, {x, y});
      w.quadTo(x + 3.5, y + 4.5, x + 7, y);
      strokeWith(painter, w, outlinePen(figure, 2.2));
      break;
    }
    case E::happy:
      open(9, -1, 13);
      tongue({x - 4.5, y + 3, 9, 5});
      break;
    case E::proud: line({x - 7, y + 1}, {x + 2, y + 6}, {x + 8, y - 2}, 2.4); break;
    case E::sad: line({x - 6, y + 4}, {x, y - 1}, {x + 6, y + 4}, 2.2); break;
    case E::surprised: fillWith(painter, ellipsePath({x - 3.5, y, 7, 8}), ink); break;
    case E::sleepy: fillWith(painter, ellipsePath({x - 2.5, y + 1, 5, 5.5}), toviColor(figure.outline, 0.85)); break;
    case E::waking: line({x - 7, y + 1}, {x, y + 6}, {x + 7, y + 1}, 2.2); break;
    case E::tired: line({x - 6, y + 3}, {x, y + 4.5}, {x + 6, y + 3}, 2.2); break;
    case E::wink: line({x - 8, y}, {x, y + 10}, {x + 8, y}, 2.4); break;
    case E::curious:
      fillWith(painter, ellipsePath({x - 3, y + 1, 7, 8}), ink);
      tongue({x - 1.2, y + 5.2, 4, 3});
      break;
    case E::content: smileWithTicks(10, 0, 9, 3); break;
    case E::delighted:
      open(11, -1, 18);
      tongue({x - 5.5, y + 6, 11, 6.5});
      break;
    case E::overjoyed: {
      const QPainterPath mouth = open(13, -2, 21);
      // The teeth band is 28 wide and starts at y - 3, beyond the mouth's 26 and y - 2, so the cut
      // alone shapes its edges.
      QPainterPath teeth;
      teeth.addRect(x - 14, y - 3, 28, 5);
      fillWith(painter, teeth.intersected(mouth), QColor(Qt::white));
      fillWith(painter, ellipsePath({x - 6.5, y + 8, 13, 9}).intersected(mouth), toviColor(P::blush));
      break;
    }
    case E::welcome: {
      // These numbers equal smileWithTicks(9, 0.5, 10, 3) written out, so a change to that lambda
      // does not reach this mouth.
      QPainterPath path = curvePath({x - 9, y + 0.5}, {x, y + 10}, {x + 9, y + 0.5});
      path.moveTo(x - 11, y - 1.5);
      path.quadTo(x - 12.5, y + 1.5, x - 9.5, y + 3);
      path.moveTo(x + 11, y - 1.5);
      path.quadTo(x + 12.5, y + 1.5, x + 9.5, y + 3);
      strokeWith(painter, path, outlinePen(figure, 2.3));
      break;
    }
  }
}

void drawHead(QPainter& painter, const Figure& figure, QPointF offset) {
  painter.save();
  painter.translate(offset);
  const double tilt = headTilt(figure);
  // The offset is applied before the tilt, so the pivot travels with the head.
  if (tilt != 0) {
    painter.translate(100, 132);
    painter.rotate(tilt * kDegrees);
    painter.translate(-100, -132);
  }
  const ToviFacing facing = figure.f.facing;
  const double w = figure.outlineWidth();
  // A three-quarter head is turned by sliding its parts to the left by different amounts: ears 5,
  // face 16, far eye 8.8. The eyes then sit at x = 63 and 112.2 instead of 79 and 121, and s2
  // narrows the far eye and cheek.
  const double e = isThreeQuarter(facing) ? -5 : 0;
  const double b = isThreeQuarter(facing) ? -16 : 0;
  const double s2 = isThreeQuarter(facing) ? 0.72 : 1.0;
  const QPen outline = toviPen(toviColor(figure.outline), w);

  const double ears = earAngle(figure);
  drawEar(painter, figure, true, e, ears);
  drawEar(painter, figure, false, e, ears);

  QPainterPath tufts = polygonPath({{50, 84}, {28, 98}, {42, 101}, {30, 114}, {50, 115}, {60, 124}});
  tufts.addPath(polygonPath({{150, 84}, {172, 98}, {158, 101}, {170, 114}, {150, 115}, {140, 124}}));
  fillWith(painter, tufts, toviGradient({100, 88}, {100, 116}, {toviColor(P::fur), toviColor(P::cream)}));
  strokeWith(painter, tufts, outline);

  const QPainterPath head = headEllipse();
  fillWith(painter, head, toviGradient({100, 46}, {100, 136}, {toviColor(P::fur), toviColor(P::furShade)}));
  strokeWith(painter, head, plainPen(toviColor(figure.outline), w));

  if (figure.f.look.hat == ToviHat::none && !figure.simple) drawCrest(painter, figure);

  if (facing != ToviFacing::back) {
    // The muzzle's outer ends stay at x = 40 and 160 and its bottom at 140, outside the ellipse
    // (44 to 156, down to 136), so the cut below follows the head's edge even when `b` shifts the
    // middle.
    QPainterPath muzzle;
    muzzle.moveTo(40, 98);
    muzzle.quadTo(62 + b, 94, 84 + b, 106);
    muzzle.quadTo(95 + b, 106, 100 + b, 99);
    muzzle.quadTo(105 + b, 106, 116 + b, 106);
    muzzle.quadTo(138 + b, 94, 160, 98);
    muzzle.lineTo(160, 140);
    muzzle.lineTo(40, 140);
    muzzle.closeSubpath();
    fillWith(painter, muzzle.intersected(head), toviColor(P::cream));
    // The muzzle has covered the inner half of the head's outline, so the line is drawn again.
    strokeWith(painter, head, plainPen(toviColor(figure.outline), w));

    if (!figure.simple) {
      fillWith(painter, ellipsePath({56 + b, 108, 15, 8}), toviColor(P::blush, 0.5));
      fillWith(painter, ellipsePath({131 + b, 108, 15 * s2, 8}), toviColor(P::blush, 0.5));
    }
    drawEye(painter, figure, true, {79 + b, 92}, 1.0);
    drawEye(painter, figure, false, {121 + 0.55 * b, 92}, s2);

    QPainterPath nose;
    nose.moveTo(95.5 + b, 105);
    nose.quadTo(100 + b, 102, 104.5 + b, 105);
    nose.quadTo(103 + b, 109, 100 + b, 111);
    nose.quadTo(97 + b, 109, 95.5 + b, 105);
    nose.closeSubpath();
    fillWith(painter, nose, toviColor(figure.outline));
    drawMouth(painter, figure, {100 + b, 114});
  }

  // Drawn before restore() so that the hat shares the head's offset and tilt.
  drawHat(painter, figure);
  painter.restore();
}

}  // namespace quelto

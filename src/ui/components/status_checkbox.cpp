/*
 * Draws a day's state as a square glyph. The constructor and setState turn the state, fraction and
 * plus flag into a look through statusCheckboxLook, and paintEvent reads nothing but that look and
 * the size. Painting goes in layers: the shape first, then the symbol over it, then the progress
 * arc on top. The arc is cut by trimmed from the path that outlineFromTop builds.
 */
#include "ui/components/status_checkbox.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/symbol_icon.h"

namespace quelto {

namespace {

// A rounded box whose outline starts at the middle of the top edge and runs
// clockwise, so a partial trim grows like a ring from the top.
QPainterPath outlineFromTop(const QRectF& box, double radius) {
  // No corner may exceed half the shorter side, or the straight edges would run backwards: a 22 by
  // 22 box asked for a radius of 30 gets 11.
  const double r = std::min(radius, std::min(box.width(), box.height()) / 2);
  QPainterPath path;
  path.moveTo(box.center().x(), box.top());
  path.lineTo(box.right() - r, box.top());
  // Qt counts angles counterclockwise, so the negative sweep turns clockwise; each arc must start
  // where the edge before it ends, or arcTo adds a joining line.
  path.arcTo(QRectF(box.right() - 2 * r, box.top(), 2 * r, 2 * r), 90, -90);
  path.lineTo(box.right(), box.bottom() - r);
  path.arcTo(QRectF(box.right() - 2 * r, box.bottom() - 2 * r, 2 * r, 2 * r), 0, -90);
  path.lineTo(box.left() + r, box.bottom());
  path.arcTo(QRectF(box.left(), box.bottom() - 2 * r, 2 * r, 2 * r), -90, -90);
  path.lineTo(box.left(), box.top() + r);
  path.arcTo(QRectF(box.left(), box.top(), 2 * r, 2 * r), 180, -90);
  path.closeSubpath();
  return path;
}

// The first `fraction` of the path's length.
QPainterPath trimmed(const QPainterPath& path, double fraction) {
  if (fraction >= 1) return path;
  QPainterPath part;
  const int steps = 240;
  // Whole steps of 1/240 come first, then one shorter piece to the exact end: 0.505 gives 121
  // steps and a last line from 121/240 to 0.505. The fraction must not be negative, as
  // pointAtPercent takes 0 to 1.
  const int last = static_cast<int>(steps * fraction);
  part.moveTo(path.pointAtPercent(0));
  for (int i = 1; i <= last; ++i) part.lineTo(path.pointAtPercent(static_cast<double>(i) / steps));
  part.lineTo(path.pointAtPercent(fraction));
  return part;
}

}  // namespace

StatusCheckbox::StatusCheckbox(DayCellState state, int size, std::optional<double> fraction, bool showsPlus,
                               QWidget* parent)
    : QWidget(parent), size_(size), look_(statusCheckboxLook(state, fraction, showsPlus)) {
  setFixedSize(size, size);
  setSpokenName(*this, QString());
}

// Replaces the whole look: a fraction or plus left out is cleared, not kept. The size stays fixed,
// so a repaint is enough.
void StatusCheckbox::setState(DayCellState state, std::optional<double> fraction, bool showsPlus) {
  look_ = statusCheckboxLook(state, fraction, showsPlus);
  update();
}

QSize StatusCheckbox::sizeHint() const { return {size_, size_}; }

void StatusCheckbox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double side = size_;
  const QRectF square((width() - side) / 2, (height() - side) / 2, side, side);
  const double radius = kStatusCheckboxCornerShare * side;

  switch (look_.shape) {
    case CheckboxShape::none:
      break;
    case CheckboxShape::filledBox: {
      QPainterPath box;
      box.addRoundedRect(square, radius, radius);
      painter.fillPath(box, tintColor(look_.shapeTint));
      break;
    }
    case CheckboxShape::border:
    case CheckboxShape::dashedBorder: {
      // The line lies inside the box edge.
      const double w = look_.borderWidth;
      // A pen paints half its width to each side of the path, so the path moves in by w / 2 and
      // its radius shrinks as much.
      const QRectF inner = square.adjusted(w / 2, w / 2, -w / 2, -w / 2);
      QPen pen(tintColor(look_.shapeTint), w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
      // Dash lengths count in pen widths; dividing by w makes dashes and gaps 3 pixels each: at w
      // = 1.5 the pattern is 2, and 2 * 1.5 = 3. Flat caps keep the gaps open.
      if (look_.shape == CheckboxShape::dashedBorder) pen.setDashPattern({3 / w, 3 / w});
      painter.setPen(pen);
      painter.setBrush(Qt::NoBrush);
      painter.drawRoundedRect(inner, radius - w / 2, radius - w / 2);
      break;
    }
    case CheckboxShape::dot: {
      const double d = look_.dotScale * side;
      painter.setPen(Qt::NoPen);
      painter.setBrush(tintColor(look_.shapeTint));
      painter.drawEllipse(square.center(), d / 2, d / 2);
      break;
    }
    case CheckboxShape::dash: {
      // On whole pixels, so that the bar is drawn in its full colour.
      const double length = std::round(look_.dotScale * side);
      const double thickness = std::round(look_.borderWidth);
      const QRectF bar(std::round(square.center().x() - length / 2), std::round(square.center().y() - thickness / 2),
                       length, thickness);
      painter.fillRect(bar, tintColor(look_.shapeTint));
      break;
    }
  }

  if (look_.symbol) {
    paintSymbol(painter, square, *look_.symbol, tintColor(look_.symbolTint), look_.symbolScale * side,
                look_.symbolWeight);
  }

  if (look_.progress) {
    // Inset and radius both shrink by 1, so the arc's corners stay concentric with the box's.
    const QRectF inset = square.adjusted(1, 1, -1, -1);
    painter.setPen(QPen(Color::positive(), statusCheckboxProgressWidth(side), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(trimmed(outlineFromTop(inset, radius - 1), *look_.progress));
  }
}

}  // namespace quelto

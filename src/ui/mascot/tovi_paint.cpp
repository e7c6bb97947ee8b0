#include "ui/mascot/tovi_paint.h"

#include <algorithm>
#include <map>
#include <utility>

#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include "domain/localization.h"
#include "ui/components/language_fonts.h"

namespace quelto {

QColor toviColor(ToviRgb rgb, double opacity) {
  return QColor::fromRgbF(static_cast<float>(rgb.r), static_cast<float>(rgb.g), static_cast<float>(rgb.b),
                          static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
}

QPen toviPen(const QColor& color, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join) {
  QPen pen(color, width, Qt::SolidLine, cap, join);
  // Qt measures the miter from the join point in pen widths, half of the
  // usual ratio of the miter's length to the line's width.
  pen.setMiterLimit(5);
  return pen;
}

QPen plainPen(const QColor& color, double width) { return toviPen(color, width, Qt::FlatCap, Qt::MiterJoin); }

QLinearGradient toviGradient(QPointF from, QPointF to, std::initializer_list<QColor> colors) {
  QLinearGradient gradient(from, to);
  const auto count = static_cast<double>(colors.size());
  double i = 0;
  for (const QColor& color : colors) {
    gradient.setColorAt(count > 1 ? i / (count - 1) : 0, color);
    ++i;
  }
  return gradient;
}

QLinearGradient verticalGradient(double y0, ToviRgb top, double y1, ToviRgb bottom) {
  return toviGradient({100, y0}, {100, y1}, {toviColor(top), toviColor(bottom)});
}

QPainterPath linePath(QPointF from, QPointF to) {
  QPainterPath path;
  path.moveTo(from);
  path.lineTo(to);
  return path;
}

QPainterPath curvePath(QPointF from, QPointF control, QPointF to) {
  QPainterPath path;
  path.moveTo(from);
  path.quadTo(control, to);
  return path;
}

bool isThreeQuarter(ToviFacing facing) {
  return facing == ToviFacing::threeQuarterLeft || facing == ToviFacing::threeQuarterRight;
}

QPainterPath ellipsePath(const QRectF& rect) {
  QPainterPath path;
  path.addEllipse(rect);
  return path;
}

QPainterPath roundedPath(const QRectF& rect, double radius) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

QPainterPath polygonPath(std::initializer_list<QPointF> points, bool closed) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& point : points) {
    if (first) {
      path.moveTo(point);
      first = false;
    } else {
      path.lineTo(point);
    }
  }
  if (closed) path.closeSubpath();
  return path;
}

QPainterPath twinklePath(double x, double y, double r) {
  const double c = 0.18 * r;
  QPainterPath path;
  path.moveTo(x, y - r);
  path.quadTo(x + c, y - c, x + r, y);
  path.quadTo(x + c, y + c, x, y + r);
  path.quadTo(x - c, y + c, x - r, y);
  path.quadTo(x - c, y - c, x, y - r);
  path.closeSubpath();
  return path;
}

void fillWith(QPainter& painter, const QPainterPath& path, const QBrush& brush) { painter.fillPath(path, brush); }

void strokeWith(QPainter& painter, const QPainterPath& path, const QPen& pen) { painter.strokePath(path, pen); }

void drawHeavyText(QPainter& painter, const QString& text, QPointF centre, double size, const QColor& color) {
  if (size <= 0 || text.isEmpty()) return;
  // Sizes in the design space are small; a large font scaled down keeps the
  // outline smooth at every scale. The outlines are kept, since an animated
  // frame draws the same few texts again and again (main thread only).
  constexpr double kBase = 100;
  // Keyed by the families too: the same Han text has other letterforms in
  // another interface language.
  static std::map<std::pair<QStringList, QString>, QPainterPath> outlines;
  const QStringList families = interfaceFontFamilies();
  auto found = outlines.find({families, text});
  if (found == outlines.end()) {
    if (outlines.size() >= 64) outlines.clear();
    QFont font;
    font.setFamilies(families);
    font.setWeight(QFont::Black);
    font.setPixelSize(static_cast<int>(kBase));
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, text);
    found = outlines.emplace(std::make_pair(families, text), glyphs).first;
  }
  const QPainterPath& glyphs = found->second;
  const QRectF box = glyphs.boundingRect();
  painter.save();
  painter.translate(centre);
  // The right three-quarter view is drawn mirrored; a number on a medal
  // still reads from left to right there ("10", not "01").
  const bool mirrored = painter.worldTransform().determinant() < 0;
  painter.scale(mirrored ? -size / kBase : size / kBase, size / kBase);
  painter.translate(-box.center());
  painter.fillPath(glyphs, color);
  painter.restore();
}

void drawSleepLetter(QPainter& painter, QPointF centre, double size, const QColor& color) {
  drawHeavyText(painter, QString::fromStdString(localized("z")), centre, size, color);
}

void paintInLayer(QPainter& painter, const QRectF& area, const std::function<void(QPainter&)>& draw) {
  const QTransform transform = painter.transform();
  const QRect device = transform.mapRect(area).toAlignedRect();
  if (device.isEmpty()) return;
  const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  QImage layer((QSizeF(device.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  layer.setDevicePixelRatio(ratio);
  layer.fill(Qt::transparent);
  {
    QPainter inner(&layer);
    inner.setRenderHints(painter.renderHints());
    inner.setTransform(transform * QTransform::fromTranslate(-device.x(), -device.y()));
    draw(inner);
  }
  painter.save();
  painter.resetTransform();
  painter.drawImage(device.topLeft(), layer);
  painter.restore();
}

}  // namespace quelto

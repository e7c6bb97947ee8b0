#include "ui/components/symbol_icon.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>

#include "ui/components/symbol_table.h"

namespace quelto {

namespace {

constexpr double kSymbolOpticalScale = 1.2;

QString familyName() { return QString::fromLatin1(kSymbolFontFamily.data(), kSymbolFontFamily.size()); }

// Extra outline, as a share of the glyph size, that makes a weight.
double outlineShare(SymbolWeight weight) {
  switch (weight) {
    case SymbolWeight::regular:
      return 0.0;
    case SymbolWeight::semibold:
      return 0.025;
    case SymbolWeight::bold:
      break;
  }
  return 0.05;
}

// Paints the symbol afresh at every size and device pixel ratio, so icons
// stay sharp on any screen.
class SymbolIconEngine final : public QIconEngine {
 public:
  SymbolIconEngine(QString glyphName, std::function<QColor()> color, SymbolWeight weight)
      : name_(std::move(glyphName)), color_(std::move(color)), weight_(weight) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State /*state*/) override {
    QColor color = color_ ? color_() : QColor(Qt::black);
    if (mode == QIcon::Disabled) color.setAlphaF(color.alphaF() * 0.35f);
    const QByteArray utf8 = name_.toUtf8();
    paintSymbol(*painter, rect, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), color,
                rect.height() / kSymbolOpticalScale, weight_);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    QPixmap pixmap(size * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // A picture has no direction of its own: it is drawn the way the
    // application lays out, as the button that shows it does.
    painter.setLayoutDirection(QGuiApplication::layoutDirection());
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
  }

  QIconEngine* clone() const override { return new SymbolIconEngine(name_, color_, weight_); }

 private:
  QString name_;
  std::function<QColor()> color_;
  SymbolWeight weight_;
};

// "chevron.forward", "arrow.backward", "arrow.uturn.backward": symbols that
// point along the text rather than to a side of the screen.
bool pointsAlongTheText(std::string_view name) {
  return name.find("forward") != std::string_view::npos || name.find("backward") != std::string_view::npos;
}

}  // namespace

bool loadSymbolFont() {
  static const bool loaded = [] {
    if (QFontDatabase::families().contains(familyName())) return true;
    return QFontDatabase::addApplicationFont(QString::fromLatin1(kSymbolFontPath.data(), kSymbolFontPath.size())) >= 0;
  }();
  return loaded;
}

QFont symbolFont(double pixelSize) {
  loadSymbolFont();
  QFont font(familyName());
  font.setPixelSize(std::max(1, qRound(pixelSize)));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QString symbolGlyph(std::string_view name) {
  const char32_t codepoint = symbolCodepoint(name);
  return QString::fromUcs4(&codepoint, 1);
}

void paintSymbol(QPainter& painter, const QRectF& box, std::string_view name, const QColor& color,
                 double pixelSize, SymbolWeight weight) {
  // Material glyphs leave a margin inside their em square; a slightly larger
  // em gives them the optical size of a symbol set in text of `pixelSize`.
  const QFont font = symbolFont(pixelSize * kSymbolOpticalScale);
  const QString text = symbolGlyph(name);
  QPainterPath glyph;
  glyph.addText(0, 0, font, text);
  // Material glyphs sit on a square em box; centre that box rather than the
  // inked bounds, so every symbol shares one optical centre.
  const QFontMetricsF metrics(font);
  const QRectF em(0, -metrics.ascent(), metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent());
  glyph.translate(box.center() - em.center());
  if (painter.layoutDirection() == Qt::RightToLeft && pointsAlongTheText(name)) {
    // Forward is the way the text runs: to the left in a right-to-left
    // language.
    glyph = QTransform::fromTranslate(box.center().x(), 0).scale(-1, 1).translate(-box.center().x(), 0).map(glyph);
  }

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double outline = outlineShare(weight) * pixelSize;
  painter.setPen(outline > 0 ? QPen(color, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
  painter.setBrush(color);
  painter.drawPath(glyph);
  painter.restore();
}

QIcon symbolIcon(std::string_view name, const QColor& color, SymbolWeight weight) {
  return symbolIcon(name, [color] { return color; }, weight);
}

QIcon symbolIcon(std::string_view name, std::function<QColor()> color, SymbolWeight weight) {
  return QIcon(new SymbolIconEngine(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                                    std::move(color), weight));
}

}  // namespace quelto

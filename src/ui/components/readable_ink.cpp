/*
 * Finds opaque inks that reach a wanted contrast against a fill. A translucent ink is first
 * flattened over its fill, because contrast ignores alpha; then it is mixed in small steps and the
 * first mix that reaches the minimum is returned.
 */
#include "ui/components/readable_ink.h"

#include "mascot/tovi_look.h"
#include "ui/components/colors.h"

namespace quelto {
namespace {

double luminance(const QColor& color) {
  return relativeLuminance(ToviRgb{color.redF(), color.greenF(), color.blueF()});
}

}  // namespace

QColor mixedColor(const QColor& from, const QColor& to, double share) {
  return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
                          static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
                          static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

double contrastBetween(const QColor& a, const QColor& b) { return contrastRatio(luminance(a), luminance(b)); }

// The alpha serves as the share: 0 gives `bottom`, 1 gives `top`.
QColor composited(const QColor& top, const QColor& bottom) { return mixedColor(bottom, top, top.alphaF()); }

QColor faintestMark(const QColor& ink, const QColor& fill, double minimum) {
  const QColor opaque = composited(ink, fill);
  for (int percent = 0; percent < 100; ++percent) {
    // Rounded to 8 bits before the test, so the contrast measured is that of the colour returned.
    const QColor drawn = QColor::fromRgb(mixedColor(fill, opaque, percent / 100.0).rgb());
    if (contrastBetween(drawn, fill) >= minimum) return drawn;
  }
  return opaque;
}

QColor readableInk(const QColor& ink, const QColor& fill, double minimum) {
  const QColor opaque = composited(ink, fill);
  if (contrastBetween(opaque, fill) >= minimum) return opaque;
  // Near this luminance white and black stand out about equally: on 0.18 black reaches 0.23 / 0.05
  // = 4.6, and white about 1.05 / 0.23 = 4.57.
  const QColor toward = luminance(fill) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
  // Twenty steps of 5 %: the last is white or black, which always reaches 4.5:1 on such a fill.
  for (int step = 1; step <= 20; ++step) {
    const QColor candidate = mixedColor(opaque, toward, step / 20.0);
    if (contrastBetween(candidate, fill) >= minimum) return candidate;
  }
  // Reached when `minimum` is more than the fill allows, such as 7 on a luminance of 0.18.
  return toward;
}

// The second call starts from the ink already fitted to the card and returns it unchanged if it
// reads on the page too.
QColor readableOnTint(const QColor& ink, const QColor& tint, double opacity, double minimum) {
  const QColor onCard = composited(withOpacity(tint, opacity), Color::cardFill());
  const QColor onPage = composited(withOpacity(tint, opacity), Color::appBackground());
  // Both fills are dark or both light in one scheme, so the second step only
  // moves the ink further the same way.
  return readableInk(readableInk(ink, onCard, minimum), onPage, minimum);
}

QColor accentPillInk(double fillOpacity) {
  const QColor fill = composited(withOpacity(Color::accent(), fillOpacity), Color::cardFill());
  return readableInk(Color::accent(), fill);
}

}  // namespace quelto

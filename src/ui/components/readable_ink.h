#pragma once

#include <QColor>

namespace quelto {

// The WCAG contrast ratio of two colours, alpha ignored: 1 (same luminance)
// to 21 (black on white).
double contrastBetween(const QColor& a, const QColor& b);

// The opaque colour `share` (0 to 1) of the way from `from` to `to`.
QColor mixedColor(const QColor& from, const QColor& to, double share);

// The opaque colour of `top`, with its alpha, laid over opaque `bottom`.
QColor composited(const QColor& top, const QColor& bottom);

// `ink` when it stands out from `fill` by at least `minimum`; otherwise `ink`
// moved step by step toward white (on a dark fill) or black (on a light one)
// until it does, so it keeps its hue as far as it can.
QColor readableInk(const QColor& ink, const QColor& fill, double minimum = 4.5);

// The palest colour on the way from `fill` to `ink` that still stands out
// from `fill` by `minimum`, as drawn in whole 8-bit values: a mark shown
// faded that stays a mark. `ink` (made opaque over `fill`) when even it falls
// short.
//
//   bars->setSelectedColor(faintestMark(Color::positive(), Color::cardFill()));
QColor faintestMark(const QColor& ink, const QColor& fill, double minimum = 3.0);

// `ink` made readable at `minimum` on `tint` at `opacity` laid over the card
// fill and over the page alike, so it reads wherever the tinted shape stands:
// chips, badges, notices and selected rows. Resolved now, for the current
// scheme.
//
//   painter.setPen(readableOnTint(Color::positive(), Color::positive(), 0.14));
QColor readableOnTint(const QColor& ink, const QColor& tint, double opacity, double minimum = 4.5);

// The text colour of an accent pill (the accent at `fillOpacity` over the
// card fill): the accent, made readable at 4.5:1 for small text. Resolved
// now, for the current scheme and accent tone.
QColor accentPillInk(double fillOpacity);

}  // namespace quelto

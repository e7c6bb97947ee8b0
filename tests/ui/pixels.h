#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace quelto::test {

// How many pixels of `image` (within `area`, the whole image by default)
// are `color` give or take `tolerance` on each channel; alpha ignored.
int pixelsNear(const QImage& image, const QColor& color, int tolerance = 6, QRect area = {});

// The colour most pixels of `area` share: the fill behind text and symbols.
QColor dominantColor(const QImage& image, QRect area);

// The strongest contrast any pixel of `area` has with the colour most of it
// shows: for a text or a mark, its ink against its background, as the cores
// of its strokes are drawn in the ink itself.
double inkContrast(const QImage& image, QRect area);

}  // namespace quelto::test

#include "pixels.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <unordered_map>

#include "ui/components/readable_ink.h"

namespace quelto::test {

int pixelsNear(const QImage& image, const QColor& color, int tolerance, QRect area) {
  const QRect box = area.isNull() ? image.rect() : area.intersected(image.rect());
  int count = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      count += std::abs(pixel.red() - color.red()) <= tolerance && std::abs(pixel.green() - color.green()) <= tolerance &&
               std::abs(pixel.blue() - color.blue()) <= tolerance;
    }
  }
  return count;
}

QColor dominantColor(const QImage& image, QRect area) {
  const QRect box = area.intersected(image.rect());
  // Counted by runs of one colour, as most of an area is its background:
  // the map is touched once per run instead of once per pixel.
  std::map<QRgb, int> counts;
  QRgb run = 0;
  int length = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      const QRgb rgb = image.pixel(x, y) | 0xFF000000u;
      if (length > 0 && rgb == run) {
        ++length;
        continue;
      }
      if (length > 0) counts[run] += length;
      run = rgb;
      length = 1;
    }
  }
  if (length > 0) counts[run] += length;
  QRgb best = 0;
  int most = -1;
  for (const auto& [rgb, count] : counts) {
    if (count > most) {
      most = count;
      best = rgb;
    }
  }
  return QColor::fromRgb(best);
}

double inkContrast(const QImage& image, QRect area) {
  const QRect box = area.intersected(image.rect());
  const QColor fill = dominantColor(image, box);
  // Each colour is measured once, and a run of one colour (mostly the
  // background) once.
  std::unordered_map<QRgb, double> measured;
  double best = 1;
  QRgb last = fill.rgb();
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      const QRgb rgb = image.pixel(x, y) | 0xFF000000u;
      if (rgb == last) continue;
      last = rgb;
      const auto [known, added] = measured.try_emplace(rgb, 0.0);
      if (added) known->second = contrastBetween(QColor::fromRgb(rgb), fill);
      best = std::max(best, known->second);
    }
  }
  return best;
}

}  // namespace quelto::test

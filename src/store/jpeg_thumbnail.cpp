/*
 * Decodes an image from memory, shrinks it if needed and encodes it again as JPEG. Scaling is left
 * to the decoder when the size is known beforehand, so a large picture need not be held in full;
 * otherwise the decoded image is scaled. Each failing step returns none.
 */
#include "store/jpeg_thumbnail.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cmath>

namespace quelto {

std::optional<Bytes> jpegThumbnail(const Bytes& imageData, std::int64_t largestSide) {
  if (imageData.empty() || largestSide < 1) return std::nullopt;
  // Wraps the caller's bytes without copying them, so they must stay unchanged until reading is
  // done.
  QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(imageData.data()),
                                             static_cast<qsizetype>(imageData.size()));
  QBuffer inputBuffer(&input);
  if (!inputBuffer.open(QIODevice::ReadOnly)) return std::nullopt;
  QImageReader reader(&inputBuffer);
  reader.setAutoTransform(true);

  // The reader scales while decoding; the stored (unrotated) size has the
  // same larger side as the upright picture, so one factor serves both.
  const QSize stored = reader.size();
  if (stored.isValid()) {
    const double larger = std::max(stored.width(), stored.height());
    if (larger > static_cast<double>(largestSide)) {
      const double factor = static_cast<double>(largestSide) / larger;
      // Keeps a very thin picture from losing a side: 5000×2 reduced to 1000 has factor 0.2, and
      // the height 0.4 rounds to 0 and is raised to 1.
      reader.setScaledSize(QSize(std::max(1, static_cast<int>(std::lround(stored.width() * factor))),
                                 std::max(1, static_cast<int>(std::lround(stored.height() * factor)))));
    }
  }
  QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  // Readers that cannot report their size up front are reduced afterwards.
  if (std::max(image.width(), image.height()) > largestSide) {
    const int side = static_cast<int>(std::min<std::int64_t>(largestSide, 1 << 30));
    // Fitting into a square brings the larger side to the limit.
    image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }

  QByteArray output;
  QBuffer outputBuffer(&output);
  if (!outputBuffer.open(QIODevice::WriteOnly)) return std::nullopt;
  QImageWriter writer(&outputBuffer, QByteArrayLiteral("jpeg"));
  writer.setQuality(80);
  if (!writer.write(image.convertToFormat(QImage::Format_RGB888))) return std::nullopt;
  return Bytes(output.begin(), output.end());
}

}  // namespace quelto

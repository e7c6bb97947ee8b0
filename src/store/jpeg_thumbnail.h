#pragma once

#include <cstdint>
#include <optional>

#include "store/columns.h"

namespace quelto {

// A JPEG (quality 0.8) of the first image in `imageData` (any format the
// image reader knows), turned upright by its orientation metadata and reduced
// so its larger side is at most `largestSide` pixels (never enlarged).
// Returns none when the bytes are no readable image, `largestSide` < 1, or
// encoding fails.
//
// Example: a 4000×3000 photo with largestSide 1200 gives a 1200×900 JPEG.
std::optional<Bytes> jpegThumbnail(const Bytes& imageData, std::int64_t largestSide);

}  // namespace quelto

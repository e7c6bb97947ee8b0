#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/components/screen_blocks.h"

namespace quelto {

// The payload of a dragged statistics block: the JSON object
// {"block":"<raw value>"} under its own drag format, so that nothing but a
// block (no file, no text) can be dropped between blocks.
struct StatsBlockDrag {
  // The drag format of the payload.
  static constexpr std::string_view kMimeType = "application/x-com.quelto.app.stats-block";

  StatsBlock block;

  // {"block":"daily"}.
  std::string encode() const;
  // The block of a payload; none for text that is not such an object or
  // names no block.
  static std::optional<StatsBlockDrag> decode(std::string_view payload);
};

}  // namespace quelto

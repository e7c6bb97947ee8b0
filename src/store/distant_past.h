#pragma once

#include "domain/instant.h"

namespace quelto {

// The earliest representable moment (0001-01-01 00:00:00 UTC): older than any
// real stamp, the default of times that were never set.
inline constexpr Instant kDistantPast{-63114076800.0};

}  // namespace quelto

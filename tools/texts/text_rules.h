#pragma once

#include <span>

#include "texts/source_scan.h"

namespace quelto::texts {

// What the Cyrillic literals of src/ are for where the scan cannot see them
// reach the lookup: the catalogues and tables whose texts are looked up where
// they are used, and the words that are never shown.
std::span<const LiteralRule> literalRules();

}  // namespace quelto::texts

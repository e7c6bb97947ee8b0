#pragma once

#include <string_view>

namespace quelto {

// Whether two UTF-8 texts are canonically equivalent (equal after Unicode
// normalization form C): "й" as one code point equals "и" + U+0306. Case,
// spaces and compatibility forms still count.
bool canonicallyEqual(std::string_view a, std::string_view b);

}  // namespace quelto

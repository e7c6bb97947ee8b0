#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace quelto {

// The deepest nesting of arrays and objects that a JSON text from outside
// may have. Nothing the program writes comes near it; a deeper document
// would only cost stack and memory on every later read and write.
inline constexpr std::size_t kMaxJsonDepth = 64;

// Whether the arrays and objects of a text nest at most `maxDepth` deep.
// Looks only at brackets outside strings, so it answers before any parsing.
bool jsonNestsAtMost(std::string_view text, std::size_t maxDepth = kMaxJsonDepth);

// The JSON value of a text from outside (a file, a stored field, a setting);
// a discarded value (`is_discarded()`) when the text is not JSON or nests
// deeper than kMaxJsonDepth. Never throws.
nlohmann::json parseJsonText(std::string_view text);
nlohmann::json parseJsonText(const std::vector<std::uint8_t>& bytes);

}  // namespace quelto

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quelto {

// Standard base64 (RFC 4648, alphabet "A–Z a–z 0–9 + /", padded with "=").
std::string encodeBase64(std::span<const std::uint8_t> bytes);

// The bytes of `text`, or none when it is not padded base64: a length that
// is not a multiple of 4, a character outside the alphabet (whitespace
// included) or misplaced "=".
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text);

}  // namespace quelto

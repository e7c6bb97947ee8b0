/*
 * Parses JSON without exceptions, after a scan that bounds its nesting. Text nested too deep and
 * text with a syntax error both give a discarded value, so callers need one test.
 */
#include "platform/json_text.h"

#include <nlohmann/json.hpp>

namespace quelto {

bool jsonNestsAtMost(std::string_view text, std::size_t maxDepth) {
  std::size_t depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // The character after a backslash is passed over, so \" does not end the string.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With `maxDepth` 1, "[[" fails at the second bracket.
      if (++depth > maxDepth) return false;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return true;
}

nlohmann::json parseJsonText(std::string_view text) {
  if (!jsonNestsAtMost(text)) return nlohmann::json(nlohmann::json::value_t::discarded);
  return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

nlohmann::json parseJsonText(const std::vector<std::uint8_t>& bytes) {
  return parseJsonText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace quelto

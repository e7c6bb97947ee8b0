/*
 * Checks that JSON text is refused once its brackets nest deeper than kMaxJsonDepth, and that
 * brackets inside quoted texts add nothing to the depth.
 */
#include "platform/json_text.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace quelto {
namespace {

// Balanced and therefore valid JSON at any depth above zero: nested(2) is [[]]. Only the limit can
// refuse it.
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonTextTest, RefusesDocumentsNestedDeeperThanTheLimit) {
  const struct {
    const char* name;
    std::string text;
    bool parsed;
  } kCases[] = {
      {"flat object", R"({"a": 1, "b": [1, 2]})", true},
      {"at the limit", nested(kMaxJsonDepth), true},
      {"one deeper", nested(kMaxJsonDepth + 1), false},
      {"objects count as arrays do", std::string(kMaxJsonDepth + 1, '{'), false},
      {"brackets inside texts do not count", "[\"" + std::string(1000, '[') + "\"]", true},
      {"an escaped quote keeps the text open", "[\"\\\"" + std::string(1000, '{') + "\"]", true},
      {"very deep", nested(1000000), false},
      {"not JSON", "{[", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A refusal comes back as a discarded value, not as an exception, and looks the same for
    // malformed text as for text nested too deep.
    EXPECT_EQ(!parseJsonText(c.text).is_discarded(), c.parsed);
  }
  // Stray closing brackets do not buy depth for what follows.
  EXPECT_FALSE(jsonNestsAtMost("]]]]" + nested(kMaxJsonDepth + 1)));
}

}  // namespace
}  // namespace quelto

/*
 * Checks the Base64 encoder and decoder against fixed texts and against each other. Two tests go
 * both ways, from bytes to text and back; the last one feeds the decoder malformed text and
 * expects an empty optional.
 */
#include "platform/base64.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quelto {
namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
  // RFC 4648, section 10: every length of the last group.
  const struct {
    const char* plain;
    const char* encoded;
  } kCases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(encodeBase64(bytesOf(c.plain)), c.encoded);
    // An empty optional equals no vector, so the row with "" demands a decoded empty vector, not a
    // refusal.
    EXPECT_EQ(decodeBase64(c.encoded), bytesOf(c.plain));
  }
}

TEST(Base64Test, EveryByteValueSurvivesARoundTrip) {
  std::vector<std::uint8_t> all;
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the loop.
  // The 256 bytes make 85 groups of three and one byte over, so padding is covered too.
  for (int value = 0; value < 256; ++value) all.push_back(static_cast<std::uint8_t>(value));
  EXPECT_EQ(decodeBase64(encodeBase64(all)), all);
}

TEST(Base64Test, RefusesTextThatIsNotPaddedBase64) {
  const struct {
    const char* name;
    const char* text;
  } kCases[] = {
      {"missing padding", "Zg"},        {"short padding", "Zg="},
      {"three padding", "Z==="},        {"all padding", "===="},
      {"padding inside a group", "Zm=v"}, {"padding before the end", "Zg==Zm9v"},
      {"line break", "Zm9v\nYmFy"},     {"outside the alphabet", "Zm9!"},
      {"url-safe alphabet", "-_-_"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(decodeBase64(c.text).has_value());
  }
}

}  // namespace
}  // namespace quelto

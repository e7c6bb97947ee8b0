/*
 * Pins the total order of mark versions, by time first and by the bytes of the device text on a
 * tie, so that std::max picks the same winner whichever version comes first in time or text.
 */
#include "domain/mark_version.h"

#include <gtest/gtest.h>

namespace quelto {
namespace {

TEST(MarkVersionTest, OrderedByTimeThenDevice) {
  const struct {
    const char* name;
    MarkVersion earlier, later;
  } kCases[] = {
      {"earlier time wins over device", {Instant(10), "Z"}, {Instant(11), "A"}},
      {"equal times: device text order", {Instant(10), "A"}, {Instant(10), "B"}},
      {"equal times: prefix first", {Instant(10), "AB"}, {Instant(10), "ABC"}},
      {"byte order, upper case first", {Instant(10), "Z"}, {Instant(10), "a"}},
      {"negative times", {Instant(-5.5), "X"}, {Instant(-5.25), "X"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_LT(c.earlier, c.later);
    EXPECT_GT(c.later, c.earlier);
    EXPECT_NE(c.earlier, c.later);
    EXPECT_EQ(std::max(c.earlier, c.later), c.later);
  }
  // Identical versions must be equal and neither less than the other, as a strict ordering
  // requires.
  EXPECT_EQ((MarkVersion{Instant(10), "A"}), (MarkVersion{Instant(10), "A"}));
  EXPECT_FALSE((MarkVersion{Instant(10), "A"}) < (MarkVersion{Instant(10), "A"}));
}

}  // namespace
}  // namespace quelto

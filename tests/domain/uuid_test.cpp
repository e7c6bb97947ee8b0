/*
 * An identifier is read in either letter case and written in upper case, and a malformed text
 * gives an empty result.
 */
#include "domain/uuid.h"

#include <gtest/gtest.h>

namespace quelto {
namespace {

TEST(UuidTest, TextFormIsUpperCaseAndParsingIgnoresCase) {
  const auto id = Uuid::parse("6ba7b810-9dad-11d1-80b4-00c04fd430c8");
  ASSERT_TRUE(id);
  EXPECT_EQ(id->toString(), "6BA7B810-9DAD-11D1-80B4-00C04FD430C8");
  EXPECT_EQ(Uuid::parse(id->toString()), id);
  // The third text is 36 characters long, the right length, yet lacks a hyphen.
  for (const char* bad : {"", "6ba7b810-9dad-11d1-80b4-00c04fd430c", "6ba7b8109dad-11d1-80b4-00c04fd430c8x",
                          "6ba7b810-9dad-11d1-80b4-00c04fd430cg"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Uuid::parse(bad));
  }
  const Uuid a = Uuid::generate();
  EXPECT_NE(a, Uuid::generate());
  // Index 14 opens the third group (8 + 1 + 4 + 1 characters come before it) and holds the UUID
  // version.
  EXPECT_EQ(a.toString()[14], '4');
}

}  // namespace
}  // namespace quelto

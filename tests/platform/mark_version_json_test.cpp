/*
 * Checks the JSON form and the hash of a version stamp, which is made of an instant and a device
 * id. The stamp must survive writing and reading, and documents of another shape must raise
 * DecodingError.
 */
#include "platform/mark_version_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "domain/decoding_error.h"

namespace quelto {
namespace {

TEST(MarkVersionJsonTest, ReadsBackWhatItWritesAndRefusesOtherShapes) {
  const MarkVersion version{Instant(763000000.125), "mac-0A1B2C3D-4E5F-4A6B-8C7D-8E9F0A1B2C3D"};
  const nlohmann::json written = markVersionToJson(version);
  EXPECT_EQ(written, nlohmann::json::parse(
                         R"({"timestamp": 763000000.125, "deviceID": "mac-0A1B2C3D-4E5F-4A6B-8C7D-8E9F0A1B2C3D"})"));
  EXPECT_EQ(markVersionFromJson(written), version);
  // Member order is free, and a whole or negative number serves as a timestamp.
  EXPECT_EQ(markVersionFromJson(nlohmann::json::parse(R"({"deviceID": "w", "timestamp": -3})")),
            (MarkVersion{Instant(-3), "w"}));

  for (const char* text : {R"({"timestamp": 1})", R"({"timestamp": null, "deviceID": "w"})",
                           R"({"timestamp": 1, "deviceID": 7})", R"([1, "w"])"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(markVersionFromJson(nlohmann::json::parse(text)), DecodingError);
  }
}

TEST(MarkVersionJsonTest, EqualStampsHashAlike) {
  const std::hash<MarkVersion> hash;
  EXPECT_EQ(hash(MarkVersion{Instant(5), "a"}), hash(MarkVersion{Instant(5), "a"}));
  // std::hash in general allows collisions; this line makes sure that the device id enters the
  // hash, not the instant alone.
  EXPECT_NE(hash(MarkVersion{Instant(5), "a"}), hash(MarkVersion{Instant(5), "b"}));
}

}  // namespace
}  // namespace quelto

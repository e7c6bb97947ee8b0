/*
 * Checks that jpegThumbnail() turns image bytes into a JPEG of limited size, upright and never
 * enlarged, and gives nothing for unusable input. Pictures are built in memory, and the size of a
 * result is read straight from its JPEG header, so these checks need no decoder. The last test
 * hands files to an external Python script for a second opinion and is skipped where Pillow cannot
 * be imported.
 */
#include "store/jpeg_thumbnail.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace quelto {
namespace {

// A binary PPM picture: the simplest format every image reader knows.
Bytes ppm(int width, int height) {
  // The single newline after 255 ends the header; pixel bytes follow at once, three per pixel, row
  // by row from the top.
  const std::string header = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
  Bytes bytes(header.begin(), header.end());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Wraps past 255, so column 399 gives 143; only the size of the picture matters to the
      // callers.
      bytes.push_back(static_cast<std::uint8_t>(x));
      bytes.push_back(static_cast<std::uint8_t>(y));
      bytes.push_back(128);
    }
  }
  return bytes;
}

// Inserts an EXIF block holding only an orientation right after the JPEG's
// start marker.
Bytes withOrientation(Bytes jpeg, std::uint8_t orientation) {
  // The length 34 counts its own two bytes but not the two marker bytes: 2 + 6 for the Exif name +
  // 8 + 2 + 12 for the entry + 4.
  const Bytes exif = {0xFF, 0xE1, 0x00, 0x22, 'E', 'x', 'i', 'f', 0, 0,           // APP1, length 34
                      'M', 'M', 0x00, 0x2A, 0x00, 0x00, 0x00, 0x08,             // TIFF header
                      0x00, 0x01,                                               // one entry
                      0x01, 0x12, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01,           // orientation, SHORT, 1
                      0x00, orientation, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};  // value, next IFD 0
  // Skips the two bytes of the start marker, so the input must be at least that long.
  jpeg.insert(jpeg.begin() + 2, exif.begin(), exif.end());
  return jpeg;
}

// Width and height from a JPEG's frame header; (0, 0) when there is none.
std::pair<int, int> jpegSize(const Bytes& jpeg) {
  std::size_t i = 2;
  // The farthest byte read below is i + 8, so this bound keeps every access inside the data.
  while (i + 9 < jpeg.size() && jpeg[i] == 0xFF) {
    const std::uint8_t marker = jpeg[i + 1];
    const std::size_t length = static_cast<std::size_t>(jpeg[i + 2] << 8 | jpeg[i + 3]);
    // The baseline, extended and progressive frame headers, which carry the picture's size.
    if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
      // The header stores height before width; the pair is returned width first.
      return {jpeg[i + 7] << 8 | jpeg[i + 8], jpeg[i + 5] << 8 | jpeg[i + 6]};
    }
    // The length includes its own two bytes, so only the marker's two are added.
    i += 2 + length;
  }
  return {0, 0};
}

TEST(JpegThumbnailTest, ReducesToTheLargestSideAndNeverEnlarges) {
  // The shorter side follows the ratio: 400x300 limited to 120 gives 300 * 120 / 400 = 90.
  const struct {
    const char* name;
    int width, height;
    std::int64_t largestSide;
    int expectedWidth, expectedHeight;
  } kCases[] = {
      {"landscape", 400, 300, 120, 120, 90},
      {"portrait", 300, 400, 40, 30, 40},
      {"smaller than the side", 400, 300, 1200, 400, 300},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::optional<Bytes> jpeg = jpegThumbnail(ppm(c.width, c.height), c.largestSide);
    ASSERT_TRUE(jpeg.has_value());
    EXPECT_EQ(jpegSize(*jpeg), std::make_pair(c.expectedWidth, c.expectedHeight));
  }
}

TEST(JpegThumbnailTest, AppliesTheStoredOrientation) {
  // A limit equal to the longer side keeps 400x300 and yields a JPEG to tag.
  const std::optional<Bytes> plain = jpegThumbnail(ppm(400, 300), 400);
  ASSERT_TRUE(plain.has_value());
  // Turned upright the picture is 300x400, which a limit of 200 reduces to 150x200; ignoring the
  // tag would give 200x150.
  const std::optional<Bytes> rotated = jpegThumbnail(withOrientation(*plain, 6), 200);  // 90° clockwise
  ASSERT_TRUE(rotated.has_value());
  EXPECT_EQ(jpegSize(*rotated), std::make_pair(150, 200));
}

TEST(JpegThumbnailTest, BytesThatAreNoImageGiveNone) {
  const std::string text = "just some text, no picture";
  EXPECT_EQ(jpegThumbnail(Bytes{}, 400), std::nullopt);
  EXPECT_EQ(jpegThumbnail(Bytes(text.begin(), text.end()), 400), std::nullopt);
  // The picture itself is valid here; a largest side of 0 is what gives none.
  EXPECT_EQ(jpegThumbnail(ppm(10, 10), 0), std::nullopt);
}


// A photo tagged by another program as turned is stored upright, and a
// large one at 1200 pixels on its longer side, as Pillow, which no one
// here wrote, reads them back.
TEST(JpegThumbnailTest, PillowReadsStoredPhotosUprightAndReduced) {
  std::string python;
  // Takes the first interpreter that can import PIL, not merely the first that exists.
  for (const char* candidate : {"python3", "/usr/bin/python3"}) {
    if (std::system((std::string(candidate) + " -c 'import PIL' >/dev/null 2>&1").c_str()) == 0) {
      python = candidate;
      break;
    }
  }
  if (python.empty()) GTEST_SKIP() << "python3 with Pillow is not installed";
  // The process id keeps test runs going on at the same time out of each other's files.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("quelto-exif-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string script = python + " " QUELTO_SOURCE_DIR "/tests/store/check_exif_rotation.py ";
  const struct {
    const char* name;
    // The name is a suffix for the script's commands, giving "make" and "check" or "make-large"
    // and "check-large".
    std::int64_t largestSide;
  } kCases[] = {{"", 200}, {"-large", 1200}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.largestSide);
    const std::filesystem::path made = folder / "made.jpg";
    const std::filesystem::path stored = folder / "stored.jpg";
    ASSERT_EQ(std::system((script + "make" + c.name + " " + made.string()).c_str()), 0);
    std::ifstream in(made, std::ios::binary);
    const Bytes source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<Bytes> thumbnail = jpegThumbnail(source, c.largestSide);
    ASSERT_TRUE(thumbnail);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the script reads it.
    std::ofstream(stored, std::ios::binary)
        .write(reinterpret_cast<const char*>(thumbnail->data()), static_cast<std::streamsize>(thumbnail->size()));
    // The script's exit status is the verdict, with 0 meaning that the stored picture passed.
    EXPECT_EQ(std::system((script + "check" + c.name + " " + stored.string()).c_str()), 0);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quelto

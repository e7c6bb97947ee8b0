/*
 * Loads the shipped Russian table from the source tree as raw text; an unopenable file yields an
 * empty string.
 */
#include "mascot/mascot_test_support.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quelto::test {

std::string shippedToviTable() {
  std::ifstream in(std::filesystem::path(QUELTO_SOURCE_DIR) / "resources/lproj/ru.lproj/tovi.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace quelto::test

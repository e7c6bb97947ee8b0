/*
 * Makes a randomly named test folder and deletes it with its object, ignoring errors.
 */
#include "temp_folder.h"

#include <random>
#include <string>
#include <system_error>

namespace quelto::testing {

TempFolder::TempFolder() {
  std::random_device random;
  for (;;) {
    path_ = std::filesystem::temp_directory_path() / ("quelto-store-test-" + std::to_string(random()));
    // False means the name was taken, so another is drawn.
    if (std::filesystem::create_directory(path_)) break;
  }
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace quelto::testing

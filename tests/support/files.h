#pragma once

#include <filesystem>
#include <string>

namespace quelto::test {

// A new, empty folder under the system's temporary folder, removed with
// everything in it when the object goes away.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The whole contents of `file`; empty when it cannot be read.
std::string readText(const std::filesystem::path& file);
// Writes `text` as it is (no atomic replace): for preparing files the code
// under test reads.
void writeText(const std::filesystem::path& file, const std::string& text);

}  // namespace quelto::test

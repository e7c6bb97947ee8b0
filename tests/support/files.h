#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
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

// Runs `write` in a child process whose files may grow to `maxBytes` only,
// where the first byte beyond kills it, as a kill or a power cut would cut
// a write short. True when the write was cut short so.
bool cutShortInAnotherProcess(std::size_t maxBytes, const std::function<void()>& write);

}  // namespace quelto::test

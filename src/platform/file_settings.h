#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/settings.h"

namespace quelto {

// Settings kept in one JSON file (an object of name → value; bytes as
// {"base64": "…"}), read once at construction and rewritten atomically with
// owner-only permissions after every change. The parent folder is created
// on the first write.
//
// A missing file reads as empty settings. So does a damaged or unreadable
// one: loadError() says why, and the file is left as it is until the first
// write, which first keeps it aside as "<file>.damaged".
//
//   FileSettings settings(locations.settingsFile());
//   if (!settings.loadError().empty()) record(settings.loadError());
class FileSettings final : public Settings {
 public:
  // The largest settings file read; a larger one counts as damaged.
  static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

  explicit FileSettings(std::filesystem::path file);

  const std::filesystem::path& file() const { return file_; }
  // Why an existing file could not be read; empty when it was read or is missing.
  const std::string& loadError() const { return loadError_; }

 private:
  WriteResult save(const nlohmann::json& values) override;

  std::filesystem::path file_;
  std::string loadError_;
  // The file on disk could not be read and has not been kept aside yet.
  bool keepAsideBeforeWrite_ = false;
};

}  // namespace quelto

// Reads any bytes as a backup: loadBackup must answer with a backup or one
// of its two errors, and what it accepts must write and read back the same.
// The one-pass reader must also agree with the tree reader it replaced on
// every input: the same records, or a failure with the same message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "backup/backup_file.h"
#include "backup/backup_loader.h"
#include "domain/decoding_error.h"
#include "support/tree_backup_reader.h"

namespace {

struct Outcome {
  std::optional<quelto::BackupFile> file;
  std::string error;
};

template <class Decode>
Outcome outcome(Decode decode, std::string_view bytes) {
  try {
    return {decode(bytes), ""};
  } catch (const quelto::DecodingError& e) {
    return {std::nullopt, e.what()};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Outcome pass = outcome(&quelto::decodeBackupFile, bytes);
  const Outcome tree = outcome(&quelto::test::decodeBackupFileByTree, bytes);
  if (pass.error != tree.error || pass.file.has_value() != tree.file.has_value()) std::abort();
  if (pass.file && !(*pass.file == *tree.file)) std::abort();

  const auto result = quelto::loadBackup(bytes);
  if (const auto* file = std::get_if<quelto::BackupFile>(&result)) {
    // Decimals that are not finite cannot come from JSON text, so encoding succeeds.
    const auto again = quelto::loadBackup(quelto::makeBackupEncoder().encode(*file));
    const auto* reread = std::get_if<quelto::BackupFile>(&again);
    if (reread == nullptr) std::abort();
    quelto::BackupFile a = *file;
    quelto::BackupFile b = *reread;
    // Moments are whole seconds both times; everything else must match exactly,
    // except that invalid UTF-8 cannot come through the JSON reader anyway.
    if (!(a == b)) std::abort();
  }
  return 0;
}

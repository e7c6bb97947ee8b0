// Reads any bytes as a backup: loadBackup must answer with a backup or one
// of its two errors, and what it accepts must write and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "backup/backup_file.h"
#include "backup/backup_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = quelto::loadBackup(std::string_view(reinterpret_cast<const char*>(data), size));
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

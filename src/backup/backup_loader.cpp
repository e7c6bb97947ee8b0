#include "backup/backup_loader.h"

#include <exception>
#include <unordered_set>

#include "domain/canonical_text.h"
#include "domain/localization.h"
#include "platform/file_io.h"

namespace quelto {
namespace {

template <class Record>
bool hasRepeatedId(const std::vector<Record>& records) {
  std::unordered_set<Uuid> ids;
  ids.reserve(records.size());
  for (const auto& record : records) {
    if (!ids.insert(record.id).second) return true;
  }
  return false;
}

}  // namespace

std::string backupErrorDescription(BackupError error) {
  switch (error) {
    case BackupError::newerVersion:
      return localized("Копия создана более новой версией Квелто. Обновите приложение на этом компьютере.");
    case BackupError::unreadable:
      break;
  }
  return localized("Не удалось прочитать файл резервной копии.");
}

std::variant<BackupFile, BackupError> loadBackup(std::string_view bytes) {
  BackupFile file;
  try {
    file = decodeBackupFile(bytes);
  } catch (const std::exception&) {
    return BackupError::unreadable;
  }
  // The name comes first: another program's file is unreadable whatever its version.
  if (!canonicallyEqual(file.app, BackupFile::kAppName)) return BackupError::unreadable;
  if (file.version > BackupFile::kVersion) return BackupError::newerVersion;
  if (file.version < 1) return BackupError::unreadable;
  if (hasRepeatedId(file.habits) || hasRepeatedId(file.goals)) return BackupError::unreadable;
  return file;
}

ExportFile ExportFile::read(const std::filesystem::path& file) {
  FileContents contents = readFile(file, kMaxReadBytes);
  return {contents.ok() ? std::move(contents.text) : std::string()};
}

WriteResult ExportFile::write(const std::filesystem::path& file, const std::filesystem::path& noteFolder) const {
  if (noteFolder.empty()) return writeChosenFile(file, data);
  (void)ensureFolder(noteFolder);
  return writeChosenFile(file, data, noteFolder / ".export-in-progress");
}

}  // namespace quelto

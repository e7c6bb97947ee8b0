/*
 * Decides whether bytes are a usable backup and moves backup text to and from disk.
 * `mayStartBackup` and `BackupShape` are cheap passes that judge a file by its first bytes or by
 * its strings and brackets; `loadBackup` does the full decoding and the checks on top of it. The
 * two cutting functions change an already decoded document in place and report what they
 * shortened. `ExportFile` holds raw bytes only, and its write and its cleanup meet through one
 * note path.
 */
#include "backup/backup_loader.h"

#include <exception>
#include <unordered_set>

#include "domain/canonical_text.h"
#include "domain/localization.h"
#include "domain/text_length.h"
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
  // Running out of memory while decoding also lands here, since std::bad_alloc is a
  // std::exception.
  try {
    file = decodeBackupFile(bytes);
  } catch (const std::exception&) {
    return BackupError::unreadable;
  }
  // The name comes first: another program's file is unreadable whatever its version.
  if (!canonicallyEqual(file.app, BackupFile::kAppName)) return BackupError::unreadable;
  // The version is looked at only after the whole document has decoded, so newerVersion is
  // reported just for files that still hold every key required here. 7 gives newerVersion, 0 gives
  // unreadable.
  if (file.version > BackupFile::kVersion) return BackupError::newerVersion;
  if (file.version < 1) return BackupError::unreadable;
  // Ids are compared within each list, so a habit and a goal may share one.
  if (hasRepeatedId(file.habits) || hasRepeatedId(file.goals)) return BackupError::unreadable;
  return file;
}

bool mayStartBackup(std::string_view start) {
  if (start.starts_with("\xEF\xBB\xBF")) {
    start.remove_prefix(3);
  } else if (!start.empty() && static_cast<unsigned char>(start.front()) == 0xEF) {
    // A start of a byte order mark, cut off or not one: no backup either way
    // unless the whole mark may follow.
    return start.size() < 3 && std::string_view("\xEF\xBB\xBF").starts_with(start);
  }
  const std::size_t first = start.find_first_not_of(" \t\r\n");
  return first == std::string_view::npos || start[first] == '{';
}

// All progress lives in the members, so a piece may end anywhere: one ending in a backslash leaves
// `escaped`, and the first byte of the next piece is passed over.
bool BackupShape::feed(std::string_view bytes) {
  static constexpr std::string_view kMark = "\xEF\xBB\xBF";
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  while (p != end && !failed_) {
    if (state_ == State::inString) {
      // Most of a backup lies inside strings: only a quote or a backslash
      // means anything there.
      while (p != end && *p != '"' && *p != '\\') ++p;
      if (p == end) break;
      state_ = *p == '"' ? State::outside : State::escaped;
      ++p;
      continue;
    }
    if (state_ == State::escaped) {
      state_ = State::inString;
      ++p;
      continue;
    }
    const char c = *p++;
    if (!begun_ && markBytes_ < kMark.size() && c == kMark[markBytes_]) {
      ++markBytes_;
      continue;
    }
    // Part of a mark followed by something else: EF BB and then "{" fails here with `markBytes_`
    // at 2.
    if (!begun_ && markBytes_ != 0 && markBytes_ != kMark.size()) {
      failed_ = true;
      break;
    }
    begun_ = true;
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    // This also protects `depth_`: a closing bracket before the object opens or after it ends is
    // refused here, so the decrement below never starts from 0.
    if (closed_ || (!opened_ && c != '{') || c == '\0') {
      failed_ = true;
      break;
    }
    switch (c) {
      case '{':
      case '[':
        opened_ = true;
        ++depth_;
        break;
      case '}':
      case ']':
        // The kind of bracket is not compared: "{]" counts as closed and is left for the decoder
        // to refuse.
        if (--depth_ == 0) closed_ = true;
        break;
      case '"': state_ = State::inString; break;
      default: break;
    }
  }
  return !failed_;
}

namespace {

// Cuts `text` to `maxLength`; notes it in `cut`, as cut, when it was longer.
void cutToFit(std::string& text, std::size_t maxLength, std::vector<std::string>& cut) {
  std::string fitting = cutToLength(text, maxLength);
  if (fitting.size() == text.size()) return;
  text = std::move(fitting);
  cut.push_back(text);
}

}  // namespace

std::vector<std::string> cutLongUnits(BackupFile& file) {
  std::vector<std::string> cut;
  for (auto& habit : file.habits) {
    if (habit.unit) cutToFit(*habit.unit, kMaxUnitLength, cut);
  }
  for (auto& goal : file.goals) {
    if (goal.unit) cutToFit(*goal.unit, kMaxUnitLength, cut);
  }
  for (auto& tracker : file.trackers) cutToFit(tracker.unit, kMaxUnitLength, cut);
  return cut;
}

std::vector<std::string> cutLongNames(BackupFile& file) {
  std::vector<std::string> cut;
  const auto fit = [&](std::string& text) { cutToFit(text, kMaxTitleLength, cut); };
  for (auto& habit : file.habits) {
    fit(habit.title);
    fit(habit.category);
  }
  for (auto& goal : file.goals) {
    fit(goal.title);
    fit(goal.customSphere);
    for (auto& step : goal.steps) fit(step.title);
  }
  for (auto& tracker : file.trackers) fit(tracker.title);
  for (auto& link : file.healthLinks) fit(link.title);
  return cut;
}

ExportFile ExportFile::read(const std::filesystem::path& file) {
  FileContents contents = readFile(file, kMaxReadBytes);
  return {contents.ok() ? std::move(contents.text) : std::string()};
}

namespace {

std::filesystem::path exportNote(const std::filesystem::path& noteFolder) {
  return noteFolder / ".export-in-progress";
}

}  // namespace

WriteResult ExportFile::write(const std::filesystem::path& file, const std::filesystem::path& noteFolder) const {
  if (noteFolder.empty()) return writeChosenFile(file, data);
  (void)ensureFolder(noteFolder);
  // The result of making the folder is ignored, so the export is attempted either way.
  return writeChosenFile(file, data, exportNote(noteFolder));
}

void ExportFile::removeLeftovers(const std::filesystem::path& noteFolder) {
  removeNotedTemporaries(exportNote(noteFolder));
}

}  // namespace quelto

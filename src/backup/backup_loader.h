#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "backup/backup_file.h"
#include "platform/write_result.h"

namespace quelto {

// Why a file could not be taken as a backup.
enum class BackupError {
  // Not a backup of this program, damaged, or failing a check.
  unreadable,
  // A backup of this program in a format newer than this build reads.
  newerVersion,
};

// The error's message in the interface language, looked up anew on each call
// so it follows a language change.
std::string backupErrorDescription(BackupError error);

// Reads the bytes of a file that claims to be a backup: decodes it strictly
// (see decodeBackupFile), then demands the name "Квелто" (canonically
// equivalent forms count, case and spaces do not), a version from 1 to 6
// (7 or more is newerVersion) and no two habits or goals with one id.
// Every other failure is unreadable. Opens no file and changes nothing.
std::variant<BackupFile, BackupError> loadBackup(std::string_view bytes);

// Whether a file whose first bytes are `start` may be a backup: after an
// optional UTF-8 byte order mark and white space comes "{", as a backup is
// one JSON object, or nothing yet (a start of white space alone leaves it to
// the rest). Random bytes, a picture or a document are refused from their
// first byte, without reading on.
bool mayStartBackup(std::string_view start);

// Whether the bytes of a file, fed in order piece by piece, may be one
// backup: after an optional UTF-8 byte order mark and white space, one
// object whose strings and brackets all close, then white space only. No
// check of JSON (loadBackup makes that): a pass over a file in small pieces,
// so that a file that can be no backup (all blanks, a string that never
// closes, junk after the object) is refused without holding it whole.
//
//   BackupShape shape;
//   scanFile(path, ExportFile::kMaxReadBytes, [&](std::string_view piece) { return shape.feed(piece); });
//   if (!shape.whole()) …  // no backup
class BackupShape {
 public:
  // Takes the next bytes of the file; false once the bytes so far can be no
  // backup, after which nothing more need be fed.
  bool feed(std::string_view bytes);
  // Whether the bytes fed, taken as the whole file, may be one backup.
  bool whole() const { return !failed_ && closed_ && state_ == State::outside; }

 private:
  enum class State { outside, inString, escaped };

  State state_ = State::outside;
  std::size_t markBytes_ = 0;  // of the byte order mark, while it may still come
  bool begun_ = false;         // a byte other than the mark was fed
  bool opened_ = false;        // the object began
  bool closed_ = false;        // and ended
  std::uint64_t depth_ = 0;
  bool failed_ = false;
};

// Cuts every title and name a person gives in `file` (of habits, goals,
// steps, plan actions and health links; habit categories; a goal's own life
// sphere) to kMaxTitleLength, as the editors hold them. Returns the names it
// cut, as cut, in the file's order. Linear in the length of the texts.
std::vector<std::string> cutLongNames(BackupFile& file);

// Cuts every unit in `file` (of habits, goals and plan actions) to
// kMaxUnitLength, as the editors hold them. Returns the units it cut, as
// cut, in the file's order. Linear in the length of the texts.
std::vector<std::string> cutLongUnits(BackupFile& file);

// A file handed to a save dialog or read from an open dialog: bytes only;
// the caller keeps the name and the content type beside it.
struct ExportFile {
  // The largest file read as a backup: twice what a long-used store's close
  // to a million records make, and small enough that reading and decoding
  // one stays within a few times its size in memory. A larger file is
  // refused from its size alone, before a byte of it is read.
  static constexpr std::uintmax_t kMaxReadBytes = 512u << 20;

  std::string data;

  // The regular-file contents at `file`; empty for a folder, a pipe, a
  // device, a file over kMaxReadBytes or anything that cannot be read.
  // Never fails, never blocks.
  static ExportFile read(const std::filesystem::path& file);
  // Writes `data` to `file`, the file the person chose, byte for byte (an
  // empty file for empty data): atomically, through a link at `file`, keeping
  // the permissions of a file that is there. `noteFolder`, a folder of the
  // program's own (empty: none), keeps a note of the write while it runs, so
  // that the next write removes what a write cut short left in the person's
  // folder (see writeChosenFile).
  WriteResult write(const std::filesystem::path& file, const std::filesystem::path& noteFolder = {}) const;
  // Removes what a write with `noteFolder` left in the person's folder when
  // it was cut short (the program killed, the power gone), so that it does
  // not wait there for the next export. For the start of the program, while
  // no export runs.
  static void removeLeftovers(const std::filesystem::path& noteFolder);
};

}  // namespace quelto

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/write_result.h"

namespace quelto {

// Replaces `file` with `contents` so that a reader, or the file after a
// crash, holds either the old contents or all of the new ones: writes a
// temporary file in the same folder, flushes it to disk, renames it over
// `file` and flushes the folder. The new file gets `permissions` (owner
// read and write by default).
//
// Fails, as a value, when the folder is missing or the disk refuses a step;
// `file` then keeps its old contents and no temporary file is left behind.
// A symbolic link at `file` is replaced, not followed. Temporary files of
// earlier writes of `file` that were cut short (untouched for ten minutes)
// are removed first.
WriteResult writeFileAtomically(const std::filesystem::path& file, std::string_view contents,
                                std::filesystem::perms permissions = std::filesystem::perms::owner_read |
                                                                     std::filesystem::perms::owner_write);

// Writes `contents` into a file the person chose (in a save dialog), as
// writeFileAtomically does, with two differences that keep the choice: a
// symbolic link at `file` is followed to the file it ends at (the link stays),
// and a file that exists keeps its permissions and, where the person may give
// it, its group; a new file is owner-only. Where the folder of that file takes
// no new file but the file itself may be written, it is rewritten in place,
// which a crash may leave half written.
//
// The program's own files (stores, settings, safety copies, the widget
// folder) are never written with this: they must not follow a link.
WriteResult writeChosenFile(const std::filesystem::path& file, std::string_view contents);

// What readFile() found.
struct FileContents {
  // There is no file at the path (not an error: a file not yet written).
  bool missing = false;
  // Why a file that exists could not be read; empty otherwise.
  std::string error;
  // The whole file, when it was read.
  std::string text;

  bool ok() const { return !missing && error.empty(); }
};

// Reads all of `file`.
FileContents readFile(const std::filesystem::path& file);

// Makes sure `folder` exists, creating it and any missing parent with
// owner-only permissions (0700). A folder that already exists is left as it
// is. Fails when a part of the path is not a folder or cannot be created.
WriteResult ensureFolder(const std::filesystem::path& folder);

}  // namespace quelto

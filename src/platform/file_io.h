#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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
// `note`, when not empty (a file in a folder of ours), names the temporary
// file while the write runs, so that a write cut short (the program killed,
// the power gone) leaves nothing behind for long: the next call with the
// same note removes what the noted write left (see removeNotedTemporaries).
// A failed write leaves nothing either. A note that cannot be written does
// not stop the write.
//
// The program's own files (stores, settings, safety copies, the widget
// folder) are never written with this: they must not follow a link.
WriteResult writeChosenFile(const std::filesystem::path& file, std::string_view contents,
                            const std::filesystem::path& note = {});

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

// Reads all of `file` as outside input: only a regular file (a link to one
// counts) of at most `maxBytes` is read. Anything else at the path (a
// folder, a pipe, a device) is an error, found without blocking and without
// reading from it; so is a larger file, found without reading it whole.
//
//   const FileContents queue = readFile(path, kMaxWidgetQueueBytes);
//   if (queue.ok()) parse(queue.text);
FileContents readFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

// The first `count` bytes of `file` (all of a shorter one), read as readFile
// reads outside input: only from a regular file, without blocking. For
// telling what a file holds from its start, before reading it whole.
FileContents readFileStart(const std::filesystem::path& file, std::size_t count);

// Reads `file` as readFile reads it (only a regular file of at most
// `maxBytes`), but hands its bytes to `take` piece by piece, in order,
// instead of keeping them, and stops as soon as `take` returns false. For
// telling whether a large file is worth reading whole without holding it:
// the result never holds text.
FileContents scanFile(const std::filesystem::path& file, std::uintmax_t maxBytes,
                      const std::function<bool(std::string_view)>& take);

// Removes from `folder`, a folder of the program's own, the temporary files
// writeFileAtomically made for a target whose name `isOurs` accepts
// (".<target>.tmp-" and six characters): what writes cut short left behind.
// Only regular files of this user are removed, never links, and a link at
// `folder` is not followed: where it leads is not the program's. For targets
// no other process may be writing at the time. Reports nothing: a file that
// cannot be removed stays.
void removeTemporaryFiles(const std::filesystem::path& folder,
                          const std::function<bool(std::string_view target)>& isOurs);

// Removes what the write noted in `note` (see writeChosenFile) left behind
// when it was cut short, and the note itself: the one temporary file that
// write made, when it is still that very file (its device and inode) and
// this user's; whatever else a note names stays. A link in the place of the
// note's folder is not followed. Call it only where no write with that note
// can be running, as at the start of the only program that writes with it.
// Reports nothing.
void removeNotedTemporaries(const std::filesystem::path& note);

// Removes from `folder`, a folder of the program's own, the temporary files
// of this user that writeFileAtomically made, for any target, that nobody
// has touched for ten minutes: what writes cut short left. A write in
// progress, of this process or another, is younger and stays. A link at
// `folder` is not followed. Reports nothing.
void removeStaleTemporaryFiles(const std::filesystem::path& folder);

// Makes sure `folder` exists, creating it and any missing parent with
// owner-only permissions (0700). A folder that already exists is left as it
// is. Fails when a part of the path is not a folder or cannot be created.
WriteResult ensureFolder(const std::filesystem::path& folder);

// Takes from an existing folder of this user every permission of the group
// and of others (a folder made 0755 by hand or by another program becomes
// 0700). A missing folder, one of another user, or a link (whatever it
// leads to) is left alone.
void keepFolderPrivate(const std::filesystem::path& folder);

// Takes from an existing regular file of this user every permission of the
// group and of others. A link is not followed; anything else is left alone.
void keepFilePrivate(const std::filesystem::path& file);

}  // namespace quelto

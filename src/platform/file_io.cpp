#include "platform/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quelto {
namespace {

std::string describe(const char* what, const std::filesystem::path& path, int error) {
  return std::string(what) + " " + path.string() + ": " + std::generic_category().message(error);
}

bool writeAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Without this the rename itself may be lost in a crash, bringing the old
// file back. A folder that cannot be flushed is no reason to report failure:
// the new contents are already in place.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

constexpr std::string_view kTemporaryMark = ".tmp-";
// mkostemp's own characters at the end of a temporary file's name.
constexpr std::size_t kTemporarySuffixSize = 6;

// The target a temporary file of ours (".<target>.tmp-XXXXXX") was made
// for; empty for any other name.
std::string_view temporaryTarget(std::string_view name) {
  if (name.size() < 1 + kTemporaryMark.size() + kTemporarySuffixSize || !name.starts_with('.')) return {};
  name.remove_suffix(kTemporarySuffixSize);
  if (!name.ends_with(kTemporaryMark)) return {};
  name.remove_suffix(kTemporaryMark.size());
  return name.substr(1);
}

// Calls `remove` for each regular file of this user (never a link) in
// `folder` that is a temporary file of ours for a target `isOurs` accepts,
// and removes it when `remove` says so. A link at `folder` is followed only
// when `followLink` says so: a folder of the program's own may hold a link to
// a folder that is not, and nothing there is the program's to remove.
void removeTemporaries(const std::filesystem::path& folder, bool followLink,
                       const std::function<bool(std::string_view)>& isOurs,
                       const std::function<bool(const struct stat&)>& remove) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
  if (fd < 0) return;
  DIR* entries = ::fdopendir(fd);
  if (entries == nullptr) {
    ::close(fd);
    return;
  }
  while (const dirent* entry = ::readdir(entries)) {
    const std::string_view target = temporaryTarget(entry->d_name);
    if (target.empty() || !isOurs(target)) continue;
    struct stat facts {};
    if (::fstatat(fd, entry->d_name, &facts, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(facts.st_mode) ||
        facts.st_uid != ::geteuid()) {
      continue;
    }
    if (remove(facts)) ::unlinkat(fd, entry->d_name, 0);
  }
  ::closedir(entries);
}

// A writer killed between creating its temporary file and the rename leaves
// the file behind. Ours for the same target that nobody has touched for a
// while are such leftovers; a live write takes far less than that, so
// another process's write in progress is left alone.
void removeStaleTemporaries(const std::filesystem::path& folder, bool followLink,
                            const std::function<bool(std::string_view target)>& isOurs) {
  constexpr std::time_t kStaleAfterSeconds = 10 * 60;
  const std::time_t now = std::time(nullptr);
  removeTemporaries(folder, followLink, isOurs,
                    [&](const struct stat& facts) { return now - facts.st_mtime >= kStaleAfterSeconds; });
}

// What a note of a write in progress (see writeChosenFile) says: the device
// and the inode of the temporary file, then its path, which may hold any
// byte but the zero.
std::string noteText(const std::filesystem::path& temporary, const struct stat& facts) {
  return std::to_string(facts.st_dev) + " " + std::to_string(facts.st_ino) + "\n" + temporary.string();
}

// The atomic replace itself, for a file whose new permissions (and, when
// given, group) are known. A folder that refused the temporary file leaves
// its errno in `refused`, so a caller can tell it from later failures.
WriteResult replaceAtomically(const std::filesystem::path& file, std::string_view contents, mode_t mode,
                              std::optional<gid_t> group, int* refused,
                              const std::function<void(const std::filesystem::path&, const struct stat&)>& created = {}) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  // A hidden name beside the file; appended piece by piece, as GCC 12 warns
  // wrongly (-Wrestrict) about "." + text.
  std::string name(".");
  name += file.filename().string();
  name += kTemporaryMark;
  // The file's own folder, wherever a link leads: the file is written there.
  removeStaleTemporaries(folder, true,
                         [target = file.filename().string()](std::string_view name) { return name == target; });
  name += "XXXXXX";
  std::string temporary = (folder / name).string();

  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    if (refused != nullptr) *refused = errno;
    return WriteResult::failure(describe("cannot create a temporary file for", file, errno));
  }

  const auto fail = [&](const char* what, int error) {
    ::unlink(temporary.c_str());
    return WriteResult::failure(describe(what, file, error));
  };
  if (created) {
    struct stat facts {};
    if (::fstat(fd, &facts) == 0) created(temporary, facts);
  }
  // The group goes first: changing it may clear the set-id bits that the
  // mode then sets. A group the writer may not give leaves the writer's own.
  if (group) {
    const int kept = ::fchown(fd, static_cast<uid_t>(-1), *group);
    (void)kept;
  }
  if (::fchmod(fd, mode) != 0 || !writeAll(fd, contents) || ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return fail("cannot write", error);
  }
  if (::close(fd) != 0) return fail("cannot write", errno);
  if (::rename(temporary.c_str(), file.c_str()) != 0) return fail("cannot replace", errno);
  syncFolder(folder);
  return WriteResult::success();
}

// Writes over the regular file `file` where it stands: not atomic, so only
// for a file whose folder takes no temporary file.
WriteResult rewriteInPlace(const std::filesystem::path& file, std::string_view contents) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return WriteResult::failure(describe("cannot write", file, errno));
  if (!writeAll(fd, contents) || ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return WriteResult::failure(describe("cannot write", file, error));
  }
  if (::close(fd) != 0) return WriteResult::failure(describe("cannot write", file, errno));
  return WriteResult::success();
}

}  // namespace

WriteResult writeFileAtomically(const std::filesystem::path& file, std::string_view contents,
                                std::filesystem::perms permissions) {
  return replaceAtomically(file, contents, static_cast<mode_t>(permissions), std::nullopt, nullptr);
}

namespace {

// Reads a regular file as outside input: all of it up to `maxBytes` (a
// larger one is an error), or only its first `startBytes` when given. With
// `take`, the bytes go to it piece by piece instead of into the text, until
// it returns false.
FileContents readRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes,
                             std::optional<std::size_t> startBytes,
                             const std::function<bool(std::string_view)>* take = nullptr) {
  FileContents result;
  // The type is known before opening: opening some devices does something.
  struct stat facts {};
  if (::stat(file.c_str(), &facts) != 0) {
    if (errno == ENOENT) {
      result.missing = true;
    } else {
      result.error = describe("cannot read", file, errno);
    }
    return result;
  }
  if (!S_ISREG(facts.st_mode)) {
    result.error = "cannot read " + file.string() + ": not a regular file";
    return result;
  }
  // Without blocking: a pipe put there since would otherwise wait for a writer.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    result.error = describe("cannot read", file, errno);
    return result;
  }
  const auto fail = [&](std::string why) {
    ::close(fd);
    result.error = std::move(why);
    result.text.clear();
    return result;
  };
  if (::fstat(fd, &facts) != 0) return fail(describe("cannot read", file, errno));
  if (!S_ISREG(facts.st_mode)) return fail("cannot read " + file.string() + ": not a regular file");
  const auto tooLarge = [&] {
    return "cannot read " + file.string() + ": larger than " + std::to_string(maxBytes) + " bytes";
  };
  const std::uintmax_t size = static_cast<std::uintmax_t>(facts.st_size);
  if (!startBytes && size > maxBytes) return fail(tooLarge());
  const std::size_t wanted = startBytes ? static_cast<std::size_t>(std::min<std::uintmax_t>(*startBytes, size))
                                        : static_cast<std::size_t>(size);
  if (take == nullptr) result.text.reserve(wanted);
  std::uintmax_t taken = 0;
  char buffer[8192];
  for (;;) {
    std::size_t ask = sizeof buffer;
    if (startBytes) {
      if (result.text.size() >= *startBytes) break;
      ask = std::min(ask, *startBytes - result.text.size());
    }
    const ssize_t count = ::read(fd, buffer, ask);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      return fail(describe("cannot read", file, errno));
    }
    // A file that grows while it is read is held to the same limit.
    if (!startBytes && taken + static_cast<std::size_t>(count) > maxBytes) return fail(tooLarge());
    taken += static_cast<std::size_t>(count);
    if (take != nullptr) {
      if (!(*take)(std::string_view(buffer, static_cast<std::size_t>(count)))) break;
      continue;
    }
    result.text.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(fd);
  return result;
}

}  // namespace

FileContents readFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  return readRegularFile(file, maxBytes, std::nullopt);
}

FileContents readFileStart(const std::filesystem::path& file, std::size_t count) {
  return readRegularFile(file, count, count);
}

FileContents scanFile(const std::filesystem::path& file, std::uintmax_t maxBytes,
                      const std::function<bool(std::string_view)>& take) {
  return readRegularFile(file, maxBytes, std::nullopt, &take);
}

void removeTemporaryFiles(const std::filesystem::path& folder,
                          const std::function<bool(std::string_view target)>& isOurs) {
  removeTemporaries(folder, false, isOurs, [](const struct stat&) { return true; });
}

void removeNotedTemporaries(const std::filesystem::path& note) {
  constexpr std::size_t kMaxNoteBytes = 64 * 1024;
  // The note lies in a folder of the program's own; a link in its place
  // leads elsewhere, and nothing is read or removed there.
  const std::filesystem::path folder = note.has_parent_path() ? note.parent_path() : std::filesystem::path(".");
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folderFd < 0) return;
  const std::string name = note.filename().string();
  std::string text;
  const int fd = ::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd >= 0) {
    struct stat facts {};
    if (::fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_size <= static_cast<off_t>(kMaxNoteBytes)) {
      char buffer[4096];
      ssize_t count = 0;
      while (text.size() <= kMaxNoteBytes && (count = ::read(fd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(count));
      }
    }
    ::close(fd);
  }
  // Only the very file the noted write made is removed: a temporary of ours
  // by its name, of this user, the same file (device and inode) the note
  // names. A note written by anyone else names nothing that goes.
  unsigned long long device = 0;
  unsigned long long inode = 0;
  int read = 0;
  const std::size_t lineEnd = text.find('\n');
  if (lineEnd != std::string::npos &&
      std::sscanf(text.substr(0, lineEnd).c_str(), "%llu %llu%n", &device, &inode, &read) == 2 &&
      static_cast<std::size_t>(read) == lineEnd) {
    const std::filesystem::path temporary(text.substr(lineEnd + 1));
    struct stat facts {};
    if (!temporaryTarget(temporary.filename().string()).empty() && ::lstat(temporary.c_str(), &facts) == 0 &&
        S_ISREG(facts.st_mode) && facts.st_uid == ::geteuid() && facts.st_dev == device && facts.st_ino == inode) {
      ::unlink(temporary.c_str());
    }
  }
  ::unlinkat(folderFd, name.c_str(), 0);
  ::close(folderFd);
}

void removeStaleTemporaryFiles(const std::filesystem::path& folder) {
  removeStaleTemporaries(folder, false, [](std::string_view) { return true; });
}

WriteResult writeChosenFile(const std::filesystem::path& file, std::string_view contents,
                            const std::filesystem::path& note) {
  // Follow the links to the file they end at, as the kernel would, with its
  // limit on links in a row.
  constexpr int kMaxLinks = 40;
  std::filesystem::path target = file;
  struct stat info {};
  bool exists = false;
  for (int links = 0;; ++links) {
    if (::lstat(target.c_str(), &info) != 0) {
      if (errno != ENOENT) return WriteResult::failure(describe("cannot look at", target, errno));
      break;
    }
    if (!S_ISLNK(info.st_mode)) {
      exists = true;
      break;
    }
    if (links == kMaxLinks) return WriteResult::failure(describe("cannot follow the links of", file, ELOOP));
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) return WriteResult::failure(describe("cannot follow the link", target, error.value()));
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  // The note names the temporary file itself, beside the link's end, once
  // it is made.
  bool noted = false;
  std::function<void(const std::filesystem::path&, const struct stat&)> made;
  if (!note.empty()) {
    removeNotedTemporaries(note);
    // The person's file matters more than the note: a note that cannot be
    // written does not keep the file from being written.
    made = [&](const std::filesystem::path& temporary, const struct stat& facts) {
      noted = writeFileAtomically(note, noteText(temporary, facts)).ok();
    };
  }
  const mode_t mode = exists ? info.st_mode & 07777 : S_IRUSR | S_IWUSR;
  int refused = 0;
  WriteResult result = replaceAtomically(target, contents, mode,
                                         exists ? std::optional<gid_t>(info.st_gid) : std::nullopt, &refused, made);
  if (!result.ok() && exists && S_ISREG(info.st_mode) && (refused == EACCES || refused == EPERM)) {
    result = rewriteInPlace(target, contents);
  }
  if (noted) {
    std::error_code ignored;
    std::filesystem::remove(note, ignored);
  }
  return result;
}



WriteResult ensureFolder(const std::filesystem::path& folder) {
  std::error_code ignored;
  if (std::filesystem::is_directory(folder, ignored)) return WriteResult::success();
  const std::filesystem::path normal = folder.lexically_normal();
  // "a/b/" names the folder "a/b".
  const std::filesystem::path target = normal.has_filename() ? normal : normal.parent_path();
  if (target.empty()) return WriteResult::failure("cannot create a folder with an empty name");
  if (target.has_parent_path() && target.parent_path() != target) {
    if (auto parent = ensureFolder(target.parent_path()); !parent.ok()) return parent;
  }
  if (::mkdir(target.c_str(), 0700) == 0) {
    // The umask may have taken bits away; owner-only is what is wanted whatever it says.
    ::chmod(target.c_str(), 0700);
    return WriteResult::success();
  }
  const int error = errno;
  if (error == EEXIST && std::filesystem::is_directory(target, ignored)) return WriteResult::success();
  return WriteResult::failure(describe("cannot create the folder", target, error));
}

void keepFolderPrivate(const std::filesystem::path& folder) {
  // Opened without following a link, so the mode is changed on the very
  // folder that was checked.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  struct stat facts {};
  if (::fstat(fd, &facts) == 0 && S_ISDIR(facts.st_mode) && facts.st_uid == ::geteuid() && (facts.st_mode & 077) != 0) {
    ::fchmod(fd, facts.st_mode & 0700);
  }
  ::close(fd);
}

void keepFilePrivate(const std::filesystem::path& file) {
  // Opened without following a link or blocking, so the mode is changed on
  // the very file that was checked.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return;
  struct stat facts {};
  if (::fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_uid == ::geteuid() && (facts.st_mode & 077) != 0) {
    ::fchmod(fd, facts.st_mode & 0700);
  }
  ::close(fd);
}

}  // namespace quelto

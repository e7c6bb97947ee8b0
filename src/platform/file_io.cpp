#include "platform/file_io.h"

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <system_error>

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

// A writer killed between creating its temporary file and the rename leaves
// the file behind. Ours (".<name>.tmp-XXXXXX") that nobody has touched for a
// while are such leftovers; a live write takes far less than that, so
// another process's write in progress is left alone.
void removeStaleTemporaries(const std::filesystem::path& folder, const std::string& prefix) {
  constexpr auto kStaleAfter = std::chrono::minutes(10);
  std::error_code error;
  const auto now = std::filesystem::file_time_type::clock::now();
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
    std::error_code statError;
    if (!it->is_regular_file(statError) || it->is_symlink(statError)) continue;
    const auto modified = it->last_write_time(statError);
    if (statError || now - modified < kStaleAfter) continue;
    std::filesystem::remove(it->path(), statError);
  }
}

// The atomic replace itself, for a file whose new permissions (and, when
// given, group) are known. A folder that refused the temporary file leaves
// its errno in `refused`, so a caller can tell it from later failures.
WriteResult replaceAtomically(const std::filesystem::path& file, std::string_view contents, mode_t mode,
                              std::optional<gid_t> group, int* refused) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  // A hidden name beside the file; appended piece by piece, as GCC 12 warns
  // wrongly (-Wrestrict) about "." + text.
  std::string name(".");
  name += file.filename().string();
  name += ".tmp-";
  removeStaleTemporaries(folder, name);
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

WriteResult writeChosenFile(const std::filesystem::path& file, std::string_view contents) {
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
  const mode_t mode = exists ? info.st_mode & 07777 : S_IRUSR | S_IWUSR;
  int refused = 0;
  WriteResult result = replaceAtomically(target, contents, mode,
                                         exists ? std::optional<gid_t>(info.st_gid) : std::nullopt, &refused);
  if (!result.ok() && exists && S_ISREG(info.st_mode) && (refused == EACCES || refused == EPERM)) {
    return rewriteInPlace(target, contents);
  }
  return result;
}

FileContents readFile(const std::filesystem::path& file) {
  FileContents result;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) {
      result.missing = true;
    } else {
      result.error = describe("cannot read", file, errno);
    }
    return result;
  }
  char buffer[8192];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      result.error = describe("cannot read", file, errno);
      result.text.clear();
      break;
    }
    result.text.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(fd);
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

}  // namespace quelto

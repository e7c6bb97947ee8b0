#include "platform/store_lock.h"

#include <cerrno>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_io.h"

namespace quelto {
namespace {

// An address is a socket's path: far below this.
constexpr std::uintmax_t kMaxAddressBytes = 4096;

std::mutex& registryMutex() {
  static std::mutex mutex;
  return mutex;
}

// The locks this process holds, by folder. flock() locks belong to an open
// file: a second open of the same file in this process would be refused by
// the first, so every holder in the process shares one.
std::map<std::string, std::weak_ptr<StoreLock>>& registry() {
  static std::map<std::string, std::weak_ptr<StoreLock>> locks;
  return locks;
}

std::string describe(const char* what, const std::filesystem::path& path, int error) {
  return std::string(what) + " " + path.string() + ": " + std::generic_category().message(error);
}

}  // namespace

StoreLock::StoreLock(std::string key, int folderFd, int fd)
    : key_(std::move(key)), folderFd_(folderFd), fd_(fd), process_(::getpid()) {}

StoreLock::~StoreLock() {
  const std::lock_guard guard(registryMutex());
  // A later holder of the same folder may already have replaced the entry.
  if (const auto found = registry().find(key_); found != registry().end() && found->second.expired()) {
    registry().erase(found);
  }
  ::close(fd_);
  if (folderFd_ >= 0) ::close(folderFd_);
}

StoreLock::Attempt StoreLock::acquire(const std::filesystem::path& storesFolder) {
  std::error_code ignored;
  const std::filesystem::path folder = std::filesystem::absolute(storesFolder, ignored).lexically_normal();
  const std::string key = folder.string();
  const std::lock_guard guard(registryMutex());
  if (const auto found = registry().find(key); found != registry().end()) {
    if (auto held = found->second.lock(); held && held->process_ == ::getpid()) return {held, false, {}};
  }
  if (WriteResult made = ensureFolder(folder); !made.ok()) return {nullptr, false, made.error()};
  const std::filesystem::path file = folder / kFileName;
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  // The lock that counts is on the folder itself: the lock file can be
  // deleted while its holder runs, and a second process would then lock a
  // new file of the same name and write the stores beside the first. The
  // folder cannot go while it holds the stores. Where folders cannot be
  // locked (some network file systems), the lock file alone stands.
  int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
  if (folderFd < 0) return {nullptr, false, describe("cannot open", folder, errno)};
  if (::flock(folderFd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(folderFd);
    folderFd = -1;
    if (error == EWOULDBLOCK) return {nullptr, true, "database is locked: another process holds " + folder.string()};
  }
  const auto fail = [&folderFd](Attempt attempt) {
    if (folderFd >= 0) ::close(folderFd);
    return attempt;
  };
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
  // A lock file that may only be read still takes the lock: the stores
  // beside it are then opened read-only and say so themselves.
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(file.c_str(), O_RDONLY | kFlags);
  if (fd < 0) return fail({nullptr, false, describe("cannot open the lock", file, errno)});
  struct stat facts {};
  if (::fstat(fd, &facts) != 0 || !S_ISREG(facts.st_mode)) {
    ::close(fd);
    return fail({nullptr, false, "cannot lock " + file.string() + ": not a regular file"});
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    const bool elsewhere = error == EWOULDBLOCK;
    return fail({nullptr, elsewhere,
                 elsewhere ? "database is locked: another process holds " + file.string()
                           : describe("cannot lock", file, error)});
  }
  // Without the folder's lock, a file deleted between its opening and its
  // locking was locked in vain: the path must still name it.
  struct stat named {};
  if (folderFd < 0 && (::stat(file.c_str(), &named) != 0 || named.st_dev != facts.st_dev ||
                       named.st_ino != facts.st_ino)) {
    ::close(fd);
    return {nullptr, true, "database is locked: " + file.string() + " was replaced while it was taken"};
  }
  keepFilePrivate(file);
  std::shared_ptr<StoreLock> lock(new StoreLock(key, folderFd, fd));
  // What the last holder noted no longer leads to the holder.
  (void)lock->setAddress({});
  registry()[key] = lock;
  return {lock, false, {}};
}

std::string StoreLock::holderAddress(const std::filesystem::path& storesFolder) {
  const FileContents contents = readFile(storesFolder / kFileName, kMaxAddressBytes);
  return contents.ok() ? contents.text : std::string();
}

bool StoreLock::setAddress(std::string_view address) {
  if (::ftruncate(fd_, 0) != 0) return false;
  for (off_t offset = 0; !address.empty();) {
    const ssize_t written = ::pwrite(fd_, address.data(), address.size(), offset);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    address.remove_prefix(static_cast<std::size_t>(written));
    offset += written;
  }
  return true;
}

}  // namespace quelto

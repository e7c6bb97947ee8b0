/*
 * Puts a SQLite VFS in front of the default one, so that tests can make database writes fail at
 * will. An open file is a ShimFile followed by the real file, and calls are forwarded to the
 * latter except for writes while `failing` is set. The state is global to the process, so only one
 * FullDisk may live at a time: a second would take the shim for the real VFS. Databases must be
 * opened while the object lives to pass through it.
 */
#include "support/full_disk.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace quelto::test {
namespace {

sqlite3_vfs* real = nullptr;
sqlite3_vfs shim;
sqlite3_io_methods shimMethods;
// Empty while the disk has room; otherwise how the next writes fail.
std::optional<FullDisk::Failure> failing;

// `base` must come first, since SQLite hands back a sqlite3_file pointer that is cast to this
// type.
struct ShimFile {
  sqlite3_file base;
  sqlite3_file* file;  // the real file, which follows this one in memory
};

sqlite3_file* realOf(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->file; }

// The system's error number of the last failed write, which the file
// system reports as its last error.
int lastError = 0;

// A write on the full disk fails as the disk says.
int failedWrite() {
  // Needs `failing` to be set, which shimWrite checks first. Only `full` returns SQLITE_FULL; the
  // others share one I/O error code and differ in the system error alone.
  switch (*failing) {
    case FullDisk::Failure::full:
      lastError = ENOSPC;
      return SQLITE_FULL;
    case FullDisk::Failure::ioErrorNoSpace: lastError = ENOSPC; break;
    case FullDisk::Failure::ioErrorQuota: lastError = EDQUOT; break;
    case FullDisk::Failure::ioErrorOther: lastError = EIO; break;
  }
  return SQLITE_IOERR_WRITE;
}

int shimClose(sqlite3_file* f) {
  // The real file has no methods if its opening failed, and then there is nothing to close.
  const int rc = realOf(f)->pMethods != nullptr ? realOf(f)->pMethods->xClose(realOf(f)) : SQLITE_OK;
  f->pMethods = nullptr;
  return rc;
}
int shimRead(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
  return realOf(f)->pMethods->xRead(realOf(f), data, amount, offset);
}
int shimWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  // Only writes are refused. Reads, locks, syncs and truncation still reach the real file.
  if (failing) return failedWrite();
  return realOf(f)->pMethods->xWrite(realOf(f), data, amount, offset);
}
int shimTruncate(sqlite3_file* f, sqlite3_int64 size) { return realOf(f)->pMethods->xTruncate(realOf(f), size); }
int shimSync(sqlite3_file* f, int flags) { return realOf(f)->pMethods->xSync(realOf(f), flags); }
int shimFileSize(sqlite3_file* f, sqlite3_int64* size) { return realOf(f)->pMethods->xFileSize(realOf(f), size); }
int shimLock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xLock(realOf(f), level); }
int shimUnlock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xUnlock(realOf(f), level); }
int shimCheckReservedLock(sqlite3_file* f, int* out) {
  return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
int shimFileControl(sqlite3_file* f, int op, void* arg) {
  return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}
int shimSectorSize(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
int shimDeviceCharacteristics(sqlite3_file* f) { return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f)); }
int shimShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return realOf(f)->pMethods->xShmMap(realOf(f), page, size, extend, out);
}
int shimShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
void shimShmBarrier(sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); }
int shimShmUnmap(sqlite3_file* f, int remove) { return realOf(f)->pMethods->xShmUnmap(realOf(f), remove); }
int shimFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return realOf(f)->pMethods->xFetch(realOf(f), offset, amount, out);
}
int shimUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return realOf(f)->pMethods->xUnfetch(realOf(f), offset, page);
}

int shimOpen(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* own = reinterpret_cast<ShimFile*>(file);
  // The real file's space starts right behind the shim's part, in the block SQLite allocates by
  // szOsFile.
  own->file = reinterpret_cast<sqlite3_file*>(own + 1);
  // SQLite calls xClose after a failed open if methods are set, so they stay null until the real
  // file has its own.
  own->base.pMethods = nullptr;
  const int rc = real->xOpen(real, name, own->file, flags, outFlags);
  // The test is on the methods and not on rc: a real open may fail and still need closing, which
  // then goes through shimClose.
  if (own->file->pMethods == nullptr) return rc;
  // The table is the same for every file, so it is filled once; a null xClose marks it as still
  // blank.
  if (shimMethods.xClose == nullptr) {
    shimMethods = sqlite3_io_methods{3,
                                     shimClose,
                                     shimRead,
                                     shimWrite,
                                     shimTruncate,
                                     shimSync,
                                     shimFileSize,
                                     shimLock,
                                     shimUnlock,
                                     shimCheckReservedLock,
                                     shimFileControl,
                                     shimSectorSize,
                                     shimDeviceCharacteristics,
                                     shimShmMap,
                                     shimShmLock,
                                     shimShmBarrier,
                                     shimShmUnmap,
                                     shimFetch,
                                     shimUnfetch};
  }
  own->base.pMethods = &shimMethods;
  return rc;
}

// A simulated failure never touches errno, so the number comes from failedWrite while the disk is
// full.
int shimLastError(sqlite3_vfs* /*vfs*/, int /*size*/, char* /*text*/) { return failing ? lastError : errno; }

}  // namespace

FullDisk::FullDisk() {
  real = sqlite3_vfs_find(nullptr);
  // Copying keeps the real functions for all that is not replaced below, such as deleting files.
  shim = *real;
  shim.zName = "quelto-full-disk";
  // Room for both parts of a file; with less, the real VFS would write past the block.
  shim.szOsFile = static_cast<int>(sizeof(ShimFile)) + real->szOsFile;
  shim.pNext = nullptr;
  shim.xOpen = shimOpen;
  shim.xGetLastError = shimLastError;
  // The 1 makes it the default, so code that names no VFS gets the shim.
  sqlite3_vfs_register(&shim, 1);
}

FullDisk::~FullDisk() {
  failing.reset();
  sqlite3_vfs_unregister(&shim);
  // Registering a known VFS again is allowed and makes it the default once more.
  sqlite3_vfs_register(real, 1);
}

// Files already open are affected too, from their next write on.
void FullDisk::fill(Failure failure) { failing = failure; }

void FullDisk::empty() { failing.reset(); }

}  // namespace quelto::test

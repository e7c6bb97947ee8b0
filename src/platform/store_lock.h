#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace quelto {

// The one-writer lock of a data folder's stores: an exclusive lock on the
// stores folder and on "stores.lock" in it, held for as long as a process
// has a store of the folder open; deleting the lock file hands it to no one. The kernel lets go of it when the process ends,
// however it ends, so a lock is never left behind. The holder notes in the
// file where it can be reached (its socket), so that a later program can
// hand its work over instead of writing beside it.
//
// Within one process, every acquire of one folder shares the one lock; it
// is let go when the last holder goes. Any thread.
//
//   StoreLock::Attempt attempt = StoreLock::acquire(locations.stores());
//   if (!attempt.lock) {
//     const std::string address = StoreLock::holderAddress(locations.stores());
//     // hand the work to `address`, or refuse
//   }
class StoreLock {
 public:
  static constexpr std::string_view kFileName = "stores.lock";

  // What acquire() did.
  struct Attempt {
    // The lock; none when it was not taken.
    std::shared_ptr<StoreLock> lock;
    // Another process holds it (otherwise the lock file could not be made
    // or locked).
    bool heldElsewhere = false;
    // Why it was not taken, in words for a log line; empty when taken.
    std::string error;
  };

  // Takes the lock of `storesFolder` (created owner-only when missing)
  // without waiting. The lock file is owner-only; one that can be read but
  // not written is locked all the same. A new holder clears the address the
  // last one noted.
  static Attempt acquire(const std::filesystem::path& storesFolder);

  // Where the process that holds the lock of `storesFolder` can be reached,
  // as it noted it; empty when it noted nothing (or nobody holds it).
  static std::string holderAddress(const std::filesystem::path& storesFolder);

  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock();

  // Notes `address` (empty: none) for later programs. False when the note
  // could not be written; they then cannot reach this process.
  bool setAddress(std::string_view address);

 private:
  StoreLock(std::string key, int folderFd, int fd);

  std::string key_;
  // The stores folder, locked; -1 where folders cannot be locked.
  int folderFd_;
  int fd_;
  // The process that took it: a child forked from it holds nothing.
  int process_;
};

}  // namespace quelto

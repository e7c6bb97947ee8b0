#pragma once

namespace quelto::test {

// While it lives, the file system SQLite opens every store through (its
// default) is one whose disk can be filled at will: the real one below,
// whose writes fail as a full disk makes them fail once `fill` is called.
// Stores opened before it came keep the real one. One at a time; main
// thread only.
class FullDisk {
 public:
  // How a write fails on the full disk.
  enum class Failure {
    full,               // SQLite's own "database or disk is full"
    ioErrorNoSpace,     // an I/O error, the system saying there is no space
    ioErrorQuota,       // an I/O error, the system saying the quota is used up
    ioErrorOther,       // an I/O error for another reason (no full disk)
  };

  FullDisk();
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  // Every later write fails as `failure` says.
  void fill(Failure failure = Failure::full);
  // Writes reach the disk again.
  void empty();
};

}  // namespace quelto::test

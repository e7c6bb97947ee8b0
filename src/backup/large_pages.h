#pragma once

#include <cstddef>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace quelto {

// Asks the system to back a large block with large pages: the marks of a
// long-used store fill tens of megabytes at once, and taking them a small
// page at a time costs more than reading or writing them. Only advice;
// nothing depends on it being followed. Best given before the block is
// first touched.
inline void preferLargePages(const void* data, std::size_t bytes) {
  constexpr std::size_t kWorthIt = std::size_t{8} << 20;
  if (bytes < kWorthIt) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
  const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(page - 1);
  if (end > begin) (void)madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace quelto

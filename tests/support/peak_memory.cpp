/*
 * Reads and resets the process's peak resident memory through Linux's /proc, reporting failure
 * through the result where those files do not help.
 */
#include "support/peak_memory.h"

#include <fstream>
#include <string>

namespace quelto::test {

std::optional<long long> peakMemoryKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6));
  }
  return std::nullopt;
}

bool resetPeakMemory() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  // Without the flush the text could still sit in the buffer, and good() would miss a refused
  // write.
  clear.flush();
  return clear.good();
}

}  // namespace quelto::test

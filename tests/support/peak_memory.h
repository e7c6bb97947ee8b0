#pragma once

#include <optional>

namespace quelto::test {

// The peak of this process's memory in kB since the last resetPeakMemory
// (or the start); none where the system does not say.
std::optional<long long> peakMemoryKb();

// Starts the peak of this process's memory afresh; false where the system
// does not allow it (a test then skips its measure).
bool resetPeakMemory();

}  // namespace quelto::test

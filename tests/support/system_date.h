#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quelto::test {

// Sets TZ for its lifetime (none: unsets it) and puts back what was there.
class ScopedTzVariable {
 public:
  explicit ScopedTzVariable(const std::optional<std::string>& value);
  ~ScopedTzVariable();
  ScopedTzVariable(const ScopedTzVariable&) = delete;
  ScopedTzVariable& operator=(const ScopedTzVariable&) = delete;

 private:
  std::optional<std::string> previous_;
};

// What the system's `date` prints for the moment under TZ=`tz`, in
// `format` ("%Y%m%d %H%M %z"), its line break dropped; empty when it fails.
std::string systemDateText(const std::string& tz, std::int64_t unixSeconds, const std::string& format);
// The same for several moments with one run of `date`, in their order;
// empty when it fails.
std::vector<std::string> systemDateTexts(const std::string& tz, const std::vector<std::int64_t>& moments,
                                         const std::string& format);

// The moments the system's `date` makes of local times ("2027-07-01 09:00")
// under TZ=`tz`, with one run of it; empty when it refuses any of them.
std::vector<std::int64_t> systemLocalTimeMoments(const std::string& tz, const std::vector<std::string>& localTimes);

}  // namespace quelto::test

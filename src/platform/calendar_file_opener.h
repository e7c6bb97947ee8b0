#pragma once

#include <filesystem>

namespace quelto {

// Hands an iCalendar file to the person's calendar application. The
// interface layer's implementation asks the desktop; this default opens
// nothing.
class CalendarFileOpener {
 public:
  virtual ~CalendarFileOpener();
  // True when an application took the file.
  virtual bool open(const std::filesystem::path& file);
};

}  // namespace quelto

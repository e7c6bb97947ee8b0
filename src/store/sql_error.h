#pragma once

#include <stdexcept>
#include <string>

namespace quelto {

// A failure reported by SQLite (or injected by a test); `what()` holds
// SQLite's message.
class SqlError : public std::runtime_error {
 public:
  explicit SqlError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace quelto

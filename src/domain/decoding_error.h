#pragma once

#include <stdexcept>
#include <string>

namespace quelto {

// A value read from outside (a file, a stored field) did not have the
// expected form. `what()` is the message shown or kept for the failure.
class DecodingError : public std::runtime_error {
 public:
  explicit DecodingError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace quelto

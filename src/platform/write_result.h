#pragma once

#include <string>

namespace quelto {

// The outcome of a write (a file, a folder, a setting): success, or the
// reason it failed, in words fit for a log line.
//
//   WriteResult result = writeFileAtomically(path, text);
//   if (!result.ok()) record(result.error());
class WriteResult {
 public:
  static WriteResult success();
  static WriteResult failure(std::string reason);

  bool ok() const { return ok_; }
  // Empty on success.
  const std::string& error() const { return error_; }

 private:
  WriteResult(bool ok, std::string error);

  bool ok_ = true;
  std::string error_;
};

}  // namespace quelto

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace quelto {

// A failure reported by SQLite (or injected by a test); `what()` holds
// SQLite's message.
class SqlError : public std::runtime_error {
 public:
  explicit SqlError(const std::string& message) : std::runtime_error(message) {}
};

// SQLite's own words for a full disk, in the message of every SqlError a
// full disk (or a used-up disk quota) caused: SQLite calls some of those an
// I/O error, and the store names them a full disk all the same.
inline constexpr std::string_view kDiskFullMessage = "database or disk is full";

// Whether `message` (an SqlError's, or a store failure's) tells of a full disk.
inline bool isDiskFullMessage(std::string_view message) {
  return message.find(kDiskFullMessage) != std::string_view::npos;
}

// The store's own reasons for refusing a file it could open, as source texts
// with the file's name as "%@". The SqlError it throws holds the text with the
// name put in; the failure screen shows it in the interface language.
inline constexpr std::string_view kReadOnlyStoreFile =
    "Файл хранилища доступен только для чтения: %@. Проверьте права на файл и папку.";
inline constexpr std::string_view kNewerStoreFile = "Файл хранилища создан более новой версией программы: %@";

}  // namespace quelto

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

// The store's own reasons for refusing a file it could open, as source texts
// with the file's name as "%@". The SqlError it throws holds the text with the
// name put in; the failure screen shows it in the interface language.
inline constexpr std::string_view kReadOnlyStoreFile =
    "Файл хранилища доступен только для чтения: %@. Проверьте права на файл и папку.";
inline constexpr std::string_view kNewerStoreFile = "Файл хранилища создан более новой версией программы: %@";

}  // namespace quelto

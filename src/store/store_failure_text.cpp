#include "store/store_failure_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "domain/localization.h"
#include "store/sql_error.h"

namespace quelto {
namespace {

// SQLite's messages, which are English and stable, by what they mean here.
constexpr std::array<std::pair<std::string_view, const char*>, 5> kKnownFailures{{
    {"file is not a database", "Файл данных повреждён или не является файлом данных."},
    {"database disk image is malformed", "Файл данных повреждён."},
    {"unable to open database file", "Файл данных недоступен: нет доступа к нему или к его папке."},
    {"database is locked", "Файл данных занят другой программой."},
    {"disk I/O error", "Файл данных не удалось прочитать с диска."},
}};

bool hasCyrillic(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte == 0xD0 || byte == 0xD1;
  });
}

// The store's own refusal that `failure` holds, looked up with the file's
// name put in again; none for any other failure.
std::optional<std::string> storeRefusal(std::string_view failure) {
  for (const std::string_view format : {kReadOnlyStoreFile, kNewerStoreFile}) {
    const std::size_t slot = format.find("%@");
    const std::string_view before = format.substr(0, slot);
    const std::string_view after = format.substr(slot + 2);
    if (failure.size() < before.size() + after.size() || !failure.starts_with(before) || !failure.ends_with(after)) {
      continue;
    }
    const std::string_view name = failure.substr(before.size(), failure.size() - before.size() - after.size());
    return localizedFormat(format, {std::string(name)});
  }
  return std::nullopt;
}

}  // namespace

StoreFailureText storeFailureText(std::string_view failure) {
  // The store words its own refusals (read-only file, newer version) itself,
  // with the file's name: shown in the interface language, with no details.
  if (auto refusal = storeRefusal(failure)) return {std::move(*refusal), {}};
  if (hasCyrillic(failure)) return {std::string(failure), {}};
  if (isDiskFullMessage(failure)) return {diskFullText(), std::string(failure)};
  for (const auto& [message, description] : kKnownFailures) {
    if (failure.find(message) != std::string_view::npos) return {localized(description), std::string(failure)};
  }
  return {localized("Файл данных не удалось открыть."), std::string(failure)};
}

std::string diskFullText() {
  return localized("На диске не осталось места, поэтому ничего не изменено. Освободите место и попробуйте снова.");
}

}  // namespace quelto

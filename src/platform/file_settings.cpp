#include "platform/file_settings.h"

#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/file_io.h"
#include "platform/json_text.h"

namespace quelto {

FileSettings::FileSettings(std::filesystem::path file) : file_(std::move(file)) {
  const FileContents contents = readFile(file_, kMaxFileBytes);
  if (contents.missing) return;  // never written yet
  if (!contents.ok()) {
    loadError_ = contents.error;
  } else if (auto values = parseJsonText(contents.text); !values.is_object()) {
    // Also a parse error or a document nested too deep: json's "discarded"
    // value is not an object.
    loadError_ = "damaged settings file " + file_.string() + ": not a JSON object";
  } else {
    replaceValues(std::move(values));
    return;
  }
  keepAsideBeforeWrite_ = true;
}

WriteResult FileSettings::save(const nlohmann::json& values) {
  if (auto folder = ensureFolder(file_.parent_path()); !folder.ok()) return folder;
  if (keepAsideBeforeWrite_) {
    std::filesystem::path aside = file_;
    aside += ".damaged";
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    // A copy that cannot be kept must not be overwritten either.
    if (error && error != std::errc::no_such_file_or_directory) {
      return WriteResult::failure("cannot keep the unreadable " + file_.string() + " aside: " + error.message());
    }
    keepAsideBeforeWrite_ = false;
  }
  return writeFileAtomically(file_, values.dump() + "\n");
}

}  // namespace quelto

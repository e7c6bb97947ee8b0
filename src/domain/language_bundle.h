#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "domain/string_table.h"

namespace quelto {

// The translations of one interface language: the merged string tables of
// its "<code>.lproj" folder, and the language whose plural rules choose among
// their plural variants.
class LanguageBundle {
 public:
  // The language in which texts are written in the program.
  static constexpr std::string_view kSourceLanguage = "ru";

  LanguageBundle(std::string languageCode, StringTable table)
      : languageCode_(std::move(languageCode)), table_(std::move(table)) {}

  // The folder that holds the "<code>.lproj" folders: QUELTO_LPROJ_DIR when
  // set and not empty; else the folder of the running program when it holds
  // the source language's tables (a build), or the program's shared data
  // folder when that does ("../share/quelto" from an installed program);
  // else the program's folder. None when no program folder can be found.
  static std::optional<std::filesystem::path> lprojDirectory();

  // The bundle of `code`'s "lproj" folder; none when the folder is missing or
  // the code is not a plain language code (letters, digits and "-" only).
  static std::shared_ptr<const LanguageBundle> load(std::string_view code);
  // The program's own bundle: the source language's folder when present,
  // otherwise an empty table (every text shows its source). Never null.
  static std::shared_ptr<const LanguageBundle> mainBundle();

  const std::string& languageCode() const { return languageCode_; }
  const StringTable& table() const { return table_; }

 private:
  std::string languageCode_;
  StringTable table_;
};

}  // namespace quelto

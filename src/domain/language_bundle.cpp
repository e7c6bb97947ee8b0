/*
 * Finds the folder that holds the translation tables and builds a shared, immutable bundle from
 * one language's subfolder. load() checks the code first, then asks lprojDirectory() for the root,
 * which is worked out anew on each such call. mainBundle() goes through load() with the source
 * language and falls back to an empty table, so its callers need no null check.
 */
#include "domain/language_bundle.h"

#include <cstdlib>
#include <system_error>

namespace quelto {

namespace {

bool isPlainCode(std::string_view code) {
  if (code.empty()) return false;
  // The ranges are spelled out, so the C locale has no say; "pt-BR" passes, while "../ru" fails on
  // its first dot.
  for (char c : code) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> LanguageBundle::lprojDirectory() {
  if (const char* dir = std::getenv("QUELTO_LPROJ_DIR"); dir != nullptr && *dir != '\0') {
    return std::filesystem::path(dir);
  }
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || exe.empty()) return std::nullopt;
  // A build keeps the tables beside its programs, an installation with its
  // shared data.
  const std::filesystem::path beside = exe.parent_path();
  const std::string source = std::string(kSourceLanguage) + ".lproj";
  // With the error argument a failed lookup reads as false instead of throwing, so the search
  // moves on.
  if (std::filesystem::is_directory(beside / source, error)) return beside;
  const std::filesystem::path installed = (beside / QUELTO_TABLES_FROM_PROGRAMS).lexically_normal();
  if (std::filesystem::is_directory(installed / source, error)) return installed;
  // Neither place holds the source language; load() still checks this folder for the language it
  // wants.
  return beside;
}

std::shared_ptr<const LanguageBundle> LanguageBundle::load(std::string_view code) {
  // The code becomes part of a path: anything but a language code could
  // name a folder outside the tables.
  if (!isPlainCode(code)) return nullptr;
  const auto dir = lprojDirectory();
  if (!dir) return nullptr;
  const auto folder = *dir / (std::string(code) + ".lproj");
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return nullptr;
  return std::make_shared<const LanguageBundle>(std::string(code), StringTable::loadFolder(folder));
}

std::shared_ptr<const LanguageBundle> LanguageBundle::mainBundle() {
  if (auto bundle = load(kSourceLanguage)) return bundle;
  return std::make_shared<const LanguageBundle>(std::string(kSourceLanguage), StringTable());
}

}  // namespace quelto

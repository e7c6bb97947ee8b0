#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quelto {

// The translations of one interface language: Russian source text → text,
// or → plural variants by ICU plural category ("zero", "one", "two", "few",
// "many", "other").
//
// On disk a table is JSON of exactly this flat form:
//   {"Готово": "Done", "%lld раз": {"one": "%lld time", "other": "%lld times"}}
class StringTable {
 public:
  using PluralForms = std::map<std::string, std::string, std::less<>>;
  using Entry = std::variant<std::string, PluralForms>;

  // Files larger than this are not read.
  static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

  // Reads a table from JSON text. None when the text is not valid UTF-8 JSON
  // of the flat form above (a top-level object whose values are texts or
  // objects of texts keyed by plural categories); never throws.
  static std::optional<StringTable> fromJson(std::string_view json);
  // Every "*.json" file of `folder`, in name order, merged; a later file wins
  // for a source that two files hold. A file that cannot be read or is
  // damaged is skipped; a missing folder gives an empty table.
  static StringTable loadFolder(const std::filesystem::path& folder);

  // Adds every entry of `other`, replacing entries of the same source.
  void merge(const StringTable& other);
  // The entry for a source text, or null.
  const Entry* find(std::string_view source) const;
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

 private:
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace quelto

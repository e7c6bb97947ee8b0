#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quelto::texts {

// One text of the list that every string table is held to.
struct SourceText {
  std::string source;
  // A plural key: every table gives it as variants by plural category.
  bool plural = false;
  // A key that a table gives only where its language needs it; without it
  // the program uses another entry (a unit's form for one place in a
  // sentence falls back to its form alone).
  bool optional = false;

  friend bool operator==(const SourceText&, const SourceText&) = default;
};

// Whether a source needs plural variants: it inserts a whole number ("%lld")
// and has a word that may agree with it. "%lld дней" does, "%lld%%" and
// "%lld / %lld" do not. A key with a context ("До¦range") is judged by its
// source alone.
bool isPluralSource(std::string_view key);

// The list of `sources`, sorted by their UTF-8 bytes, plural keys marked and
// the keys of `optionalSources` marked optional.
std::vector<SourceText> sourceList(const std::set<std::string>& sources,
                                   const std::set<std::string>& optionalSources = {});

// The list as it is kept in the repository: a JSON array with one object per
// line, {"source": "…", "plural": true}, with "optional": true after an
// optional key's. Characters that cannot be seen (no-break
// and other special spaces, direction marks) are written as \uXXXX so that a
// reader can tell them apart.
std::string sourceListJson(const std::vector<SourceText>& list);

// Reads `sourceListJson`'s form; none, with `error` set, when the text is not
// an array of such objects.
std::optional<std::vector<SourceText>> readSourceList(std::string_view json, std::string& error);

}  // namespace quelto::texts

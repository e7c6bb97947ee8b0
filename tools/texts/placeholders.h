#pragma once

#include <cstddef>
#include <set>
#include <string_view>
#include <utility>

namespace quelto::texts {

// The placeholders of a source text or a translation, read as
// `localizedFormat` fills them: "%@" (a text) and "%lld" (a whole number) take
// the next argument, "%2$@" and "%1$lld" the argument of that position, "%%"
// is one "%", and any other "%" stays as it is.
struct Placeholders {
  enum class Kind { text, number };

  // (argument index from 0, kind) of every placeholder, in any order.
  std::multiset<std::pair<std::size_t, Kind>> arguments;
  std::size_t percentSigns = 0;  // "%%"
  std::size_t strayPercents = 0;  // "%" that is neither

  bool hasNumber() const;

  friend bool operator==(const Placeholders&, const Placeholders&) = default;
};

Placeholders placeholdersOf(std::string_view text);

// `text` with its placeholders and "%%" taken out.
std::string withoutPlaceholders(std::string_view text);

}  // namespace quelto::texts

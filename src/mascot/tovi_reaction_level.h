#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quelto {

// How many kinds of progress event the mascot reacts to: all, or only a
// goal achieved, a milestone and the rare streak marks.
enum class ToviReactionLevel { all, important };

// "all", "important"; any other text gives none.
std::string_view rawValue(ToviReactionLevel level);
std::optional<ToviReactionLevel> reactionLevelFromRaw(std::string_view raw);
// The picker's title ("Все реакции", "Только важные достижения").
std::string title(ToviReactionLevel level);
// The explanation under the picker.
std::string footnote(ToviReactionLevel level);

// The category whose mascot card the goals screen shows; none at first.
struct CategoryToviSelection {
  std::optional<std::string> selected;
  friend bool operator==(const CategoryToviSelection&, const CategoryToviSelection&) = default;
};

}  // namespace quelto

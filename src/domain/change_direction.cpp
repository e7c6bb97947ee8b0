/*
 * Gives a change direction its raw word and its localized title, and finds a direction by that
 * word.
 */
#include "domain/change_direction.h"

#include "domain/localization.h"

namespace quelto {

std::optional<ChangeDirection> ChangeDirection::fromRawValue(std::string_view raw) {
  // The match is exact, so "Increase" gives none.
  for (ChangeDirection d : allCases()) {
    if (d.rawValue() == raw) return d;
  }
  return std::nullopt;
}

std::string_view ChangeDirection::rawValue() const { return value_ == increase ? "increase" : "decrease"; }

std::string ChangeDirection::title() const {
  return value_ == increase ? localized("Увеличить") : localized("Уменьшить");
}

}  // namespace quelto

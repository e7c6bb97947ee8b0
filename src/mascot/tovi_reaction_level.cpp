/*
 * Converts a reaction level to its raw text and back, and gives the localized title and
 * explanation for it.
 */
#include "mascot/tovi_reaction_level.h"

#include "domain/localization.h"

namespace quelto {

std::string_view rawValue(ToviReactionLevel level) { return level == ToviReactionLevel::important ? "important" : "all"; }

// The match is exact, so "All" or an empty text gives none and the fallback is left to the caller.
// Both texts must stay equal to those of rawValue, or a written level would not read back.
std::optional<ToviReactionLevel> reactionLevelFromRaw(std::string_view raw) {
  if (raw == "all") return ToviReactionLevel::all;
  if (raw == "important") return ToviReactionLevel::important;
  return std::nullopt;
}

std::string title(ToviReactionLevel level) {
  return level == ToviReactionLevel::important ? localized("Только важные достижения") : localized("Все реакции");
}

std::string footnote(ToviReactionLevel level) {
  // The marks 10, 30, 60 and 100 are fixed words of the text, not computed.
  if (level == ToviReactionLevel::important) {
    return localized(
        "Тови появляется только на достижение цели, веху и редкие рубежи серий (10, 30, 60, 100 дней). Первые шаги, "
        "обычные отметки, план и возвращение — без крупной реакции.");
  }
  return localized("Тови появляется на первый шаг, выполненный план, веху, серию, цель и возвращение.");
}

}  // namespace quelto

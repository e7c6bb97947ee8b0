#include "ui/components/component_looks.h"

#include <algorithm>
#include <cmath>

#include "domain/date_texts.h"

namespace quelto {

namespace {

bool hasProgress(std::optional<double> fraction) { return fraction && *fraction > 0; }

}  // namespace

StatusCheckboxLook statusCheckboxLook(DayCellState state, std::optional<double> fraction, bool showsPlus) {
  StatusCheckboxLook look;
  switch (state) {
    case DayCellState::done:
      look.shape = CheckboxShape::filledBox;
      look.shapeTint = {Ink::positive};
      look.symbol = "checkmark";
      look.symbolScale = 0.5;
      look.symbolWeight = SymbolWeight::bold;
      look.symbolTint = {Ink::white};
      return look;
    case DayCellState::missed:
      look.shape = CheckboxShape::border;
      look.shapeTint = {Ink::mutedInk, 0.55};
      look.borderWidth = 1.5;
      if (!hasProgress(fraction)) {
        look.symbol = "questionmark";
        look.symbolScale = 0.4;
        look.symbolTint = {Ink::mutedInk};
      }
      break;
    case DayCellState::skipped:
      look.shape = CheckboxShape::border;
      look.shapeTint = {Ink::negative, 0.55};
      look.borderWidth = 1.5;
      look.symbol = "xmark";
      look.symbolScale = 0.36;
      look.symbolWeight = SymbolWeight::semibold;
      look.symbolTint = {Ink::negative, 0.75};
      return look;
    case DayCellState::pending:
      look.shape = CheckboxShape::border;
      look.shapeTint = {Ink::accent, hasProgress(fraction) ? 0.35 : 0.85};
      look.borderWidth = 2;
      if (showsPlus) {
        look.symbol = "plus";
        look.symbolScale = 0.42;
        look.symbolWeight = SymbolWeight::semibold;
        look.symbolTint = {Ink::accent};
      }
      break;
    // The marks of days that cannot be marked are quieter than the others
    // but still stand out from the fill at 3:1 in every look: a mark too
    // faint to see tells nothing.
    case DayCellState::future:
      look.shape = CheckboxShape::dashedBorder;
      look.shapeTint = {Ink::mutedInk, 0.8};
      look.borderWidth = 1.5;
      return look;
    case DayCellState::notScheduled:
      // A minus sign drawn on whole pixels: at this size the font's minus
      // is thinner than a pixel and reaches no pixel in its full colour.
      // Full strength: the sign alone tells such a day from a missed one.
      look.shape = CheckboxShape::dash;
      look.shapeTint = {Ink::mutedInk};
      look.borderWidth = 2;
      look.dotScale = 0.36;
      return look;
    case DayCellState::inactive:
      look.shape = CheckboxShape::dot;
      look.shapeTint = {Ink::mutedInk, 0.8};
      look.dotScale = 0.18;
      return look;
  }
  // Only missed and pending days show progress.
  if (hasProgress(fraction)) look.progress = std::min(*fraction, 1.0);
  return look;
}

double statusCheckboxProgressWidth(double size) { return std::max(0.09 * size, 2.0); }

double progressRingFraction(std::optional<double> value) {
  if (!value || std::isnan(*value)) return 0;
  return std::clamp(*value, 0.0, 1.0);
}

std::optional<DeltaBadgeLook> deltaBadgeLook(std::optional<std::int64_t> points) {
  if (!points) return std::nullopt;
  const std::int64_t p = *points;
  return DeltaBadgeLook{
      p > 0 ? "arrow.up.right" : p < 0 ? "arrow.down.right" : "equal",
      p > 0 ? Ink::positive : p < 0 ? Ink::negative : Ink::mutedInk,
      signedPointsText(p),
      pointsDeltaText(p),
  };
}

bool isCaselessLanguage(std::string_view languageCode) {
  return languageCode == "ar" || languageCode == "he" || languageCode == "hi" || languageCode == "th";
}

BlockTitleLook blockTitleLook(std::string_view languageCode) {
  if (isCaselessLanguage(languageCode)) return {};
  return {true, 1.6};
}

double readableSideMargin(double width, double maxWidth) { return std::max(0.0, (width - maxWidth) * 0.5); }

}  // namespace quelto

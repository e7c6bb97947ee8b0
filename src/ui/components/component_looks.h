#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "domain/day_cell_state.h"
#include "ui/components/symbol_table.h"

namespace quelto {

// The decisions of the shared interface components: which shape, symbol,
// colour and text each one shows for its inputs. The widgets only draw them.

// A colour of the palette that a component draws in.
enum class Ink { positive, negative, mutedInk, highlight, accent, white };

// A colour at an opacity (0…1).
struct Tint {
  Ink ink = Ink::mutedInk;
  double opacity = 1.0;

  friend bool operator==(const Tint&, const Tint&) = default;
};

// The outline of a day-state box.
enum class CheckboxShape {
  none,
  filledBox,     // the rounded box filled
  border,        // a line inside the box edge
  dashedBorder,  // the same line, dashed 3 on, 3 off
  dot,           // a small filled circle in the centre
  dash,          // a short bar across the centre, whole pixels thick
};

// How a StatusCheckbox draws one day state. Sizes are shares of the box side
// unless named in points.
struct StatusCheckboxLook {
  CheckboxShape shape = CheckboxShape::none;
  Tint shapeTint;
  double borderWidth = 0;  // points, for the border shapes and the dash's thickness
  double dotScale = 0;     // diameter of the dot, length of the dash
  std::optional<std::string_view> symbol;
  double symbolScale = 0;  // font size of the symbol
  SymbolWeight symbolWeight = SymbolWeight::regular;
  Tint symbolTint;
  // The part of the outline (0…1) stroked in the positive colour; none
  // when no progress is shown.
  std::optional<double> progress;
};

// The corner radius of the day-state box as a share of its side.
inline constexpr double kStatusCheckboxCornerShare = 0.28;

// The look of a day state. `fraction` is the day's progress towards its
// norm; a fraction above 0 shows progress on missed and pending days only
// (clamped to 1) and hides the question mark of a missed day. `showsPlus`
// puts a plus in a pending box.
StatusCheckboxLook statusCheckboxLook(DayCellState state, std::optional<double> fraction, bool showsPlus);

// The line width of the progress outline in a box of side `size`: 9 % of
// the side, never thinner than 2 points.
double statusCheckboxProgressWidth(double size);

// The part of a progress ring's circle that is drawn: `value` clamped to
// 0…1; none or not a number draws nothing.
double progressRingFraction(std::optional<double> value);

// What a DeltaBadge shows for a change in percentage points.
struct DeltaBadgeLook {
  std::string_view symbol;   // "arrow.up.right", "arrow.down.right" or "equal"
  Ink tone;                  // positive, negative or muted
  std::string text;          // "+5 п. п."
  std::string spokenText;    // "Рост: 5 п. п."
};

// None when `points` is none (the badge draws nothing).
std::optional<DeltaBadgeLook> deltaBadgeLook(std::optional<std::int64_t> points);

// Whether a language's script has no letter case: "ar", "he", "hi", "th".
bool isCaselessLanguage(std::string_view languageCode);

// How a block heading sets its text in an interface language: upper-cased
// with letter spacing 1.6, or as given without spacing where the script
// has no case.
struct BlockTitleLook {
  bool upperCased = false;
  double tracking = 0;
};
BlockTitleLook blockTitleLook(std::string_view languageCode);

// The margin on each side that keeps content at most `maxWidth` wide in
// `width`: half the excess, never negative.
double readableSideMargin(double width, double maxWidth);

// Whether the demo notice is drawn.
constexpr bool demoNoticeShown(bool demoMode, bool cleanShots) { return demoMode && !cleanShots; }

}  // namespace quelto

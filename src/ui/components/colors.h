#pragma once

#include <functional>

#include <QColor>
#include <QPalette>

class QObject;

#include "ui/components/component_looks.h"
#include "ui/components/habit_color.h"
#include "ui/components/palette.h"

namespace quelto {

// The scheme every colour is resolved in when it is painted; set by AppTheme
// from the "appearance" setting and the desktop. Dark until set.
ColorScheme currentColorScheme();
void setCurrentColorScheme(ColorScheme scheme);

// An opaque colour of a 0xRRGGBB value.
QColor toQColor(Rgb value);
// `color` with its alpha set to `opacity` (0…1).
QColor withOpacity(QColor color, double opacity);

// The colour of `pair` in the current scheme. Call it when painting, not
// once at construction, so the colour follows the scheme.
QColor dynamicColor(ColorPair pair);

// The palette, the shared semantic colours and the accent, resolved now for
// the current scheme, the shared store's dark background and accent tone.
namespace Color {
QColor appBackground();
QColor cardFill();
QColor mutedInk();
QColor cardStroke();
QColor subtleFill();
QColor positive();
QColor negative();
QColor highlight();
QColor onAccent();
QColor accent();
// A palette colour by its role.
QColor palette(PaletteColor color);
}  // namespace Color

// The colour of a habit colour, resolved now.
QColor habitColor(HabitColor color);

// The platform's primary and secondary text colours on the palette.
QColor primaryTextColor();
QColor secondaryTextColor();

// The inks of a list row's title and its second line. A selected row stands
// on the accent (the palette's highlight), so both lines take the ink made
// for the accent: the second line reads as well as the title.
struct RowInks {
  QColor title;
  QColor secondary;
};
RowInks listRowInks(bool selected);

// A component's ink, resolved now; white stays white.
QColor inkColor(Ink ink);
QColor tintColor(Tint tint);

// A colour asked for each time something is painted, so it follows the
// scheme and the user's choices: `Color::accent`, or
// `[] { return habitColor(HabitColor::sky); }`.
using InkProvider = std::function<QColor()>;

// Calls `apply` now and again after every change of the look (the colour
// scheme, the dark background, the accent tone) for as long as `owner`
// lives: for what takes its colours once instead of when it paints, such as
// a style sheet or a widget's own palette. Main thread only.
//
//   followLook(button, [button] { button->setStyleSheet(sheetIn(Color::accent())); });
void followLook(QObject* owner, std::function<void()> apply);
// Tells every follower that the look changed; AppTheme calls it once the
// new scheme and palette are in place.
void notifyLookChanged();

// The widget palette of a scheme: window and base from the palette, text in
// the scheme's primary ink, highlight and links in the accent.
QPalette makeWidgetPalette(ColorScheme scheme, DarkBackground background, AccentTone tone);

}  // namespace quelto

#pragma once

#include <QFont>

namespace quelto {

// The text styles the screens draw with, largest first.
enum class TextStyle {
  largeTitle,
  title,
  title2,
  title3,
  headline,
  body,
  callout,
  subheadline,
  footnote,
  caption,
  caption2,
};

// The family of every text: Noto Sans, whose digits all have one width, so
// numbers that change keep their place.
inline constexpr char kTextFontFamily[] = "Noto Sans";

// Makes Noto Sans at the body size the application's font and loads the
// symbol font; texts take the letterforms of their font, never those of the
// system's language (Han characters as the interface language writes them).
// Call once after the QApplication is made, before anything is drawn.
// Returns false when either font is missing (the system's fallbacks then
// draw).
bool installApplicationFonts();

// The size of a style in pixels at the screen's logical resolution.
int textPixelSize(TextStyle style);

// The font of a style (the headline is semibold unless `weight` says
// otherwise).
QFont textFont(TextStyle style, QFont::Weight weight = QFont::Normal);

// The font of a style for `text`: when the text holds a script that Noto Sans
// lacks and that needs its own shaping tables (Devanagari, Bengali, Tamil,
// Khmer…), that script's Noto font leads and Noto Sans follows, so the text
// is set in a font that can shape it without a fallback search.
QFont textFontFor(const QString& text, TextStyle style, QFont::Weight weight = QFont::Normal);

}  // namespace quelto

#pragma once

#include <string>
#include <string_view>

namespace quelto {

// Whether the interface language `code` ("ar", "he", "pt-BR") is written
// right to left; false for an unknown code.
bool isRightToLeftLanguage(std::string_view code);

// The script the interface language `code` is usually written in, as ICU's
// likely subtags give it ("ru" → "Cyrl", "uz" → "Latn", "zh-Hant" → "Hant");
// empty when ICU knows none.
std::string likelyScript(std::string_view code);

// `text` as a plain terminal should get it, where every direction mark
// shows as a box. Left to right (`rightToLeft` false) it holds no direction
// mark or isolate at all. Right to left it keeps an isolate (U+2066, U+2067
// or U+2068 … U+2069) only around a piece that would be misplaced without
// it: one with a left-to-right letter (a Latin name), or a number with a
// sign, a space or a dash and no right-to-left word ("+5", "1 / 2"); it
// drops those around bare numbers ("1", "3.5", "1/2", "50%") and around
// right-to-left words, and those whose only such piece is already isolated
// inside them; its other marks (the locale's own in its numbers) stay.
// Linear in the text's length.
std::string terminalDirectionText(std::string_view text, bool rightToLeft);

}  // namespace quelto

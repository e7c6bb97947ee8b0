#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quelto {

// A text as a search compares it, with no locale: decomposed (NFD), without
// non-spacing marks, fullwidth forms turned into their halfwidth ones and
// case-folded. "Ёжик" and "ежик" fold alike, as do "й" and "и", "ＡＢ" and "ab".
std::string foldedForSearch(std::string_view text);

// The folded text cut at every white-space character, empty pieces dropped.
// "  два  слова " gives {"два", "слова"}.
std::vector<std::string> foldedSearchWords(std::string_view text);

}  // namespace quelto

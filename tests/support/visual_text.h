#pragma once

#include <string>

namespace quelto::test {

// `text` as a line of the given direction shows it, read from left to right,
// without its direction marks and isolates: the Unicode bidirectional
// algorithm's order, as ICU lays it out. "Yoga يوغا 10" in a left-to-right
// line shows as "Yoga 10 اغوي" (the Arabic letters from left to right as
// they stand on the screen).
std::string shownLeftToRight(const std::string& text, bool rightToLeftLine);

// Whether the first strong character of `text` is written right to left
// (false for a text without one).
bool readsRightToLeft(const std::string& text);

}  // namespace quelto::test

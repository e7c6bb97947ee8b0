#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quelto {

// The longest title or name a person gives a habit, a goal, a step, a plan
// action, a habit category or a life sphere of their own, in UTF-16 code
// units, as a text field counts them: far beyond any real name, and short
// enough that every screen, reply and file that shows one stays readable.
// The editors stop typing at it; a backup's longer ones are cut to it; a
// command's habit words longer than any name can be name no habit.
inline constexpr std::size_t kMaxTitleLength = 200;

// The longest unit a person gives a counted habit, a goal or a plan action
// ("стаканов", "км"), counted as kMaxTitleLength is. A unit stands beside
// every amount it measures, so it is a short text: room for any real unit
// of a few words. The editors stop typing at it; a backup's longer ones are
// cut to it.
inline constexpr std::size_t kMaxUnitLength = 40;

// The length of UTF-8 `text` in UTF-16 code units (a character beyond
// U+FFFF counts two); a byte that is no UTF-8 counts one. Linear.
std::size_t utf16Length(std::string_view text);

// `text` when it has at most `maxLength` UTF-16 code units; otherwise its
// longest beginning of whole characters (never half of a letter with its
// accents or of an emoji sequence) within that many. Linear in `maxLength`,
// not in the length of `text`.
//
//   cutToLength("Пробежка", 4) == "Проб"
std::string cutToLength(std::string_view text, std::size_t maxLength);

// `text` when it fits `maxLength`; otherwise its cut beginning followed by
// "…", for a name shown where a whole page or reply must stay readable.
std::string elidedText(std::string_view text, std::size_t maxLength = kMaxTitleLength);

// Makes `text` its elidedText when it does not fit `maxLength`; a text that
// fits stays as it is. Linear in `maxLength`.
void elideLongName(std::string& text, std::size_t maxLength = kMaxTitleLength);

}  // namespace quelto

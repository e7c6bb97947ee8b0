#pragma once

#include <string>
#include <string_view>

namespace quelto {

// `text` (UTF-8) without the white space and line breaks at both ends, by
// Unicode's set (the space, tab and line breaks, the no-break spaces U+00A0
// and U+202F, the spaces U+2000…U+200A, the ideographic space U+3000 and
// the other White_Space characters). Bytes that are no UTF-8 count as text.
// The one trimming rule wherever a text is "trimmed".
//
//   trimmedWhiteSpace("\u00A0 Бег\u3000\n") == "Бег"
std::string trimmedWhiteSpace(std::string_view text);

// Whether `text` holds nothing but such white space (or nothing).
bool isBlankText(std::string_view text);

// `text` (UTF-8) as a one-line field shows it: every line break (LF, CR, a
// CR LF pair counted once, the vertical tab, the form feed, U+0085, U+2028,
// U+2029) and every tab becomes one space; everything else stays, bytes
// that are no UTF-8 included. Linear. The one rule for every title, name,
// unit and note kept on one line, on every path that stores one.
//
//   oneLineText("Первая строка\nВторая\r\n\tТретья") == "Первая строка Вторая  Третья"
std::string oneLineText(std::string_view text);

}  // namespace quelto

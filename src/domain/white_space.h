#pragma once

#include <string>
#include <string_view>

namespace quelto {

// `text` (UTF-8) without the white space and line breaks at both ends, by
// Unicode's set (the space, tab and line breaks, the no-break spaces U+00A0
// and U+202F, the spaces U+2000…U+200A, the ideographic space U+3000 and
// the other White_Space characters). Bytes that are no UTF-8 count as text.
// A text that shows nothing, made only of such white space and characters
// invisible by themselves (control characters, zero-width spaces and
// joiners, direction marks, the other default-ignorable characters), is
// empty; next to visible text those characters stay. The one trimming rule
// wherever a text is "trimmed", so every check for an empty name refuses an
// invisible one too.
//
//   trimmedWhiteSpace("\u00A0 Бег\u3000\n") == "Бег"
//   trimmedWhiteSpace("\u200B \u200F") == ""
std::string trimmedWhiteSpace(std::string_view text);

// Whether `text` shows nothing: only white space and invisible characters
// (see trimmedWhiteSpace), or nothing.
bool isBlankText(std::string_view text);

// `text` (UTF-8) as a one-line field shows it: every line break (LF, CR, a
// CR LF pair counted once, the vertical tab, the form feed, U+0085, U+2028,
// U+2029) and every tab becomes one space; every other control character
// (C0 and C1, the zero byte and DEL included) is dropped, as no field shows
// one; everything else stays, bytes that are no UTF-8 included. Linear. The
// one rule for every title, name, unit and note kept on one line, on every
// path that stores one.
//
//   oneLineText("Первая строка\nВторая\r\n\tТретья") == "Первая строка Вторая  Третья"
std::string oneLineText(std::string_view text);

}  // namespace quelto

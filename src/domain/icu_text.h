#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

// Conversions and small edits between UTF-8 texts and ICU's UTF-16 strings,
// shared by the domain's ICU-based sources. Only sources include this header:
// ICU stays out of the domain's public interface.

namespace quelto {

inline std::string toUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

inline icu::UnicodeString fromUtf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// A tab or a space separator (no line breaks).
inline bool isSpaceOrTab(UChar32 c) { return c == u'\t' || u_charType(c) == U_SPACE_SEPARATOR; }

// `text` without the code points at both ends for which `isBlank` holds.
template <typename IsBlank>
icu::UnicodeString trimmed(const icu::UnicodeString& text, IsBlank isBlank) {
  int32_t start = 0;
  int32_t end = text.length();
  while (start < end && isBlank(text.char32At(start))) start = text.moveIndex32(start, 1);
  while (end > start) {
    const int32_t previous = text.moveIndex32(end, -1);
    if (!isBlank(text.char32At(previous))) break;
    end = previous;
  }
  return icu::UnicodeString(text, start, end - start);
}

// `text` with its first code point upper-cased by the rules of `locale`.
inline icu::UnicodeString withFirstUpperCased(const icu::UnicodeString& text, const icu::Locale& locale) {
  const int32_t firstLength = U16_LENGTH(text.char32At(0));
  icu::UnicodeString first(text, 0, firstLength);
  first.toUpper(locale);
  return first + icu::UnicodeString(text, firstLength);
}

}  // namespace quelto

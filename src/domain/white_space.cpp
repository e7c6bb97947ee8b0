#include "domain/white_space.h"

#include <unicode/uchar.h>

namespace quelto {
namespace {

// The code point that starts at `text[i]`, or -1 for bytes that are no
// well-formed UTF-8 start; `length` gets its length in bytes.
char32_t codePointAt(std::string_view text, std::size_t i, std::size_t& length) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || i + length > text.size()) {
    length = 1;
    return static_cast<char32_t>(-1);
  }
  char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      length = 1;
      return static_cast<char32_t>(-1);
    }
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  return code;
}

// Unicode's white space and line separators (the character class of
// "whitespaces and newlines").
bool isBlank(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// A character that shows nothing by itself: a control character, or one
// that is default-ignorable (zero-width spaces and joiners, direction marks,
// the Hangul fillers, variation selectors).
bool isInvisible(char32_t c) {
  if (c == static_cast<char32_t>(-1)) return false;
  const auto code = static_cast<UChar32>(c);
  return u_charType(code) == U_CONTROL_CHAR || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// A C0 or C1 control character that is no line break and no tab.
bool isOtherControl(char32_t c) { return c < 0x09 || (c > 0x0D && c < 0x20) || (c >= 0x7F && c < 0xA0 && c != 0x85); }

}  // namespace

std::string trimmedWhiteSpace(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t length = 0;
    if (!isBlank(codePointAt(text, begin, length))) break;
    begin += length;
  }
  std::size_t end = begin;  // one past the last character that is not blank
  bool visible = false;
  for (std::size_t i = begin; i < text.size();) {
    std::size_t length = 0;
    const char32_t c = codePointAt(text, i, length);
    const bool blank = isBlank(c);
    i += length;
    if (blank) continue;
    end = i;
    visible = visible || !isInvisible(c);
  }
  // A text that shows nothing is empty, however many characters it holds.
  if (!visible) return {};
  return std::string(text.substr(begin, end - begin));
}

bool isBlankText(std::string_view text) { return trimmedWhiteSpace(text).empty(); }

std::string oneLineText(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char byte = text[i];
    if (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      line += ' ';
      i += 2;
    } else if (byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r') {
      line += ' ';
      ++i;
    } else if (text.substr(i, 2) == "\xC2\x85") {  // U+0085
      line += ' ';
      i += 2;
    } else if (text.substr(i, 3) == "\xE2\x80\xA8" || text.substr(i, 3) == "\xE2\x80\xA9") {  // U+2028, U+2029
      line += ' ';
      i += 3;
    } else if (std::size_t length = 0; isOtherControl(codePointAt(text, i, length))) {
      i += length;
    } else {
      line += byte;
      ++i;
    }
  }
  return line;
}

}  // namespace quelto

/*
 * Walks the text one UTF-8 sequence at a time, copying printable ones and replacing the rest.
 */
#include "app/cmd/terminal_text.h"

#include "domain/utf8.h"

namespace quelto {

std::string terminalText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = utf8SequenceLength(text, i);
    if (byte < 0x20) {
      // Escape, 0x1B, becomes U+241B.
      appendUtf8(shown, 0x2400 + byte);
      ++i;
    } else if (byte == 0x7F) {
      shown += "␡";
      ++i;
    } else if (byte < 0x80) {
      shown += static_cast<char>(byte);
      ++i;
    } else if (length == 0) {
      // Skipping a single byte lets a valid character right after a broken one survive.
      shown += "�";
      ++i;
    } else {
      // U+0080…U+009F, the C1 controls, are C2 80…C2 9F.
      const bool c1 = length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
      // C2 9B is replaced as a pair, while C2 A0 is copied.
      if (c1) {
        shown += "�";
      } else {
        shown.append(text.substr(i, length));
      }
      i += length;
    }
  }
  return shown;
}

}  // namespace quelto

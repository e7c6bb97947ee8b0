/*
 * Lays text out the way a screen shows it by running ICU's bidirectional algorithm, after turning
 * UTF-8 into the UTF-16 that ICU works on.
 */
#include "support/visual_text.h"

#include <unicode/ubidi.h>
#include <unicode/unistr.h>

namespace quelto::test {

std::string shownLeftToRight(const std::string& text, bool rightToLeftLine) {
  const icu::UnicodeString logical = icu::UnicodeString::fromUTF8(text);
  UErrorCode status = U_ZERO_ERROR;
  UBiDi* bidi = ubidi_open();
  ubidi_setPara(bidi, logical.getBuffer(), logical.length(), rightToLeftLine ? 1 : 0, nullptr, &status);
  icu::UnicodeString visual;
  // ICU writes into the string's own storage, which stays open until releaseBuffer gives it a
  // length; a failed status makes that 0 and the result empty.
  UChar* buffer = visual.getBuffer(logical.length() + 1);
  const int32_t length = ubidi_writeReordered(bidi, buffer, logical.length() + 1, UBIDI_REMOVE_BIDI_CONTROLS, &status);
  visual.releaseBuffer(U_SUCCESS(status) ? length : 0);
  ubidi_close(bidi);
  std::string shown;
  return visual.toUTF8String(shown);
}

bool readsRightToLeft(const std::string& text) {
  const icu::UnicodeString logical = icu::UnicodeString::fromUTF8(text);
  return ubidi_getBaseDirection(logical.getBuffer(), logical.length()) == UBIDI_RTL;
}

}  // namespace quelto::test

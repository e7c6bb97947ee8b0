#include "domain/language_direction.h"

#include <string>
#include <vector>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/utf8.h>

namespace quelto {

bool isRightToLeftLanguage(std::string_view code) {
  UErrorCode status = U_ZERO_ERROR;
  const ULayoutType orientation = uloc_getCharacterOrientation(std::string(code).c_str(), &status);
  return U_SUCCESS(status) && orientation == ULOC_LAYOUT_RTL;
}

std::string likelyScript(std::string_view code) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(std::string(code), status);
  locale.addLikelySubtags(status);
  if (U_FAILURE(status) || locale.isBogus()) return {};
  return locale.getScript();
}

namespace {

bool isIsolateStart(UChar32 c) { return c == 0x2066 || c == 0x2067 || c == 0x2068; }
constexpr UChar32 kPopIsolate = 0x2069;

// Marks and embeddings a terminal shows as boxes: LRM, RLM, ALM, LRE … RLO.
bool isOtherDirectionMark(UChar32 c) { return c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E); }

// Whether right-to-left text would misplace this character without an
// isolate around it: a left-to-right letter or a digit.
bool needsIsolate(UChar32 c) {
  switch (u_charDirection(c)) {
    case U_LEFT_TO_RIGHT:
    case U_EUROPEAN_NUMBER:
    case U_ARABIC_NUMBER: return true;
    default: return false;
  }
}

}  // namespace

std::string terminalDirectionText(std::string_view text, bool rightToLeft) {
  const auto length = static_cast<int32_t>(text.size());
  // First pass: which isolates hold something that needs one, by the
  // order in which they open.
  std::vector<bool> kept;
  if (rightToLeft) {
    std::vector<std::size_t> open;
    for (int32_t i = 0; i < length;) {
      UChar32 c = 0;
      U8_NEXT(text.data(), i, length, c);
      if (isIsolateStart(c)) {
        open.push_back(kept.size());
        kept.push_back(false);
      } else if (c == kPopIsolate && !open.empty()) {
        const std::size_t closed = open.back();
        open.pop_back();
        // A piece that needs its isolate makes the one around it needed too.
        if (kept[closed] && !open.empty()) kept[open.back()] = true;
      } else if (!open.empty() && needsIsolate(c)) {
        kept[open.back()] = true;
      }
    }
  }
  std::string out;
  out.reserve(text.size());
  std::vector<bool> openKept;
  std::size_t opened = 0;
  for (int32_t i = 0; i < length;) {
    const int32_t start = i;
    UChar32 c = 0;
    U8_NEXT(text.data(), i, length, c);
    bool keep = true;
    if (isIsolateStart(c)) {
      keep = rightToLeft && kept[opened];
      ++opened;
      openKept.push_back(keep);
    } else if (c == kPopIsolate) {
      keep = !openKept.empty() && openKept.back();
      if (!openKept.empty()) openKept.pop_back();
    } else if (isOtherDirectionMark(c)) {
      keep = rightToLeft;
    }
    if (keep) out.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
  }
  return out;
}

}  // namespace quelto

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

// What a piece holds that decides whether right-to-left text would misplace
// it without an isolate around it.
struct PieceContent {
  // A left-to-right letter: a Latin name or word.
  bool leftToRightLetter = false;
  // A right-to-left letter.
  bool rightToLeftLetter = false;
  // A digit of any script.
  bool digit = false;
  // A character the direction does not bind to a number beside it: a sign,
  // a space or a dash ("+5", "1 / 2", "3–5").
  bool looseMark = false;

  void add(UChar32 c) {
    switch (u_charDirection(c)) {
      case U_LEFT_TO_RIGHT: leftToRightLetter = true; break;
      case U_RIGHT_TO_LEFT:
      case U_RIGHT_TO_LEFT_ARABIC: rightToLeftLetter = true; break;
      case U_EUROPEAN_NUMBER:
      case U_ARABIC_NUMBER: digit = true; break;
      // Separators and units within a number ("1/2", "12:30", "1,5", "50%")
      // and marks that go with what they follow.
      case U_COMMON_NUMBER_SEPARATOR:
      case U_EUROPEAN_NUMBER_TERMINATOR:
      case U_DIR_NON_SPACING_MARK:
      case U_BOUNDARY_NEUTRAL: break;
      default: looseMark = true; break;
    }
  }
  void add(const PieceContent& inner) {
    leftToRightLetter = leftToRightLetter || inner.leftToRightLetter;
    rightToLeftLetter = rightToLeftLetter || inner.rightToLeftLetter;
    digit = digit || inner.digit;
    looseMark = looseMark || inner.looseMark;
  }
  // Bare digits, and right-to-left words with numbers, read the same in a
  // right-to-left line with an isolate or without; a Latin word does not,
  // nor does a number with a sign, a space or a dash and no word ("+5",
  // "1 / 2"), which the isolate lays out left to right.
  bool needsIsolate() const { return leftToRightLetter || (!rightToLeftLetter && digit && looseMark); }
};

}  // namespace

std::string terminalDirectionText(std::string_view text, bool rightToLeft) {
  const auto length = static_cast<int32_t>(text.size());
  // First pass: which isolates hold something that needs one, by the
  // order in which they open.
  std::vector<bool> kept;
  if (rightToLeft) {
    std::vector<std::pair<std::size_t, PieceContent>> open;
    // A piece that keeps its isolate stands in the one around it as one
    // neutral piece, already placed, so a name isolated inside a list or a
    // sentence asks no second isolate around it ("⁨Read⁩ (2 מתוך 21)");
    // one that does not stands in it as its characters do.
    const auto closeInnermost = [&open, &kept] {
      const auto [closed, content] = open.back();
      open.pop_back();
      kept[closed] = content.needsIsolate();
      if (open.empty() || kept[closed]) return;
      open.back().second.add(content);
    };
    for (int32_t i = 0; i < length;) {
      UChar32 c = 0;
      U8_NEXT(text.data(), i, length, c);
      if (isIsolateStart(c)) {
        open.emplace_back(kept.size(), PieceContent());
        kept.push_back(false);
      } else if (c == kPopIsolate && !open.empty()) {
        closeInnermost();
      } else if (!open.empty()) {
        open.back().second.add(c);
      }
    }
    // An isolate left open holds what follows it to the end of the text.
    while (!open.empty()) closeInnermost();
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

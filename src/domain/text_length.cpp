#include "domain/text_length.h"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include "domain/utf8.h"

namespace quelto {
namespace {

// The byte offset in `text` after at most `maxLength` UTF-16 units of whole
// code points; stops reading there.
std::size_t offsetAfterUnits(std::string_view text, std::size_t maxLength) {
  std::size_t units = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t length = utf8SequenceLength(text, i);
    const std::size_t step = length == 0 ? 1 : length;
    const std::size_t width = length == 4 ? 2 : 1;
    if (units + width > maxLength) break;
    units += width;
    i += step;
  }
  return i;
}

// The last character boundary at or before `offset` (a byte offset at a
// code point boundary). Invalid UTF-8 or an ICU failure keeps `offset`.
std::size_t characterBoundaryBefore(std::string_view text, std::size_t offset) {
  UErrorCode status = U_ZERO_ERROR;
  // Only the characters around the cut decide where it goes; an ICU text
  // over the bytes reads them lazily.
  UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
  if (U_FAILURE(status)) return offset;
  std::unique_ptr<icu::BreakIterator> characters(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  std::size_t boundary = offset;
  if (U_SUCCESS(status)) {
    characters->setText(utext, status);
    if (U_SUCCESS(status) && !characters->isBoundary(static_cast<int32_t>(offset))) {
      const int32_t before = characters->preceding(static_cast<int32_t>(offset));
      if (before != icu::BreakIterator::DONE) boundary = static_cast<std::size_t>(before);
    }
  }
  utext_close(utext);
  return boundary;
}

}  // namespace

std::size_t utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = utf8SequenceLength(text, i);
    units += length == 4 ? 2 : 1;
    i += length == 0 ? 1 : length;
  }
  return units;
}

std::string cutToLength(std::string_view text, std::size_t maxLength) {
  const std::size_t offset = offsetAfterUnits(text, maxLength);
  if (offset == text.size()) return std::string(text);
  return std::string(text.substr(0, characterBoundaryBefore(text, offset)));
}

std::string elidedText(std::string_view text, std::size_t maxLength) {
  if (offsetAfterUnits(text, maxLength) == text.size()) return std::string(text);
  return cutToLength(text, maxLength > 0 ? maxLength - 1 : 0) + "…";
}

void elideLongName(std::string& text, std::size_t maxLength) {
  // No more bytes than units: it fits.
  if (text.size() <= maxLength) return;
  if (offsetAfterUnits(text, maxLength) == text.size()) return;
  text = cutToLength(text, maxLength > 0 ? maxLength - 1 : 0) + "…";
}

}  // namespace quelto

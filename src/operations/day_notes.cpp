/*
 * Keeps the typed note of a day in the store. saveDayNote first decides whether the text shows
 * anything, decoding its UTF-8 by hand, then looks up the day's note through fetchDayNote. Those
 * two answers choose between removing, rewriting, inserting and doing nothing, and each path ends
 * in the same save.
 */
#include "operations/day_notes.h"

#include <string_view>

#include "operations/data_services.h"
#include "store/day_note.h"
#include "store/model_context.h"

namespace quelto {
namespace {

bool isWhiteSpaceOrNewline(char32_t c) {
  switch (c) {
    case U' ': case U'\t': case U'\n': case U'\v': case U'\f': case U'\r':
    case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

// Whether the UTF-8 `text` holds a character other than white space and line
// breaks. Bytes that are not valid UTF-8 count as visible.
bool hasVisibleCharacter(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the sequence length; 0 marks a byte that cannot start a
    // character. For C2 A0 the length is 2, the mask 0x7F >> 2 keeps 2 from the lead, and (2 << 6)
    // | 0x20 gives 0xA0, a no-break space.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the text also counts as visible, so a damaged note is kept
    // rather than removed as blank.
    if (length == 0 || i + length > text.size()) return true;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return true;
      c = (c << 6) | (next & 0x3F);
    }
    if (!isWhiteSpaceOrNewline(c)) return true;
    i += length;
  }
  return false;
}

}  // namespace

std::shared_ptr<DayNote> fetchDayNote(LocalDate day, const ModelContext& context) {
  const std::int64_t key = day.dayKey();
  const auto notes = context.fetch<DayNote>([&](const DayNote& note) { return note.dateKey() == key; });
  return notes.empty() ? nullptr : notes.front();
}

void saveDayNote(const std::string& text, LocalDate day, ModelContext& context, DataServices& services) {
  const bool empty = !hasVisibleCharacter(text);
  if (auto note = fetchDayNote(day, context)) {
    if (empty) {
      context.remove(note);
    } else {
      note->setText(text);
      note->setUpdatedAt(services.now());
    }
  } else if (!empty) {
    context.insert(std::make_shared<DayNote>(day, text, services.now()));
  }
  services.savePath().saveOrRollback(context);
}

}  // namespace quelto

/*
 * Reads "%" sequences in source texts and translations. One reader decides how long each sequence
 * is and what it stands for; placeholdersOf tallies the results for comparison, and
 * withoutPlaceholders cuts the same stretches out, so both agree on what a placeholder is.
 */
#include "texts/placeholders.h"

#include <optional>
#include <string>

namespace quelto::texts {

namespace {

// One "%…" at `percent`: its length, and what it is.
struct Piece {
  std::size_t length = 1;
  std::optional<std::size_t> position;  // from "%N$"
  std::optional<Placeholders::Kind> kind;
  bool percentSign = false;
};

Piece pieceAt(std::string_view text, std::size_t percent) {
  Piece piece;
  std::size_t i = percent + 1;
  if (text.substr(i, 1) == "%") {
    piece.length = 2;
    piece.percentSign = true;
    return piece;
  }
  // Up to three digits and "$", as the formatter reads them.
  std::size_t digits = 0;
  std::size_t index = 0;
  while (i + digits < text.size() && digits < 3 && text[i + digits] >= '0' && text[i + digits] <= '9') {
    index = index * 10 + static_cast<std::size_t>(text[i + digits] - '0');
    ++digits;
  }
  // The position counts from 1 in the text and from 0 here: "%2$@" gives position 1 and length 4.
  // "%0$@" is refused, so the subtraction cannot wrap.
  if (digits > 0 && index > 0 && text.substr(i + digits, 1) == "$") {
    piece.position = index - 1;
    i += digits + 1;
  }
  if (text.substr(i, 1) == "@") {
    piece.kind = Placeholders::Kind::text;
    piece.length = i + 1 - percent;
  } else if (text.substr(i, 3) == "lld") {
    piece.kind = Placeholders::Kind::number;
    piece.length = i + 3 - percent;
  } else {
    // A stray "%" keeps length 1, so the characters after it are scanned again as ordinary text.
    piece.position.reset();
  }
  return piece;
}

}  // namespace

bool Placeholders::hasNumber() const {
  for (const auto& [index, kind] : arguments) {
    if (kind == Kind::number) return true;
  }
  return false;
}

Placeholders placeholdersOf(std::string_view text) {
  Placeholders found;
  std::size_t sequential = 0;
  for (std::size_t i = text.find('%'); i != std::string_view::npos; i = text.find('%', i)) {
    const Piece piece = pieceAt(text, i);
    if (piece.percentSign) {
      ++found.percentSigns;
    } else if (!piece.kind) {
      ++found.strayPercents;
    } else {
      found.arguments.emplace(piece.position.value_or(sequential), *piece.kind);
      // Only placeholders without a position advance the counter: "%2$@ %lld" gives (1, text) and
      // (0, number).
      if (!piece.position) ++sequential;
    }
    i += piece.length;
  }
  return found;
}

std::string withoutPlaceholders(std::string_view text) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t i = text.find('%'); i != std::string_view::npos; i = text.find('%', from)) {
    out.append(text.substr(from, i - from));
    const Piece piece = pieceAt(text, i);
    // A stray "%" is shown to the reader as it is, so it stays in the result.
    if (!piece.percentSign && !piece.kind) out += '%';
    from = i + piece.length;
  }
  out.append(text.substr(std::min(from, text.size())));
  return out;
}

}  // namespace quelto::texts

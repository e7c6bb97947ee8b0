#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelto {

// The word endings a stem comparison may ignore, in their order (the empty
// ending first): Russian case and adjective endings and a few English ones.
const std::vector<std::string>& commandSuffixes();

// A spoken habit name or a habit title as it is compared: case, diacritical
// marks and character widths folded away (locale-independent), every run of
// characters that are no letter, mark or number turned into one blank, no
// blank at either end. " Бег,утром!! " → "бег утром"; "Йога" → "иога".
std::string normalizeCommandText(std::string_view text);

// Whether `word` begins with `prefix`, character by character (an equal or
// empty prefix counts). Both are normalised words.
bool hasWordPrefix(std::string_view prefix, std::string_view word);

// How closely the spoken `spoken` names the habit titled `title`: 0 the
// same text, 1 the title begins with it, 2 each spoken word begins a title
// word, 3 the title contains it, 4 each title word is among the spoken
// words, 5 the same words up to their endings; none when nothing matches.
// The order of the arguments matters.
std::optional<std::int64_t> matchesHabitName(std::string_view spoken, std::string_view title);

}  // namespace quelto

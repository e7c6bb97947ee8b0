#pragma once

#include <cstddef>
#include <optional>

#include "commands/command_request.h"
#include "domain/text_length.h"

namespace quelto {

// The longest habit words a command takes, in UTF-16 code units: the
// longest name and room for the amount the log command reads after it.
// Such words always fit the request and the hand-over to a running window.
inline constexpr std::size_t kMaxHabitWordsLength = kMaxTitleLength + 64;

// The answer to a request whose habit words are longer than any name with an
// amount can be: the refusal "no such habit", the same whether a window or
// the front end itself holds the store, whatever the length. None for every
// other request, which runs as usual.
std::optional<CommandResponse> overlongHabitWordsRefusal(const CommandRequest& request);

}  // namespace quelto

/*
 * Judges a request by the UTF-16 length of its habit words alone, reading no store; exactly the
 * limit passes.
 */
#include "commands/command_lengths.h"

#include "commands/habit_replies.h"

namespace quelto {

std::optional<CommandResponse> overlongHabitWordsRefusal(const CommandRequest& request) {
  if (!request.habit || utf16Length(*request.habit) <= kMaxHabitWordsLength) return std::nullopt;
  return CommandResponse{CommandResponse::Kind::refusal, habitReplyNoSuchHabit(), {}, {}, {}};
}

}  // namespace quelto

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_run.h"
#include "commands/habit_entity.h"

namespace quelto {

// One command as the front end sends it: its word ("mark", "log", "day",
// "timer-start", "timer-stop") and the habit and amount as typed (or, after
// a choice, the chosen habit's identifier).
struct CommandRequest {
  std::string word;
  std::optional<std::string> habit;
  std::optional<std::string> amount;

  friend bool operator==(const CommandRequest&, const CommandRequest&) = default;
};

// What a command answers: the reply, a refusal (the reply of a command that
// did not do what it was asked: no such habit, archived, already marked, an
// amount out of bounds, a failed save), a question for the person (a habit
// or an amount; with choices when several habits fit equally), or an error
// that changed nothing.
struct CommandResponse {
  enum class Kind { reply, prompt, error, refusal };
  Kind kind = Kind::reply;
  std::string text;
  // For a prompt: "habit" or "amount".
  std::string field;
  std::vector<HabitEntity> choices;
  // For a habit prompt of the log command: the amount read from the words,
  // to send again with the habit chosen.
  std::optional<std::string> amount;

  friend bool operator==(const CommandResponse&, const CommandResponse&) = default;
};

// The longest request accepted, newline included.
inline constexpr std::size_t kMaxCommandMessageBytes = 8192;
// The longest answer accepted (a choice may list every habit).
inline constexpr std::size_t kMaxCommandAnswerBytes = 1 << 20;

// The words that run in the store, in the order the help lists them.
bool isStoreCommandWord(std::string_view word);

// A request as one line of JSON ({"command": …, "habit": …, "amount": …}).
std::string encodeCommandRequest(const CommandRequest& request);
// The request in `line`, read strictly: one JSON object of at most
// kMaxCommandMessageBytes with a known "command" and, besides it, only
// string "habit" and "amount" fields of sane length; none for anything else.
std::optional<CommandRequest> decodeCommandRequest(std::string_view line);
std::string encodeCommandResponse(const CommandResponse& response);
std::optional<CommandResponse> decodeCommandResponse(std::string_view line);

// Runs `request` in the command frame: an identifier is taken as it is; a
// name is matched against the command's options, then the other active
// habits, then the archived ones, so that a habit the command cannot act on
// gets its own reply. The log command's habit words may end in the amount
// (`habitAndAmountReadings`; a reading whose name matches a habit wins, and
// a name ending in number words only where the habit's title has them). An
// amount `readTypedAmount` refuses is refused with its reason. A missing or
// ambiguous value becomes a prompt, which runs no operation and no
// after-change work.
// When the main store failed to open, every request is an error that names
// the failure (see storeFailureText).
CommandResponse performCommand(CommandServices& command, const CommandRequest& request);

}  // namespace quelto

/*
 * Converts a goal's status between its stored raw value and its texts. `rawValue` is the single
 * table of stored names and both readers search through it, so a spelling changed there changes
 * what can be read as well as what is written. `decode` differs from `fromRawValue` only in
 * throwing where the other returns none.
 */
#include "domain/goal_status.h"

#include "domain/decoding_error.h"
#include "domain/localization.h"
#include "domain/text_context.h"

namespace quelto {

std::optional<GoalStatus> GoalStatus::fromRawValue(std::string_view raw) {
  for (GoalStatus s : allCases()) {
    if (s.rawValue() == raw) return s;
  }
  return std::nullopt;
}

GoalStatus GoalStatus::decode(std::string_view raw) {
  if (auto s = fromRawValue(raw)) return *s;
  throw DecodingError("Cannot initialize GoalStatus from invalid String value " + std::string(raw));
}

std::string_view GoalStatus::rawValue() const {
  switch (value_) {
    case notStarted: return "notStarted";
    case inProgress: return "inProgress";
    case achieved: return "achieved";
    case paused: return "paused";
  }
  return "notStarted";
}

std::string GoalStatus::title() const {
  switch (value_) {
    case notStarted: return localized("Не начато");
    case inProgress: return localized("В процессе");
    case achieved: return localized("Достигнута");
    case paused: return localized("На паузе");
  }
  return {};
}

// Uses the same four keys as `title`; only the context argument tells the two uses apart, so it
// has to be the same in each case here.
std::string GoalStatus::titleInSentence() const {
  switch (value_) {
    case notStarted: return localizedInContext("Не начато", "status inside a sentence");
    case inProgress: return localizedInContext("В процессе", "status inside a sentence");
    case achieved: return localizedInContext("Достигнута", "status inside a sentence");
    case paused: return localizedInContext("На паузе", "status inside a sentence");
  }
  return {};
}

}  // namespace quelto

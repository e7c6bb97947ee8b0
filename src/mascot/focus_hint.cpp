/*
 * Gives hints their identity, text and order, and stores the day's chosen focus as JSON. A focus
 * refers to its hint by goal and action key rather than holding a copy. The list helpers split
 * hints by isDone and leave their input unchanged.
 */
#include "mascot/focus_hint.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "domain/localization.h"
#include "mascot/mascot_json.h"

namespace quelto {

std::string HintAction::key() const {
  switch (kind) {
    case Kind::step: return "step:" + id.toString();
    case Kind::tracker: return "tracker:" + id.toString();
    case Kind::habit: return "habit:" + id.toString();
    case Kind::result: return "result";
  }
  return "result";
}

std::string HintCandidate::id() const { return goalID.toString() + "|" + action.key(); }

std::string HintCandidate::actionText() const {
  // The search is a case-sensitive substring match: the verb "Read the book" with subject "book"
  // stays as it is, while "Read" becomes "Read: «book»".
  if (subject && !subject->empty() && verb.find(*subject) == std::string::npos) {
    return localizedFormat("%@: «%@»", {verb, *subject});
  }
  return verb;
}

bool HintCandidate::isOrderedBefore(const HintCandidate& a, const HintCandidate& b) {
  if (a.isPinned != b.isPinned) return a.isPinned;
  // Two pinned hints with equal pin orders fall through to priority, deadline and sort order.
  if (a.isPinned && a.pinOrder != b.pinOrder) return a.pinOrder < b.pinOrder;
  if (a.isHighPriority != b.isHighPriority) return a.isHighPriority;
  // A missing deadline counts as the largest integer, so a hint with key 20250310 precedes one
  // without any.
  constexpr std::int64_t kNoDeadline = std::numeric_limits<std::int64_t>::max();
  const std::int64_t deadlineA = a.deadlineKey.value_or(kNoDeadline);
  const std::int64_t deadlineB = b.deadlineKey.value_or(kNoDeadline);
  if (deadlineA != deadlineB) return deadlineA < deadlineB;
  // Full ties return false both ways, as std::stable_sort requires of its comparison.
  return a.sortOrder < b.sortOrder;
}

nlohmann::json toJson(const ToviFocus& focus) {
  nlohmann::json json = nlohmann::json::object();
  json["goalID"] = focus.goalID.toString();
  json["key"] = focus.key;
  json["day"] = focus.day;
  return json;
}

std::optional<ToviFocus> focusFromJson(const nlohmann::json& json) {
  const auto goalText = jsonStringMember(json, "goalID");
  // Absent text and text that is no UUID both end as no goalID, rejected below with the other
  // missing members.
  const auto goalID = goalText ? Uuid::parse(*goalText) : std::nullopt;
  const auto key = jsonStringMember(json, "key");
  const auto day = jsonIntegerMember(json, "day");
  if (!goalID || !key || !day) return std::nullopt;
  return ToviFocus{*goalID, *key, *day};
}

std::vector<HintCandidate> openHints(const std::vector<HintCandidate>& hints) {
  std::vector<HintCandidate> open;
  std::copy_if(hints.begin(), hints.end(), std::back_inserter(open), [](const auto& hint) { return !hint.isDone; });
  std::stable_sort(open.begin(), open.end(), HintCandidate::isOrderedBefore);
  return open;
}

bool allHintsDone(const std::vector<HintCandidate>& hints) {
  // std::all_of is true for an empty range, so without the first test a category with no hints
  // would count as finished.
  return !hints.empty() && std::all_of(hints.begin(), hints.end(), [](const auto& hint) { return hint.isDone; });
}

std::string categoryEmptyText(const std::string& category, const std::vector<HintCandidate>& hints) {
  // An empty list takes the second text. So does a list with an open hint, so callers should ask
  // only once none is left.
  if (allHintsDone(hints)) return localizedFormat("В «%@» на сегодня всё отмечено.", {category});
  return localizedFormat("В «%@» сейчас нет подходящего действия.", {category});
}

}  // namespace quelto

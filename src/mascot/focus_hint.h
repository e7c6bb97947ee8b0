#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "domain/tracker_kinds.h"
#include "domain/uuid.h"

namespace quelto {

// What a focus hint asks the person to do: tick a step, log a plan action
// (its style as when the hint was built), mark a linked habit, or log the
// goal's own result.
struct HintAction {
  enum class Kind { step, tracker, habit, result };

  Kind kind = Kind::result;
  Uuid id;  // the step's, tracker's or habit's; unused for result
  TrackerStyle style = TrackerStyle::check;  // trackers only

  static HintAction step(Uuid id) { return {Kind::step, id, TrackerStyle::check}; }
  static HintAction tracker(Uuid id, TrackerStyle style) { return {Kind::tracker, id, style}; }
  static HintAction habit(Uuid id) { return {Kind::habit, id, TrackerStyle::check}; }
  static HintAction result() { return {}; }

  // "step:<ID>", "tracker:<ID>", "habit:<ID>" or "result"; the style is not
  // part of it.
  std::string key() const;

  friend bool operator==(const HintAction& a, const HintAction& b) {
    if (a.kind != b.kind) return false;
    if (a.kind == Kind::result) return true;
    return a.id == b.id && (a.kind != Kind::tracker || a.style == b.style);
  }
};

// One hint of one goal.
struct HintCandidate {
  Uuid goalID;
  std::string goalTitle;
  HintAction action;
  std::string verb;
  std::optional<std::string> subject;
  std::optional<std::string> detail;
  bool isDone = false;
  bool isPinned = false;
  std::int64_t pinOrder = 0;
  bool isHighPriority = false;
  std::optional<std::int64_t> deadlineKey;
  std::int64_t sortOrder = 0;

  // The goal's identifier, "|" and the action's key.
  std::string id() const;
  // "%@: «%@»" of verb and subject, or the verb alone when there is no
  // subject or the verb already names it.
  std::string actionText() const;
  // Pinned first (by pin order), then high priority, the earlier deadline
  // (none last) and the smaller sort order.
  static bool isOrderedBefore(const HintCandidate& a, const HintCandidate& b);

  friend bool operator==(const HintCandidate&, const HintCandidate&) = default;
};

// The one action chosen for a day.
struct ToviFocus {
  Uuid goalID;
  std::string key;
  std::int64_t day = 0;  // yyyymmdd

  friend bool operator==(const ToviFocus&, const ToviFocus&) = default;
};

// {"goalID", "key", "day"}; decoding needs all three and never throws.
nlohmann::json toJson(const ToviFocus& focus);
std::optional<ToviFocus> focusFromJson(const nlohmann::json& json);

// Today's focus as the card and the focus line see it.
struct FocusStatus {
  enum class Kind { pending, done, none, unavailable };
  Kind kind = Kind::none;
  std::optional<HintCandidate> hint;  // pending and done only

  friend bool operator==(const FocusStatus&, const FocusStatus&) = default;
};

// The hints not done, in hint order (stable).
std::vector<HintCandidate> openHints(const std::vector<HintCandidate>& hints);
// A list that is not empty with every hint done.
bool allHintsDone(const std::vector<HintCandidate>& hints);
// What a category card says with no open hint left.
std::string categoryEmptyText(const std::string& category, const std::vector<HintCandidate>& hints);

}  // namespace quelto

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelto {

class Goal;

// The rank of a goal's stored status in the goal list: "inProgress" 0,
// "notStarted" and any text that names no status 1, "paused" 2,
// "achieved" 3 (exact texts).
int goalStatusRank(const Goal& goal);

// Whether `a` is listed before `b`: lower status rank first, then higher
// priority (an unknown stored priority is medium), then lower `sortOrder`.
// A strict weak order; goals equal on all three keys are equivalent.
bool goalListPrecedes(const Goal& a, const Goal& b);

// `goals` in goal-list order by a stable sort: equivalent goals keep the
// order they were given in.
std::vector<std::shared_ptr<Goal>> sortedForGoalList(std::vector<std::shared_ptr<Goal>> goals);

// One row of the summary card: the goals sharing one sphere title.
struct SphereGroup {
  std::string title;   // the goals' `sphereTitle`; unique in a list of groups
  std::string symbol;  // the sphere symbol of the group's first goal
  int achieved = 0;    // goals whose stored status is exactly "achieved"
  int total = 0;       // at least 1

  friend bool operator==(const SphereGroup&, const SphereGroup&) = default;
};

// The goals grouped by exact sphere title (a custom sphere named like a
// built-in one joins it), larger groups first and equal totals by title in
// code-point order (UTF-8 bytes), never by the locale.
std::vector<SphereGroup> sphereGroups(const std::vector<std::shared_ptr<Goal>>& goals);

// The symbol of a stored sphere text: "heart.fill", "banknote.fill",
// "briefcase.fill", "chart.line.uptrend.xyaxis", "person.2.fill"; "sparkles"
// for custom and any text that names no sphere.
std::string lifeSphereSymbol(std::string_view sphereRaw);
// The symbol of a stored status text: "circle.lefthalf.filled",
// "checkmark.seal.fill", "pause.circle"; "circle" for not started and any
// text that names no status.
std::string goalStatusSymbol(std::string_view statusRaw);
// The symbol of a stored kind text: "banknote", "arrow.up.arrow.down",
// "scope", "hand.thumbsup"; "checklist" for steps and any text that names
// no kind.
std::string goalKindSymbol(std::string_view kindRaw);

// Whether the interface language shows goal titles as stored (no capitals,
// no letter tracking): Arabic, Hebrew, Hindi and Thai.
bool keepsTitleCase(std::string_view languageCode);

}  // namespace quelto

/*
 * Puts goals in list order, groups them by sphere for the summary, and maps stored texts to symbol
 * names. Sorting compares three keys in turn, each looked at only when the earlier ones tie. The
 * functions share no state, and stored text that names no known value gets a fallback, so
 * unfamiliar data still sorts and draws.
 */
#include "ui/goals/goal_list_order.h"

#include <algorithm>
#include <unordered_map>

#include "domain/goal_kind.h"
#include "domain/goal_status.h"
#include "domain/life_sphere.h"
#include "store/goal.h"

namespace quelto {

namespace {

int priorityRank(const Goal& goal) {
  switch (goal.priority()) {
    case GoalPriority::high: return 2;
    case GoalPriority::medium: return 1;
    case GoalPriority::low: return 0;
  }
  // Reached only for a value outside the enumeration, which then ranks as medium.
  return 1;
}

}  // namespace

int goalStatusRank(const Goal& goal) {
  const std::string& raw = goal.statusRaw();
  if (raw == "inProgress") return 0;
  if (raw == "paused") return 2;
  if (raw == "achieved") return 3;
  return 1;
}

// Status outweighs priority: an in-progress goal of low priority (rank 0) precedes a paused one of
// high priority (rank 2). Note that the priority comparison is reversed, because there the larger
// rank goes first.
bool goalListPrecedes(const Goal& a, const Goal& b) {
  const int rankA = goalStatusRank(a);
  const int rankB = goalStatusRank(b);
  if (rankA != rankB) return rankA < rankB;
  const int priorityA = priorityRank(a);
  const int priorityB = priorityRank(b);
  if (priorityA != priorityB) return priorityA > priorityB;
  return a.sortOrder() < b.sortOrder();
}

// Sorts its own copy of the vector, leaving the caller's order alone. The pointers are
// dereferenced, so none may be null.
std::vector<std::shared_ptr<Goal>> sortedForGoalList(std::vector<std::shared_ptr<Goal>> goals) {
  std::stable_sort(goals.begin(), goals.end(),
                   [](const std::shared_ptr<Goal>& a, const std::shared_ptr<Goal>& b) { return goalListPrecedes(*a, *b); });
  return goals;
}

std::vector<SphereGroup> sphereGroups(const std::vector<std::shared_ptr<Goal>>& goals) {
  std::vector<SphereGroup> groups;
  std::unordered_map<std::string, std::size_t> indexByTitle;
  for (const auto& goal : goals) {
    std::string title = goal->sphereTitle();
    // The group's future index is offered as the value and kept only if the title is new. Titles
    // X, Y, X yield indexes 0, 1, 0, and so totals of 2 and 1.
    auto [slot, isNew] = indexByTitle.try_emplace(title, groups.size());
    // The map already holds its own copy of the title, so moving it here is fine. The first goal
    // decides the symbol, which makes the input order matter.
    if (isNew) groups.push_back(SphereGroup{std::move(title), lifeSphereSymbol(goal->sphereRaw()), 0, 0});
    // Taken after the `push_back`, which may reallocate the vector and would leave an earlier
    // reference dangling.
    SphereGroup& group = groups[slot->second];
    ++group.total;
    if (goal->statusRaw() == "achieved") ++group.achieved;
  }
  // std::string compares as unsigned bytes, which for UTF-8 is code-point order.
  std::sort(groups.begin(), groups.end(), [](const SphereGroup& a, const SphereGroup& b) {
    if (a.total != b.total) return a.total > b.total;
    // Titles are unique among groups, so no two groups tie and the unstable sort still gives one
    // definite order. The indexes in `indexByTitle` no longer fit after it.
    return a.title < b.title;
  });
  return groups;
}

std::string lifeSphereSymbol(std::string_view sphereRaw) {
  const auto sphere = LifeSphere::fromRawValue(sphereRaw);
  if (!sphere) return "sparkles";
  switch (*sphere) {
    case LifeSphere::health: return "heart.fill";
    case LifeSphere::finance: return "banknote.fill";
    case LifeSphere::career: return "briefcase.fill";
    case LifeSphere::growth: return "chart.line.uptrend.xyaxis";
    case LifeSphere::relationships: return "person.2.fill";
    case LifeSphere::custom: return "sparkles";
  }
  return "sparkles";
}

std::string goalStatusSymbol(std::string_view statusRaw) {
  const auto status = GoalStatus::fromRawValue(statusRaw);
  if (!status) return "circle";
  switch (*status) {
    case GoalStatus::inProgress: return "circle.lefthalf.filled";
    case GoalStatus::achieved: return "checkmark.seal.fill";
    case GoalStatus::paused: return "pause.circle";
    case GoalStatus::notStarted: return "circle";
  }
  return "circle";
}

std::string goalKindSymbol(std::string_view kindRaw) {
  const auto kind = GoalKind::fromRawValue(kindRaw);
  if (!kind) return "checklist";
  switch (*kind) {
    case GoalKind::savings: return "banknote";
    case GoalKind::change: return "arrow.up.arrow.down";
    case GoalKind::target: return "scope";
    case GoalKind::manual: return "hand.thumbsup";
    case GoalKind::steps: return "checklist";
  }
  return "checklist";
}

// Matches the bare code exactly; a code with a region, such as "ar-EG", gives false.
bool keepsTitleCase(std::string_view languageCode) {
  return languageCode == "ar" || languageCode == "he" || languageCode == "hi" || languageCode == "th";
}

}  // namespace quelto

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalogs/habit_preset.h"

namespace quelto {

// The text under an idea's title: its norm, its schedule, or both joined by
// " · ". The spoken form names weekdays in full ("Понедельник, Среда").
std::string habitIdeaSummaryText(const HabitPreset& idea, bool spoken);
// The schedule part of the summary text.
std::string habitIdeaScheduleText(const HabitPreset& idea, bool spoken);

// The ideas browser without a display: the catalogue built once when it
// opens, the popular ideas, the search over the typed query and the
// custom entry.
class HabitIdeasModel {
 public:
  HabitIdeasModel();

  const std::vector<HabitIdeaGroup>& groups() const { return groups_; }
  // Every idea of every group, in group order.
  const std::vector<HabitPreset>& ideas() const { return ideas_; }

  const std::string& query() const { return query_; }
  void setQuery(std::string query) { query_ = std::move(query); }
  // The query without white space and line breaks at both ends.
  std::string trimmedQuery() const;
  // Whether the results replace the catalogue (and the category bar goes).
  bool isSearching() const { return !trimmedQuery().empty(); }

  std::vector<HabitPreset> favorites() const;
  std::vector<HabitPreset> results() const;
  // A daily check habit titled with the trimmed query.
  HabitPreset customPreset() const;
  // The id of the category's first idea, whose row the list scrolls to;
  // none for a category without ideas.
  std::optional<std::string> scrollTarget(HabitIdeaCategory category) const;

 private:
  std::vector<HabitIdeaGroup> groups_;
  std::vector<HabitPreset> ideas_;
  std::string query_;
};

}  // namespace quelto

/*
 * Supplies the text under an idea and the state behind the ideas browser. The constructor flattens
 * the catalogue's groups into one list, and the popular ideas and the search both run over that
 * list. The query is stored as typed and trimmed on each read, so the search and the custom
 * habit's title work from the same text.
 */
#include "ui/habits/habit_ideas_model.h"

#include <algorithm>

#include "domain/date_texts.h"
#include "domain/localization.h"
#include "domain/schedule_rule.h"
#include "domain/schedule_texts.h"
#include "store/goal.h"

namespace quelto {

std::string habitIdeaScheduleText(const HabitPreset& idea, bool spoken) {
  std::vector<std::int64_t> days = idea.weekdays;
  std::sort(days.begin(), days.end());
  // The days are sorted first, so the comparison with Monday to Friday holds in whatever order the
  // idea lists them. That set gets the short wording in the spoken form too.
  if (idea.cadence == Cadence::weekdays) {
    if (days == std::vector<std::int64_t>{1, 2, 3, 4, 5}) return localized("По будням");
    if (spoken) {
      std::string text;
      for (const std::int64_t day : days) text += (text.empty() ? "" : ", ") + weekdayFullName(day);
      return text;
    }
  }
  // The remaining cases borrow the wording of a real schedule rule, built here only to be
  // summarised.
  ScheduleRule rule;
  rule.cadence = idea.cadence;
  rule.weekdays = days;
  rule.effectiveFrom = LocalDate(2000, 1, 1);
  rule.weeklyTarget = idea.weeklyTarget;
  return summary(rule);
}

std::string habitIdeaSummaryText(const HabitPreset& idea, bool spoken) {
  const HabitQuantity quantity = idea.quantity();
  const std::string norm = quantity.targetText();
  const std::string schedule = habitIdeaScheduleText(idea, spoken);
  if (norm.empty()) return schedule;
  // A norm on a daily idea stands alone, since daily needs no saying. The exception is an at-most
  // idea with a target of 0, which also names its schedule.
  const bool withSchedule =
      idea.cadence != Cadence::daily || (idea.measure == HabitMeasure::atMost && quantity.target <= 0);
  return withSchedule ? norm + " · " + schedule : norm;
}

HabitIdeasModel::HabitIdeasModel() : groups_(habitIdeaGroups()) {
  for (const HabitIdeaGroup& group : groups_) ideas_.insert(ideas_.end(), group.ideas.begin(), group.ideas.end());
}

std::string HabitIdeasModel::trimmedQuery() const { return Goal::trimmed(query_); }

std::vector<HabitPreset> HabitIdeasModel::favorites() const { return popularHabitIdeas(ideas_); }

std::vector<HabitPreset> HabitIdeasModel::results() const { return searchHabitIdeas(trimmedQuery(), ideas_); }

HabitPreset HabitIdeasModel::customPreset() const {
  HabitPreset preset;
  preset.id = "custom";
  preset.title = trimmedQuery();
  preset.icon = "sparkles";
  preset.colorName = "gold";
  return preset;
}

std::optional<std::string> HabitIdeasModel::scrollTarget(HabitIdeaCategory category) const {
  const auto group =
      std::find_if(groups_.begin(), groups_.end(), [&](const HabitIdeaGroup& g) { return g.category == category; });
  // An empty group counts as a missing one, because front() needs at least one idea.
  if (group == groups_.end() || group->ideas.empty()) return std::nullopt;
  return group->ideas.front().id;
}

}  // namespace quelto

/*
 * Reads habits from the store and turns them into the small entities that commands offer and
 * recognise. The lists start from one sorted fetch, which the active-only variant narrows by
 * dropping archived habits. Spoken text is ranked over plain identifier and title pairs, without
 * touching the store, and the resulting identifiers are then turned back into entities.
 */
#include "commands/habit_entity.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "commands/habit_name_matching.h"
#include "store/habit.h"
#include "store/model_context.h"

namespace quelto {

HabitEntity makeHabitEntity(const Habit& habit, LocalDate today) {
  return {habit.id(), habit.title(), habit.quantity(today).targetText()};
}

std::vector<std::shared_ptr<Habit>> fetchIntentHabits(const ModelContext& context) {
  std::vector<std::shared_ptr<Habit>> habits;
  try {
    habits = context.fetchAll<Habit>();
  } catch (const std::exception&) {
    return {};
  }
  // Habits with equal sort orders keep the order of the fetch.
  std::stable_sort(habits.begin(), habits.end(),
                   [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
  return habits;
}

std::vector<std::shared_ptr<Habit>> activeIntentHabits(const ModelContext& context) {
  std::vector<std::shared_ptr<Habit>> habits = fetchIntentHabits(context);
  std::erase_if(habits, [](const auto& habit) { return habit->archivedFromKey().has_value(); });
  return habits;
}

std::vector<Uuid> matchEntities(std::string_view spoken, const std::vector<std::pair<Uuid, std::string>>& habits) {
  std::vector<Uuid> ids;
  // Text such as "!!" normalises to nothing and names no habit in particular, so the whole list is
  // offered.
  if (normalizeCommandText(spoken).empty()) {
    for (const auto& [id, title] : habits) ids.push_back(id);
    return ids;
  }
  struct Ranked {
    std::int64_t score;
    std::size_t position;
  };
  std::vector<Ranked> kept;
  for (std::size_t i = 0; i < habits.size(); ++i) {
    if (const std::optional<std::int64_t> score = matchesHabitName(spoken, habits[i].second)) kept.push_back({*score, i});
  }
  // The position breaks ties, so the result is fully determined although std::sort is not stable.
  std::sort(kept.begin(), kept.end(), [](const Ranked& a, const Ranked& b) {
    return a.score != b.score ? a.score < b.score : a.position < b.position;
  });
  // Scores 5, 2, 5, 4 leave only the 2 and the 4; if every score is 5, all of them stay.
  const bool anyClose = std::any_of(kept.begin(), kept.end(), [](const Ranked& r) { return r.score <= 4; });
  for (const Ranked& r : kept) {
    if (anyClose && r.score == 5) continue;
    ids.push_back(habits[r.position].first);
  }
  return ids;
}

std::vector<HabitEntity> entitiesFor(const std::vector<Uuid>& ids, const ModelContext& context, LocalDate today) {
  const auto habits = fetchIntentHabits(context);
  std::vector<HabitEntity> entities;
  // An identifier given twice yields two entities.
  for (const Uuid& id : ids) {
    const auto found = std::find_if(habits.begin(), habits.end(), [&](const auto& habit) { return habit->id() == id; });
    if (found != habits.end()) entities.push_back(makeHabitEntity(**found, today));
  }
  return entities;
}

std::vector<HabitEntity> entitiesMatching(std::string_view spoken, const ModelContext& context, LocalDate today) {
  const auto habits = activeIntentHabits(context);
  std::vector<std::pair<Uuid, std::string>> pairs;
  for (const auto& habit : habits) pairs.emplace_back(habit->id(), habit->title());
  std::vector<HabitEntity> entities;
  for (const Uuid& id : matchEntities(spoken, pairs)) {
    const auto found = std::find_if(habits.begin(), habits.end(), [&](const auto& habit) { return habit->id() == id; });
    // Dereferenced without a check because the identifiers come from `pairs`, built from this same
    // list. Using another list here would break that.
    entities.push_back(makeHabitEntity(**found, today));
  }
  return entities;
}

std::vector<HabitEntity> suggestedEntities(const ModelContext& context, LocalDate today) {
  const auto habits = activeIntentHabits(context);
  std::vector<HabitEntity> entities;
  // Fewer active habits than the limit simply give a shorter list.
  for (std::size_t i = 0; i < habits.size() && i < kSuggestedEntities; ++i) {
    entities.push_back(makeHabitEntity(*habits[i], today));
  }
  return entities;
}

}  // namespace quelto

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/local_date.h"
#include "domain/uuid.h"

namespace quelto {

class Habit;
class ModelContext;

// A habit as a command names it: its identifier, title and today's norm
// ("5 км в день"; empty for a tick habit).
struct HabitEntity {
  Uuid id;
  std::string title;
  std::string norm;

  friend bool operator==(const HabitEntity&, const HabitEntity&) = default;
};

HabitEntity makeHabitEntity(const Habit& habit, LocalDate today);

// Every habit of the store, archived ones included, by sort order (stable);
// none when the store cannot list them.
std::vector<std::shared_ptr<Habit>> fetchIntentHabits(const ModelContext& context);
// The habits that are not archived, by sort order.
std::vector<std::shared_ptr<Habit>> activeIntentHabits(const ModelContext& context);

// Ranks the (identifier, title) pairs against `spoken`: by score, then by
// position; when any scores 4 or better, the loose matches (5) go. A
// spoken text without letters or digits returns every identifier in order.
std::vector<Uuid> matchEntities(std::string_view spoken, const std::vector<std::pair<Uuid, std::string>>& habits);

// The entities of these identifiers, in their order (unknown ones add
// nothing; archived habits are included).
std::vector<HabitEntity> entitiesFor(const std::vector<Uuid>& ids, const ModelContext& context, LocalDate today);
// The active habits ranked against `spoken`.
std::vector<HabitEntity> entitiesMatching(std::string_view spoken, const ModelContext& context, LocalDate today);
// The first 40 active habits, offered before anything is said.
std::vector<HabitEntity> suggestedEntities(const ModelContext& context, LocalDate today);

inline constexpr std::size_t kSuggestedEntities = 40;

}  // namespace quelto

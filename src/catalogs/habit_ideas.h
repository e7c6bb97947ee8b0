#pragma once

#include <vector>

#include "catalogs/habit_preset.h"

namespace quelto {

// The ideas of each catalogue category, in the order the browser lists them,
// built anew at each call with titles, units and category texts in the
// interface language of the moment.
std::vector<HabitPreset> healthIdeas();     // 11 ideas, "steps-8000" first
std::vector<HabitPreset> sportIdeas();      // 13 ideas
std::vector<HabitPreset> sleepIdeas();      // 10 ideas
std::vector<HabitPreset> foodIdeas();       // 12 ideas
std::vector<HabitPreset> mindIdeas();       // 12 ideas
std::vector<HabitPreset> workIdeas();       // 13 ideas
std::vector<HabitPreset> homeIdeas();       // 12 ideas
std::vector<HabitPreset> financeIdeas();    // 11 ideas
std::vector<HabitPreset> relationsIdeas();  // 12 ideas
std::vector<HabitPreset> calmIdeas();       // 12 ideas
std::vector<HabitPreset> quitIdeas();       // 13 ideas

}  // namespace quelto

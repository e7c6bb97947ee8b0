/*
 * Maps the idea categories to their texts and symbols, and assembles, picks and searches the ideas
 * the category builders make. The numeric value of a category links it all: it indexes both the
 * text table and the builder list. A typical path starts with the groups, whose ideas a caller
 * flattens into one vector for the popular pick or the search; both return copies and leave their
 * input alone. Nothing is cached here, so texts follow the interface language at the time of the
 * call.
 */
#include "catalogs/habit_preset.h"

#include <unordered_map>

#include "catalogs/habit_ideas.h"
#include "domain/hash_combine.h"
#include "domain/localization.h"
#include "domain/search_folding.h"

namespace quelto {
namespace {

// The accessors index the table of these rows with the enum value, so a row out of place gives a
// category another one's texts without any error. `title` is the key handed to localized(), not
// the final text.
struct CategoryRow {
  std::string_view raw;
  std::string_view title;
  std::string_view symbol;
};

// In the order of HabitIdeaCategory::Value.
constexpr CategoryRow kCategoryRows[] = {
    {"health", "Здоровье", "heart.fill"},
    {"sport", "Спорт", "figure.run"},
    {"sleep", "Сон и режим", "moon.fill"},
    {"food", "Питание и вода", "fork.knife"},
    {"mind", "Ум и учёба", "book.fill"},
    {"work", "Работа и фокус", "briefcase.fill"},
    {"home", "Дом и быт", "house.fill"},
    {"finance", "Финансы", "banknote.fill"},
    {"relations", "Отношения", "person.2.fill"},
    {"calm", "Спокойствие", "leaf.fill"},
    {"quit", "Отказ от вредного", "hand.raised.fill"},
};

// Plain substring test: a word may match inside a longer one, in any order. An empty list gives
// true.
bool containsAll(const std::string& text, const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    if (text.find(word) == std::string::npos) return false;
  }
  return true;
}

}  // namespace

std::optional<HabitIdeaCategory> HabitIdeaCategory::fromRawValue(std::string_view raw) {
  for (const HabitIdeaCategory category : allCases()) {
    if (category.rawValue() == raw) return category;
  }
  return std::nullopt;
}

std::string_view HabitIdeaCategory::rawValue() const { return kCategoryRows[value_].raw; }
std::string HabitIdeaCategory::title() const { return localized(kCategoryRows[value_].title); }
std::string_view HabitIdeaCategory::symbol() const { return kCategoryRows[value_].symbol; }

HabitQuantity HabitPreset::quantity() const {
  switch (measure) {
    case HabitMeasure::check: return HabitQuantity{HabitMeasure::check, 0, "", 0, false};
    case HabitMeasure::atLeast:
      // `timed` matters only for this measure and overrides the preset's own unit: a target of
      // 10000 means 10 minutes.
      if (timed) return HabitQuantity{HabitMeasure::atLeast, target, localized("мин"), 0, true};
      return HabitQuantity{HabitMeasure::atLeast, target, unit, 0, false};
    case HabitMeasure::atMost: return HabitQuantity{HabitMeasure::atMost, target, unit, 0, false};
  }
  return HabitQuantity{};
}

std::vector<HabitIdeaGroup> habitIdeaGroups() {
  using Builder = std::vector<HabitPreset> (*)();
  // In the order of HabitIdeaCategory::allCases().
  constexpr Builder kBuilders[] = {healthIdeas, sportIdeas,   sleepIdeas,     foodIdeas, mindIdeas, workIdeas,
                                   homeIdeas,   financeIdeas, relationsIdeas, calmIdeas, quitIdeas};
  std::vector<HabitIdeaGroup> groups;
  groups.reserve(std::size(kBuilders));
  for (const HabitIdeaCategory category : HabitIdeaCategory::allCases()) {
    // The category converts to its enum value, which picks the builder: sleep is 2 and calls
    // sleepIdeas.
    groups.push_back(HabitIdeaGroup{category, kBuilders[category]()});
  }
  return groups;
}

const std::array<std::string_view, 10>& popularHabitIdeaIDs() {
  static constexpr std::array<std::string_view, 10> kIDs = {
      "water-8", "walk-30", "read-20", "exercise-10", "bed-23", "steps-8000", "meditate-10", "no-sweets", "expenses",
      "call-parents"};
  return kIDs;
}

std::vector<HabitPreset> popularHabitIdeas(const std::vector<HabitPreset>& ideas) {
  // Keys view the id strings and values point into `ideas`, so that vector must stay unchanged
  // while the map lives.
  std::unordered_map<std::string_view, const HabitPreset*> byID;
  for (const HabitPreset& idea : ideas) byID.try_emplace(idea.id, &idea);  // the first of an id wins
  std::vector<HabitPreset> popular;
  for (const std::string_view id : popularHabitIdeaIDs()) {
    if (const auto found = byID.find(id); found != byID.end()) popular.push_back(*found->second);
  }
  return popular;
}

std::vector<HabitPreset> searchHabitIdeas(std::string_view query, const std::vector<HabitPreset>& ideas) {
  const std::vector<std::string> words = foldedSearchWords(query);
  if (words.empty()) return ideas;
  std::vector<HabitPreset> titleMatches;
  std::vector<HabitPreset> categoryMatches;
  for (const HabitPreset& idea : ideas) {
    const std::string title = foldedForSearch(idea.title);
    // An idea enters one list at most, so none comes out twice. The space joined in below stops a
    // word matching across the seam: title "ab" with category "cd" does not hold "bc".
    if (containsAll(title, words)) {
      titleMatches.push_back(idea);
    } else if (containsAll(title + " " + foldedForSearch(idea.category), words)) {
      categoryMatches.push_back(idea);
    }
  }
  titleMatches.insert(titleMatches.end(), categoryMatches.begin(), categoryMatches.end());
  return titleMatches;
}

}  // namespace quelto

// Covers the fields that the defaulted == compares, so equal presets hash alike. Hashing something
// == ignores would break that.
std::size_t std::hash<quelto::HabitPreset>::operator()(const quelto::HabitPreset& p) const noexcept {
  std::size_t seed = 0;
  quelto::hashCombine(seed, p.id);
  quelto::hashCombine(seed, p.title);
  quelto::hashCombine(seed, p.icon);
  quelto::hashCombine(seed, p.colorName);
  quelto::hashCombine(seed, p.category);
  quelto::hashCombine(seed, static_cast<int>(p.measure));
  quelto::hashCombine(seed, p.timed);
  quelto::hashCombine(seed, p.target);
  quelto::hashCombine(seed, p.unit);
  quelto::hashCombine(seed, static_cast<int>(p.cadence));
  for (const std::int64_t day : p.weekdays) quelto::hashCombine(seed, day);
  quelto::hashCombine(seed, p.weeklyTarget);
  // -1 keeps a missing reminder distinct from one at minute 0.
  quelto::hashCombine(seed, p.reminderMinutes.value_or(-1));
  quelto::hashCombine(seed, p.healthMetric);
  return seed;
}

/*
 * Checks the catalogue of suggested habits: its grouping, the consistency of its entries, the
 * popular selection, the search and the translation. The groups are flattened into one list in
 * catalogue order, and that list is what the popular selection and the search take as input.
 * Results are mostly compared as lists of ids, so that order counts as well as content. The
 * fixture holds empty translation tables and a Russian environment, which makes the source texts
 * the expected ones.
 */
#include "catalogs/habit_ideas.h"

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogs/habit_preset.h"
#include "domain/interface_language.h"
#include "support/language_test_environment.h"

namespace quelto {
namespace {

// Joins the groups in their own order, which search results for an empty query must reproduce.
std::vector<HabitPreset> allIdeas() {
  std::vector<HabitPreset> all;
  for (const HabitIdeaGroup& group : habitIdeaGroups()) all.insert(all.end(), group.ideas.begin(), group.ideas.end());
  return all;
}

std::vector<std::string> idsOf(const std::vector<HabitPreset>& ideas) {
  std::vector<std::string> ids;
  for (const HabitPreset& idea : ideas) ids.push_back(idea.id);
  return ids;
}

class HabitIdeasTest : public ::testing::Test {
 protected:
  // Declared before the environment, so the empty tables are in place first and are removed last.
  test::ScopedLprojFolder tables_{{}};
  test::ScopedLanguageEnvironment environment_{"ru_RU", {"ru-RU"}};
};

TEST_F(HabitIdeasTest, GroupsFollowTheCategoryOrderWithTheirCountsAndCategoryTexts) {
  const struct {
    HabitIdeaCategory category;
    const char* title;
    std::size_t count;
    const char* first;
  } kCases[] = {
      {HabitIdeaCategory::health, "Здоровье", 11, "steps-8000"},
      {HabitIdeaCategory::sport, "Спорт", 13, "exercise-10"},
      {HabitIdeaCategory::sleep, "Сон и режим", 10, "bed-23"},
      {HabitIdeaCategory::food, "Питание и вода", 12, "water-8"},
      {HabitIdeaCategory::mind, "Ум и учёба", 12, "read-20"},
      {HabitIdeaCategory::work, "Работа и фокус", 13, "plan-day"},
      {HabitIdeaCategory::home, "Дом и быт", 12, "tidy-10"},
      {HabitIdeaCategory::finance, "Финансы", 11, "expenses"},
      {HabitIdeaCategory::relations, "Отношения", 12, "call-parents"},
      {HabitIdeaCategory::calm, "Спокойствие", 12, "meditate-10"},
      {HabitIdeaCategory::quit, "Отказ от вредного", 13, "no-sweets"},
  };
  const std::vector<HabitIdeaGroup> groups = habitIdeaGroups();
  ASSERT_EQ(groups.size(), std::size(kCases));
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const auto& c = kCases[i];
    SCOPED_TRACE(c.title);
    EXPECT_EQ(groups[i].category, c.category);
    EXPECT_EQ(groups[i].category.title(), c.title);
    // Fatal, because front() on an empty group would be undefined.
    ASSERT_EQ(groups[i].ideas.size(), c.count);
    EXPECT_EQ(groups[i].ideas.front().id, c.first);
    // An idea carries the category's displayed title as text, so it has to match the title of the
    // group it sits in.
    for (const HabitPreset& idea : groups[i].ideas) EXPECT_EQ(idea.category, c.title) << idea.id;
  }
  EXPECT_EQ(groups[0].ideas.back().id, "skincare");
}

TEST_F(HabitIdeasTest, IdsAreUniqueAndWellFormedAndFieldsAreConsistent) {
  const std::vector<HabitPreset> ideas = allIdeas();
  // The sum of the eleven group sizes in the test above; adding an idea means changing both
  // numbers.
  ASSERT_EQ(ideas.size(), 131u);
  // Lowercase words or digits joined by single hyphens. regex_match needs the whole id to fit, so
  // "steps-8000" passes while "steps--8000" or a trailing hyphen fails.
  const std::regex form("[a-z0-9]+(-[a-z0-9]+)*");
  const std::set<std::string> colours = {"gold", "emerald", "burgundy", "sky", "violet", "coral", "sage", "slate"};
  std::set<std::string> ids;
  for (const HabitPreset& idea : ideas) {
    SCOPED_TRACE(idea.id);
    EXPECT_TRUE(std::regex_match(idea.id, form));
    EXPECT_TRUE(ids.insert(idea.id).second) << "duplicate";
    EXPECT_TRUE(colours.contains(idea.colorName));
    EXPECT_FALSE(idea.icon.empty());
    // Weekdays are listed exactly when the cadence uses them: a missing list and a leftover one
    // both fail.
    EXPECT_EQ(idea.weekdays.empty(), idea.cadence != Cadence::weekdays);
    EXPECT_TRUE(std::is_sorted(idea.weekdays.begin(), idea.weekdays.end()));
    // A timed idea must be a minimum and leave its own unit empty, since quantity() supplies the
    // minutes.
    EXPECT_TRUE(!idea.timed || (idea.measure == HabitMeasure::atLeast && idea.unit.empty()));
    // A plain tick has nothing to count, so its target stays 0.
    EXPECT_TRUE(idea.measure != HabitMeasure::check || idea.target == 0);
    EXPECT_EQ(idea.healthMetric.empty(), idea.id != "steps-8000");
  }
}

TEST_F(HabitIdeasTest, PopularIdeasFollowTheirOwnOrderAndSkipMissingIds) {
  const std::vector<HabitPreset> ideas = allIdeas();
  // This order belongs to the popular list itself: "water-8" opens it although its group is the
  // fourth in the catalogue.
  const std::vector<std::string> all = {"water-8", "walk-30", "read-20", "exercise-10", "bed-23",
                                        "steps-8000", "meditate-10", "no-sweets", "expenses", "call-parents"};
  EXPECT_EQ(idsOf(popularHabitIdeas(ideas)), all);

  std::vector<HabitPreset> withoutReading;
  std::copy_if(ideas.begin(), ideas.end(), std::back_inserter(withoutReading),
               [](const HabitPreset& idea) { return idea.id != "read-20"; });
  std::vector<std::string> expected = all;
  // "read-20" is at index 2. Removing it must close the gap without disturbing the other nine.
  expected.erase(expected.begin() + 2);
  EXPECT_EQ(idsOf(popularHabitIdeas(withoutReading)), expected);
  EXPECT_TRUE(popularHabitIdeas({}).empty());

  // The first idea of a repeated id wins.
  HabitPreset first = ideas.front();
  // Both copies share the id "steps-8000", which is on the popular list, so at(0) has an entry to
  // return and the title tells which copy was taken.
  HabitPreset second = first;
  second.title = "другая";
  EXPECT_EQ(popularHabitIdeas({first, second}).at(0).title, first.title);
}

// An empty text gives an empty list, which is how the "no match" row expects no results.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

TEST_F(HabitIdeasTest, SearchFoldsAndPutsTitleMatchesBeforeCategoryMatches) {
  const std::vector<HabitPreset> ideas = allIdeas();
  const std::vector<std::string> everything = idsOf(ideas);
  const std::vector<std::string> health = idsOf(healthIdeas());
  // The words of a query may be split between title and category: "вечером здоровье" finds the
  // evening ideas of the health group. For "дом", two ideas from other groups come first by title,
  // followed by the twelve of the home group.
  const struct {
    const char* name;
    const char* query;
    const char* expected;  // ids separated by spaces; "*": the whole input; "health": the health ideas
  } kCases[] = {
      {"empty query", "", "*"},
      {"blanks only", "   ", "*"},
      {"capitals", "ЗУБЫ", "teeth-2"},
      {"title words then category", "вечером здоровье", "teeth-2 floss-evening skincare"},
      {"category only", "здоровье", "health"},
      {"one word each side", "шагов ЗДОРОВЬЕ", "steps-8000"},
      {"й matches и", "иностранныи", "language-15"},
      {"ё matches е", "постельное белье", "bedding"},
      {"fullwidth digits", "８０００", "steps-8000"},
      {"inside words", "лестниц", "stairs"},
      {"no match", "кенгуру", ""},
      {"title matches first", "дом",
       "home-workout-20 cook-home-3 tidy-10 dishes dog-walk-2 trash-3 laundry-2 plants-2 deep-clean groceries-week "
       "bedding declutter-shelf meters phone-cleanup"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string expected = c.expected;
    const std::vector<std::string> want = expected == "*" ? everything : expected == "health" ? health : words(expected);
    EXPECT_EQ(idsOf(searchHabitIdeas(c.query, ideas)), want);
  }
}

TEST_F(HabitIdeasTest, QuantityDependsOnMeasureAndTimer) {
  // A timer counts only with a minimum. For this upper limit quantity() must drop the timer flag
  // and keep the unit "раз" instead of switching to minutes.
  HabitPreset timedLimit;
  timedLimit.measure = HabitMeasure::atMost;
  timedLimit.timed = true;
  timedLimit.target = 30000;
  timedLimit.unit = "раз";
  // The measure is left at its default, a tick, for which quantity() must discard both the target
  // and the unit.
  HabitPreset tickWithTarget;
  tickWithTarget.target = 5000;
  tickWithTarget.unit = "раз";
  const struct {
    const char* name;
    HabitPreset idea;
    HabitQuantity expected;
  } kCases[] = {
      {"tick", tickWithTarget, {HabitMeasure::check, 0, "", 0, false}},
      {"timed at least", healthIdeas()[4], {HabitMeasure::atLeast, 20000, "мин", 0, true}},
      {"count without unit", healthIdeas()[2], {HabitMeasure::atLeast, 2000, "", 0, false}},
      {"count with unit", healthIdeas()[0], {HabitMeasure::atLeast, 8000000, "шагов", 0, false}},
      {"timed at most", timedLimit, {HabitMeasure::atMost, 30000, "раз", 0, false}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.idea.quantity(), c.expected);
  }
}

TEST_F(HabitIdeasTest, AnotherLanguageTranslatesTextsAndKeepsIdsAndNumbers) {
  // Taken before the English table replaces the empty one, to serve as the reference for the
  // comparison below.
  const std::vector<HabitIdeaGroup> russian = habitIdeaGroups();
  const test::ScopedLprojFolder tables(std::map<std::string, std::string>{
      {"en.lproj/ideas.json",
       R"({"Здоровье": "Health", "Пройти 8000 шагов": "Walk 8000 steps", "шагов": "steps", "мин": "min"})"}});
  setAppLanguage("en");
  const std::vector<HabitIdeaGroup> english = habitIdeaGroups();
  ASSERT_EQ(english.size(), russian.size());
  for (std::size_t g = 0; g < english.size(); ++g) {
    ASSERT_EQ(english[g].ideas.size(), russian[g].ideas.size());
    for (std::size_t i = 0; i < english[g].ideas.size(); ++i) {
      HabitPreset translated = english[g].ideas[i];
      const HabitPreset& source = russian[g].ideas[i];
      SCOPED_TRACE(source.id);
      // The three text fields are overwritten with the source's, so that the whole-object
      // comparison covers everything else, including fields added later if equality takes them in.
      translated.title = source.title;
      translated.unit = source.unit;
      translated.category = source.category;
      EXPECT_EQ(translated, source) << "only texts differ";
    }
  }
  const HabitPreset& steps = english[0].ideas[0];
  EXPECT_EQ(steps.title, "Walk 8000 steps");
  EXPECT_EQ(steps.unit, "steps");
  EXPECT_EQ(steps.category, "Health");
  EXPECT_EQ(english[0].category.title(), "Health");
  // "мин" is not stored in the idea but added by quantity(), so it needs its own check that it
  // gets translated.
  EXPECT_EQ(english[0].ideas[4].quantity().unit, "min");
}

}  // namespace
}  // namespace quelto

/*
 * Checks how spoken words are turned into a ranked list of habit identifiers, and how habits are
 * offered or looked up as entities. Ranking works on plain pairs of identifier and title and needs
 * no store. Suggestions and lookups read saved habits through the fixture and treat archived ones
 * differently.
 */
#include "commands/habit_entity.h"

#include <gtest/gtest.h>

#include "operations/operations_fixture.h"

namespace quelto::test {
namespace {

TEST(MatchEntitiesTest, Ranking) {
  const Uuid a = Uuid::generate(), b = Uuid::generate(), c = Uuid::generate();
  // A name that fits only by its stem counts as loose and is dropped once some title fits better.
  // Among equal fits the input order decides, and a text with no letters or digits filters
  // nothing.
  const struct {
    const char* name;
    const char* spoken;
    std::vector<std::pair<Uuid, std::string>> habits;
    std::vector<Uuid> ranked;
  } kCases[] = {
      {"closer first", "бег", {{a, "Бег утром"}, {b, "Бег"}}, {b, a}},
      {"loose matches together, in order", "пробежку", {{a, "Пробежка"}, {b, "Вечерняя пробежка"}}, {a, b}},
      {"a close match drops the loose ones", "пробежку",
       {{a, "Пробежка"}, {b, "Вечерняя пробежка"}, {c, "Пробежку делать"}}, {c}},
      {"equal titles keep their order", "чтение", {{a, "Чтение"}, {b, "Чтение"}}, {a, b}},
      {"punctuation alone gives every habit", "?!", {{a, "Бег"}, {b, "Чтение"}}, {a, b}},
      {"nothing matches", "плавание", {{a, "Бег"}}, {}},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(matchEntities(k.spoken, k.habits), k.ranked);
  }
}

class HabitEntityTest : public OperationsTest {};

TEST_F(HabitEntityTest, SuggestionsLookupsAndNorms) {
  std::vector<std::shared_ptr<Habit>> habits;
  // With 45 ticks, one of them archived, and the norm habit added below, 45 active habits remain,
  // enough to reach the cut at 40.
  for (int i = 0; i < 45; ++i) habits.push_back(addHabit(HabitMeasure::check));
  habits[0]->setArchivedFromKey(20250101);
  auto norm = addHabit(HabitMeasure::atLeast, 5000);
  norm->setUnit("км");
  context->save();
  const LocalDate today = day(20250310);
  const auto suggested = suggestedEntities(*context, today);
  ASSERT_EQ(suggested.size(), 40u);
  EXPECT_EQ(suggested.front().id, habits[1]->id()) << "archived habits are not suggested";
  const Uuid unknown = Uuid::generate();
  // An unknown identifier is skipped without leaving a gap, so the norm habit moves up to index 1.
  // The results follow the order of the request.
  const auto found = entitiesFor({habits[0]->id(), unknown, norm->id()}, *context, today);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].id, habits[0]->id()) << "an archived habit is still found by its identifier";
  EXPECT_TRUE(found[0].norm.empty());
  EXPECT_FALSE(found[1].norm.empty());
}

}  // namespace
}  // namespace quelto::test

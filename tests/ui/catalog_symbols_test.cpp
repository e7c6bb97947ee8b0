#include <set>
#include <string>

#include <gtest/gtest.h>

#include "catalogs/demo_store.h"
#include "catalogs/goal_templates.h"
#include "catalogs/habit_preset.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/store_provider.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/components/symbol_table.h"
#include "ui/habits/habit_editor_model.h"

namespace quelto {
namespace {

TEST(CatalogSymbolsTest, EverySymbolOfTheCataloguesTheDemoDataAndTheHabitEditorHasItsOwnGlyph) {
  const test::ScopedLprojFolder tables({});
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru-RU"});
  std::set<std::string> names;
  for (const HabitIdeaGroup& group : habitIdeaGroups()) {
    names.insert(std::string(group.category.symbol()));
    for (const HabitPreset& idea : group.ideas) names.insert(idea.icon);
  }
  for (const GoalTemplate& goalTemplate : goalTemplates()) names.insert(goalTemplate.symbol);
  test::ServicesFixture services(Instant(760'000'000));
  const auto context = ModelContext::inMemory(StoreProvider::allModels());
  ASSERT_TRUE(seedDemoData(*context, *LocalDate::fromDayKey(20250614), services.services));
  for (const auto& habit : context->fetchAll<Habit>()) names.insert(habit->iconName());
  for (const std::string& icon : habitIconChoices()) names.insert(icon);
  for (const char* symbol : {"checkmark", "heart.slash", "heart.text.square", "hand.tap", "archivebox",
                             "arrow.uturn.backward", "trash", "plus.circle.fill", "minus.circle.fill",
                             "location.slash", "magnifyingglass", "star.fill", "chevron.forward", "chevron.down"}) {
    names.insert(symbol);
  }

  EXPECT_GT(names.size(), 60u);
  for (const std::string& name : names) EXPECT_TRUE(isKnownSymbol(name)) << name;
}

}  // namespace
}  // namespace quelto

#include <gtest/gtest.h>

#include "catalogs/demo_store.h"
#include "domain/interface_language.h"
#include "operations/data_services.h"
#include "root_fixture.h"
#include "store/goal.h"
#include "store/habit.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "support/language_test_environment.h"
#include "ui/root/root_model.h"

namespace quelto {
namespace {

// A new person's road: the first language choice over an empty main store
// turns demo mode on; the rebuilt window's first showing fills the demo
// store; a later change of language fills it again in that language.
TEST(DemoRootTest, FirstLanguageChoiceLeadsToASeededDemoStoreThatFollowsTheLanguage) {
  const test::ScopedLprojFolder tables(std::map<std::string, std::string>{
      {"en.lproj/demo.json", R"({"Тренировка": "Workout"})"}});
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru-RU"});
  test::RootFixture fixture;
  ModelContext& main = fixture.stores->container(false).mainContext();
  {
    RootModel root(fixture.services, *fixture.stores, main);
    root.chooseFirstLanguage("ru");
  }
  ASSERT_TRUE(fixture.settings.get(kDemoMode));

  ModelContext& demo = demoModelContainer(*fixture.stores);
  RootModel root(fixture.services, *fixture.stores, demo);
  root.launchWork();
  EXPECT_EQ(demo.count<Habit>(), 10u);
  EXPECT_EQ(demo.count<Goal>(), 8u);
  EXPECT_EQ(main.count<Habit>(), 0u);
  EXPECT_EQ(fixture.settings.get(kDemoSeedLanguage), "ru");

  setAppLanguage("en");
  // The window hears of the new language through its settings.
  (void)fixture.settings.set(SettingKey<std::string>{std::string(kAppLanguageKey), ""}, std::string("en"));
  const auto workouts = demo.fetch<Habit>([](const Habit& habit) { return habit.id() == demoUUID("habit-2"); });
  ASSERT_EQ(workouts.size(), 1u);
  EXPECT_EQ(workouts[0]->title(), "Workout");
  EXPECT_EQ(demo.count<Habit>(), 10u);
  EXPECT_EQ(fixture.settings.get(kDemoSeedLanguage), "en");
}

}  // namespace
}  // namespace quelto

/*
 * Checks the ready-made goals a picker offers against tables of expected values. Texts come from
 * the tables of the interface language and the currency from the system locale, so the tests put
 * both scopes in place before they ask for a template. Ids, amounts and quick values must stay the
 * same when the language changes.
 */
#include "catalogs/goal_templates.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/interface_language.h"
#include "support/language_test_environment.h"

namespace quelto {
namespace {

TEST(GoalTemplatesTest, FiveTemplatesInPickerOrderWithTheirKindsAndSteps) {
  const test::ScopedLprojFolder tables({});
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru-RU"});
  // The milli columns are thousandths: 80000 with the unit "кг" is 80 kg. Actions are compared by
  // id and in order, so a reordered suggestion fails too.
  const struct {
    const char* id;
    GoalKind kind;
    const char* sphere;
    std::int64_t targetMinor;
    std::int64_t startMilli;
    std::int64_t goalMilli;
    std::size_t steps;
    std::vector<std::string> actions;
  } kCases[] = {
      {"purchase", GoalKind::savings, "finance", 200000, 0, 0, 2, {"save-weekly", "no-impulse"}},
      {"metric", GoalKind::change, "health", 0, 80000, 5000, 0, {"walk", "food", "sleep"}},
      {"exam", GoalKind::target, "growth", 0, 0, 85000, 2, {"study", "tests", "practice"}},
      {"project", GoalKind::steps, "career", 0, 0, 0, 3, {"sessions", "hours"}},
      {"custom", GoalKind::manual, "growth", 0, 0, 0, 0, {}},
  };
  const std::vector<GoalTemplate> templates = goalTemplates();
  // Fatal on a mismatch, because the loop indexes kCases by template position and would otherwise
  // run past its end.
  ASSERT_EQ(templates.size(), std::size(kCases));
  for (std::size_t i = 0; i < templates.size(); ++i) {
    const auto& c = kCases[i];
    const GoalTemplate& t = templates[i];
    SCOPED_TRACE(c.id);
    EXPECT_EQ(t.id, c.id);
    EXPECT_EQ(t.kind, c.kind);
    EXPECT_EQ(t.sphereRaw, c.sphere);
    EXPECT_EQ(t.targetMinor, c.targetMinor);
    EXPECT_EQ(t.startMilli, c.startMilli);
    EXPECT_EQ(t.goalMilli, c.goalMilli);
    EXPECT_EQ(t.steps.size(), c.steps);
    EXPECT_EQ(t.direction, ChangeDirection::decrease);
    std::vector<std::string> actionIDs;
    for (const SuggestedAction& action : t.actions) {
      actionIDs.push_back(action.id);
      // The unit is held twice, by the suggestion and by the tracker spec inside it, and the two
      // must agree.
      EXPECT_EQ(action.spec.unit, action.unit) << action.id;
    }
    EXPECT_EQ(actionIDs, c.actions);
  }
  EXPECT_EQ(templates[3].steps, (std::vector<std::string>{"Прототип", "Тестирование", "Запуск"}));
  const SuggestedAction& sleep = templates[1].actions[2];
  // Sleep is judged by its average lying between two bounds, 7000 and 9000 thousandths, which is 7
  // to 9.
  EXPECT_EQ(sleep.spec.aggregation, TrackerAggregation::average);
  EXPECT_EQ(sleep.spec.threshold, TrackerThreshold::range);
  EXPECT_EQ(sleep.spec.low, 7000);
  EXPECT_EQ(sleep.spec.high, 9000);
  EXPECT_EQ(templates[1].unit, "кг");
}

TEST(GoalTemplatesTest, CurrencyFollowsTheSystemLocaleNotTheInterfaceLanguage) {
  const test::ScopedLprojFolder tables({});
  const struct {
    const char* name;
    const char* systemLocale;
    const char* code;
    const char* symbol;
  } kCases[] = {
      {"C locale", "C", "USD", "$"},
      {"Swedish (unlisted krona)", "sv_SE", "USD", "$"},
      {"Russia", "ru_RU", "RUB", "₽"},
      {"Germany with an English interface", "de_DE", "EUR", "€"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The interface stays English in all four rows while the locale changes, so EUR can only have
    // come from de_DE. The scope sits inside the loop, so it ends before the next row sets up its
    // own.
    const test::ScopedLanguageEnvironment environment(c.systemLocale, {"en-US"});
    for (const GoalTemplate& t : goalTemplates()) EXPECT_EQ(t.currencyCode, c.code) << t.id;
    EXPECT_EQ(purchaseTemplate().actions[0].unit, c.symbol);
    EXPECT_EQ(purchaseTemplate().actions[0].spec.unit, c.symbol);
  }
}

TEST(GoalTemplatesTest, AnotherLanguageTranslatesTextsOnly) {
  const test::ScopedLprojFolder tables(std::map<std::string, std::string>{
      {"en.lproj/templates.json", R"({"Крупная покупка": "Big purchase", "Выбрать модель": "Pick a model",
                                     "км": "km", "Ходьба": "Walking"})"}});
  const test::ScopedLanguageEnvironment environment("en_US", {"en-US"});
  // Has to come before purchaseTemplate(), which hands back texts that are already translated. The
  // Russian source text is the lookup key.
  setAppLanguage("en");
  const GoalTemplate purchase = purchaseTemplate();
  EXPECT_EQ(purchase.title, "Big purchase");
  EXPECT_EQ(purchase.steps.at(0), "Pick a model");
  EXPECT_EQ(purchase.id, "purchase");
  EXPECT_EQ(purchase.targetMinor, 200000);
  const SuggestedAction walk = metricTemplate().actions.at(0);
  EXPECT_EQ(walk.title, "Walking");
  EXPECT_EQ(walk.unit, "km");
  EXPECT_EQ(walk.spec.unit, "km");
  // Quick values are thousandths too, so these are 2 and 5 km; translating the unit converts no
  // number.
  EXPECT_EQ(walk.quickValues, (std::vector<std::int64_t>{2000, 5000}));
}

}  // namespace
}  // namespace quelto

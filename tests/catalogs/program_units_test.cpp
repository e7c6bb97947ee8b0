// The units the program itself offers (the demo's, the templates', the ideas',
// the health metrics') are the ones the tables give in plural forms; a unit
// added to a catalogue without them would read "1 books".
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogs/demo_store.h"
#include "catalogs/goal_templates.h"
#include "catalogs/habit_ideas.h"
#include "catalogs/habit_preset.h"
#include "domain/health_metric.h"
#include "domain/money.h"
#include "domain/unit_forms.h"
#include "store/goal.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"

namespace quelto {
namespace {

// A unit together with a description of who offers it, which appears only in the failure message.
struct OfferedUnit {
  std::string where;
  std::string unit;
};

// Money amounts use a symbol such as "₽" as their unit. It has no plural forms, so the test leaves
// these units out.
bool isCurrencySymbol(const std::string& unit) {
  for (const MoneyCurrency& currency : Money::currencies()) {
    if (currency.symbol == unit) return true;
  }
  return false;
}

class ProgramUnitsTest : public test::StoreTest {
 protected:
  // Russian is the source language of the catalogues, so the units arrive here as they are written
  // there.
  test::ScopedLanguageEnvironment environment_{"ru_RU", {"ru"}};
};

TEST_F(ProgramUnitsTest, EveryUnitTheProgramOffersHasItsAmountsForms) {
  std::vector<OfferedUnit> offered;
  for (const HabitIdeaGroup& group : habitIdeaGroups()) {
    // Asks quantity() and not the idea's own unit field, because a timed idea leaves that empty
    // and gets "мин" only there.
    for (const HabitPreset& idea : group.ideas) offered.push_back({"idea " + idea.id, idea.quantity().unit});
  }
  for (const GoalTemplate& goal : goalTemplates()) {
    offered.push_back({"template " + goal.id, goal.unit});
    for (const auto& action : goal.actions) offered.push_back({"template " + goal.id + " " + action.id, action.unit});
  }
  for (const HealthMetric& metric : HealthMetric::allCases()) {
    offered.push_back({"health metric " + std::string(metric.rawValue()), metric.unit()});
  }
  // Fatal, because with no demo data the three fetches below would add nothing and the test could
  // pass without checking those units.
  ASSERT_TRUE(seedDemoData(*context, day(20250614), services));
  for (const auto& habit : context->fetchAll<Habit>()) offered.push_back({"demo habit " + habit->title(), habit->unit()});
  for (const auto& goal : context->fetchAll<Goal>()) offered.push_back({"demo goal " + goal->title(), goal->unit()});
  for (const auto& tracker : context->fetchAll<GoalTracker>()) {
    offered.push_back({"demo action " + tracker->title(), tracker->unit()});
  }
  for (const OfferedUnit& unit : offered) {
    // An empty unit is legitimate, for example for a tick habit, and has nothing to inflect.
    if (unit.unit.empty() || isCurrencySymbol(unit.unit)) continue;
    EXPECT_TRUE(programUnitSource(unit.unit).has_value()) << unit.where << ": «" << unit.unit << "»";
  }
}

}  // namespace
}  // namespace quelto

#include <memory>
#include <vector>

#include <QToolButton>
#include <gtest/gtest.h>

#include "domain/instant.h"
#include "domain/uuid.h"
#include "platform/in_memory_settings.h"
#include "store/goal.h"
#include "ui/components/app_router.h"
#include "ui/goals/goals_summary_card.h"
#include "ui/mascot/tovi_icon.h"
#include "ui/qt_app.h"

namespace quelto::test {
namespace {

std::shared_ptr<Goal> healthGoal(const char* status) {
  auto goal = std::make_shared<Goal>(Uuid::generate(), "Бег", Instant(0));
  goal->setStatusRaw(status);
  return goal;
}

TEST(GoalsSummaryMascotTest, ShownRowCarriesTheGlyphWithItsEmotion) {
  ensureQApplication();
  const struct {
    const char* name;
    std::vector<const char*> statuses;
    ToviEmotion emotion;
  } kCases[] = {
      {"none achieved", {"notStarted", "inProgress"}, ToviEmotion::neutral},
      {"some achieved", {"achieved", "inProgress"}, ToviEmotion::happy},
      {"all achieved", {"achieved", "achieved"}, ToviEmotion::proud},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    InMemorySettings settings;
    AppRouter router(settings);
    GoalsSummaryCard card(settings, router, {});
    std::vector<std::shared_ptr<Goal>> goals;
    for (const char* status : c.statuses) goals.push_back(healthGoal(status));
    card.setGoals(goals);
    card.resize(600, 300);
    card.show();
    auto* glyph = card.findChild<ToviIcon*>();
    ASSERT_NE(glyph, nullptr);
    EXPECT_FALSE(glyph->isVisible()) << "hidden until the mascot is put on the row";
    auto* toggle = qobject_cast<QToolButton*>(glyph->parentWidget());
    ASSERT_NE(toggle, nullptr);
    toggle->click();
    EXPECT_TRUE(glyph->isVisible());
    EXPECT_EQ(glyph->request().emotion, c.emotion);
    EXPECT_EQ(glyph->request().size, 24);
    EXPECT_FALSE(glyph->request().glowing);
    card.hide();
  }
}

}  // namespace
}  // namespace quelto::test

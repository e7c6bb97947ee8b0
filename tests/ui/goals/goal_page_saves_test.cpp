// A goal's page in a window, as saves reach it: through its own reload, the
// week rule and the engine the window publishes after each save.
#include <memory>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "operations/save_path.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/model_container.h"
#include "support/language_test_environment.h"
#include "ui/components/app_router.h"
#include "ui/components/ink_label.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/goals/review/weekly_review_section.h"
#include "ui/qt_app.h"
#include "ui/root/root_model.h"
#include "ui/root/root_view.h"
#include "ui/root_fixture.h"

namespace quelto {
namespace {

class GoalPageSavesTest : public ::testing::Test, protected test::RootFixture {
 protected:
  void SetUp() override {
    test::ensureQApplication();
    (void)settings.set(RootModel::kLanguageChosen, true);
  }

  test::ScopedLanguageEnvironment environment_{"ru_RU", {"ru-RU"}};
};

// The weekly review reads every log and entry of the goal: a save rebuilds it
// once, after the page has the saved data and the new engine.
TEST_F(GoalPageSavesTest, ASaveRebuildsTheWeeklyReviewOnce) {
  ModelContext& context = stores->container(false).mainContext();
  auto goal = std::make_shared<Goal>(Uuid::generate(), "Вес", clock.now());
  goal->setKindRaw("change");
  goal->setUnit("кг");
  goal->setStatusRaw("inProgress");
  context.insert(goal);
  context.save();
  RootView view(services, *stores, context, recorder.hooks());
  view.resize(1200, 900);
  view.show();
  view.router()->openGoal(goal->id(), std::nullopt);
  QCoreApplication::processEvents();
  auto* page = view.findChild<GoalDetailView*>();
  ASSERT_NE(page, nullptr);
  WeeklyReviewSection* review = page->reviewSection();
  ASSERT_NE(review, nullptr);
  EXPECT_EQ(review->resultText()->text(), QStringLiteral("Нет данных: замеров ещё нет."));

  const std::int64_t before = page->reviewBuilds();
  context.insert(std::make_shared<GoalLog>(Uuid::generate(), goal->id(), view.model()->today(), 79500, "",
                                           clock.now()));
  ASSERT_TRUE(services.savePath().saveOrRollback(context));
  QCoreApplication::processEvents();
  EXPECT_EQ(page->reviewBuilds(), before + 1);
  EXPECT_EQ(review->resultText()->text(),
            QStringLiteral("Недостаточно замеров для сравнения: нужен ещё один замер."));
}

}  // namespace
}  // namespace quelto

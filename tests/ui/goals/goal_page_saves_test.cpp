// A goal's page in a window, as saves reach it: through its own reload, the
// week rule and the engine the window publishes after each save.
#include <memory>

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "operations/save_path.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/model_container.h"
#include "support/language_test_environment.h"
#include "ui/components/app_router.h"
#include "ui/components/ink_label.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/goals/maintenance_block.h"
#include "ui/goals/steps_block.h"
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

// The completion card appears above the blocks when a save completes the
// goal: the rows the person looks at further down stay where they were,
// they do not jump down by the card's height.
TEST_F(GoalPageSavesTest, TheCompletionCardAppearingAboveLeavesTheRowsInViewInPlace) {
  ModelContext& context = stores->container(false).mainContext();
  auto goal = std::make_shared<Goal>(Uuid::generate(), "Подушка", clock.now());
  goal->setKindRaw("savings");
  goal->setCurrencyCode("RUB");
  goal->setTargetMinor(100'000);
  goal->setStatusRaw("inProgress");
  context.insert(goal);
  context.insert(std::make_shared<GoalLog>(Uuid::generate(), goal->id(), LocalDate(2024, 1, 10), 50'000, "", clock.now()));
  context.save();
  RootView view(services, *stores, context, recorder.hooks());
  view.resize(1200, 700);
  view.show();
  view.router()->openGoal(goal->id(), std::nullopt);
  QCoreApplication::processEvents();
  auto* page = view.findChild<GoalDetailView*>();
  ASSERT_NE(page, nullptr);
  auto* steps = page->findChild<StepsBlock*>();
  ASSERT_NE(steps, nullptr);
  QScrollArea* scroll = nullptr;
  for (QScrollArea* area : page->findChildren<QScrollArea*>()) {
    if (area->widget() != nullptr && area->widget()->isAncestorOf(steps)) scroll = area;
  }
  ASSERT_NE(scroll, nullptr);
  scroll->verticalScrollBar()->setValue(steps->mapTo(scroll->widget(), QPoint(0, 0)).y() - 60);
  QCoreApplication::processEvents();
  ASSERT_GT(scroll->verticalScrollBar()->value(), 0);
  const int before = steps->mapTo(scroll->viewport(), QPoint(0, 0)).y();
  EXPECT_TRUE(page->maintenanceBlock()->isHidden());

  context.insert(std::make_shared<GoalLog>(Uuid::generate(), goal->id(), view.model()->today(), 60'000, "", clock.now()));
  ASSERT_TRUE(services.savePath().saveOrRollback(context));
  QCoreApplication::processEvents();
  EXPECT_FALSE(page->maintenanceBlock()->isHidden()) << "the completion card shows";
  EXPECT_EQ(steps->mapTo(scroll->viewport(), QPoint(0, 0)).y(), before);
}

}  // namespace
}  // namespace quelto

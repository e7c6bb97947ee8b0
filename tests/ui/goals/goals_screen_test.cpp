/*
 * Drives the goals screen, its list model and the goal page as live widgets over a store that each
 * test fills itself. Goals saved through the fixture's context are the same objects the widgets
 * show, so a test can change one and look at the result on screen. The router and the save path
 * also reach the widgets: opening a goal or committing a deletion there changes the page without a
 * direct call to it. What the page writes is read back through reopen(), not from the objects in
 * memory.
 */
#include <memory>
#include <string>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "operations/save_path.h"
#include "operations/undo_center.h"
#include "platform/notification_center.h"
#include "store/goal.h"
#include "support/services_fixture.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "ui/components/app_router.h"
#include "ui/components/app_theme.h"
#include "ui/components/appearance_store.h"
#include "ui/components/block_title.h"
#include "ui/components/navigation_stack.h"
#include "ui/goals/goal_card.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/goals/goal_list_model.h"
#include "ui/goals/goals_screen.h"
#include "ui/qt_app.h"

namespace quelto {
namespace {

// The router and the undo center are built from the base's settings and services, so they come
// after the base and before the constructor body. A widget held as a member here would therefore
// be constructed before ensureQApplication() runs; widgets belong in the test bodies.
class GoalsScreenTest : public test::StoreTest {
 protected:
  GoalsScreenTest() { test::ensureQApplication(); }

  // Saves at once and returns the object the context holds. A test may go on changing it in place,
  // but such a change needs another context->save() to reach the store.
  std::shared_ptr<Goal> saveGoal(const std::string& title, const std::string& status, std::int64_t sortOrder) {
    auto goal = std::make_shared<Goal>(Uuid::generate(), title, clock.now());
    goal->setStatusRaw(status);
    goal->setSortOrder(sortOrder);
    context->insert(goal);
    context->save();
    return goal;
  }
  std::vector<std::string> listedTitles(const GoalListModel& model) const {
    std::vector<std::string> titles;
    for (int row = 0; row < model.rowCount(); ++row) {
      titles.push_back(model.index(row).data().toString().toStdString());
    }
    return titles;
  }

  AppRouter router{settings};
  UndoCenter undo{services};
};

TEST_F(GoalsScreenTest, ListModelReconcilesRowsByGoal) {
  GoalListModel model;
  // In Fatal mode the tester aborts the run as soon as the model's signals and its contents
  // disagree, so setRows is checked for its row notifications as well as for the final order.
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  const auto row = [](const Uuid& id, const char* title) {
    GoalRowContent content;
    content.id = id;
    content.title = title;
    return content;
  };
  const Uuid a = Uuid::generate();
  const Uuid b = Uuid::generate();
  const Uuid c = Uuid::generate();
  model.setRows({row(a, "A"), row(b, "B"), row(c, "C")});
  QPersistentModelIndex keptB = model.index(1);
  // One call removes A, moves C ahead of B and renames C. B ends at row 1, where it began, but the
  // persistent index proves more than the number: a model reset would have made it invalid, with
  // row -1.
  model.setRows({row(c, "C2"), row(b, "B")});
  EXPECT_EQ(listedTitles(model), (std::vector<std::string>{"C2", "B"}));
  EXPECT_EQ(keptB.row(), 1);
  // A comes back as a new row and B moves from row 1 to row 0; the index taken at the start must
  // still follow B.
  model.setRows({row(b, "B"), row(a, "A"), row(c, "C")});
  EXPECT_EQ(listedTitles(model), (std::vector<std::string>{"B", "A", "C"}));
  EXPECT_EQ(keptB.row(), 0);
}

TEST_F(GoalsScreenTest, LayoutSwitchesAt640AndListsInGoalOrder) {
  // The paused goal has sort order 0 and the one in progress has 1, yet the latter is expected
  // first. Status therefore ranks ahead of sort order.
  saveGoal("Пауза", "paused", 0);
  auto going = saveGoal("В деле", "inProgress", 1);
  saveGoal("Готово", "achieved", 2);
  GoalsScreen screen(*context, services, undo, router);
  screen.resize(1100, 760);
  screen.show();
  EXPECT_TRUE(screen.isSplit());
  EXPECT_EQ(screen.listColumnWidth(), 380);
  EXPECT_EQ(listedTitles(*screen.listModel()), (std::vector<std::string>{"В деле", "Пауза", "Готово"}));
  EXPECT_EQ(screen.detailPage(), nullptr);

  screen.listView()->setCurrentIndex(screen.listModel()->index(0));
  ASSERT_NE(screen.detailPage(), nullptr);
  EXPECT_EQ(screen.detailPage()->model().goal(), going);

  screen.resize(600, 760);
  EXPECT_FALSE(screen.isSplit());
  EXPECT_EQ(screen.cards().size(), 3u);
  // The pointer is kept to show later that a refresh reuses this card instead of building a new
  // one for the same goal.
  GoalCard* card = screen.cards().at(going->id());
  router.openGoal(going->id(), std::nullopt);
  ASSERT_NE(screen.pushedPage(), nullptr);
  // The stack holds the card list at its root and the goal's page above it.
  EXPECT_EQ(screen.cardStack()->depth(), 2);

  // A save updates the cards in place.
  going->setTitle("Бег");
  context->save();
  screen.refresh();
  EXPECT_EQ(screen.cards().at(going->id()), card);
  EXPECT_EQ(card->content().title, "БЕГ");
}

TEST_F(GoalsScreenTest, GoalPageWritesStatusAndPinAtOnceAndClosesWhenDeleted) {
  auto goal = saveGoal("Цель", "notStarted", 0);
  GoalDetailView page(goal, *context, services, undo, router, day(20250312));
  bool gone = false;
  page.setOnGone([&gone] { gone = true; });

  page.statusPicker()->setCurrentIndex(2);
  // A combo box emits activated() for a person's choice, not for setCurrentIndex(), so the signal
  // is sent by hand to stand for the choice.
  Q_EMIT page.statusPicker()->activated(2);
  EXPECT_EQ(reopen()->fetchAll<Goal>().front()->statusRaw(), "achieved");
  EXPECT_EQ(page.pinButton()->text().toStdString(), "Закрепить на сегодня");
  page.pinButton()->click();
  EXPECT_EQ(goal->pinnedOrder(), 0);
  EXPECT_EQ(page.pinButton()->text().toStdString(), "Открепить с экрана «Сегодня»");

  // The page gets no call of its own here: it must learn of the deletion from the save, show its
  // gone state and run the callback.
  context->remove(goal);
  services.savePath().saveOrRollback(*context);
  EXPECT_TRUE(page.showsGone());
  EXPECT_TRUE(gone);
}

// When the selected goal's row leaves the list, the selection does not
// move to a neighbour: a deleted goal leaves the placeholder, a goal hidden
// by the sphere filter stays on its page.
TEST_F(GoalsScreenTest, ASelectedGoalLeavingTheListIsNotReplacedByANeighbour) {
  const struct {
    const char* name;
    bool deleted;
  } kCases[] = {
      {"deleted", true},
      {"hidden by the filter", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Both cases share one store, so the goals left by the case before are removed first;
    // otherwise the rows would mix.
    for (const auto& goal : context->fetchAll<Goal>()) context->remove(goal);
    context->save();
    auto before = saveGoal("Бег", "inProgress", 0);
    // The selected goal sits between two others, so a neighbour is there on either side for the
    // selection to slip to.
    auto selected = saveGoal("Накопить", "inProgress", 1);
    auto after = saveGoal("Сон", "inProgress", 2);
    before->setSphere(LifeSphere::health);
    selected->setSphere(LifeSphere::finance);
    after->setSphere(LifeSphere::health);
    context->save();
    GoalsScreen screen(*context, services, undo, router);
    screen.resize(1100, 760);
    screen.show();
    screen.listView()->setCurrentIndex(screen.listModel()->index(screen.listModel()->rowOf(selected->id())));
    ASSERT_NE(screen.detailPage(), nullptr);
    ASSERT_EQ(screen.detailPage()->model().goal(), selected);

    if (c.deleted) {
      context->remove(selected);
      services.savePath().saveOrRollback(*context);
      EXPECT_EQ(screen.detailPage(), nullptr) << "the placeholder shows";
    } else {
      // The filter is set to the first goal's sphere, health. The first and third goals stay
      // listed, while the selected one, in finance, loses its row.
      screen.model().openCategory(before->sphereTitle());
      EXPECT_EQ(screen.listModel()->rowOf(selected->id()), -1);
      ASSERT_NE(screen.detailPage(), nullptr);
      EXPECT_EQ(screen.detailPage()->model().goal(), selected);
    }
    // The selected id outlives the row in both cases, even when the goal itself is deleted.
    EXPECT_EQ(screen.model().selectedGoalID(), selected->id());
  }
}

// One wheel notch over the page's status picker, which has no focus,
// scrolls the page and changes no status.
TEST_F(GoalsScreenTest, TheWheelOverTheUnfocusedStatusPickerScrollsThePage) {
  auto goal = saveGoal("Цель", "notStarted", 0);
  GoalDetailView page(goal, *context, services, undo, router, day(20250312));
  page.resize(640, 420);
  page.show();
  page.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
  int saves = 0;
  auto counter = notifications.subscribe("progressDataSaved", [&saves](const Notification&) { ++saves; });
  QComboBox* picker = page.statusPicker();
  auto* scroll = page.findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  // The picker is brought into view before the offset is read, so this scrolling is not taken for
  // the wheel's. The last check also needs room left below that offset.
  scroll->ensureWidgetVisible(picker);
  const int scrolled = scroll->verticalScrollBar()->value();

  const QPointF at = QRectF(picker->rect()).center();
  // An angle delta of -120 is one notch towards the user, 15 degrees in eighths of a degree. The
  // picker has to ignore it so that Qt passes it on to the parent widgets and the scroll area gets
  // it.
  QWheelEvent turn(at, picker->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(picker, &turn);
  EXPECT_EQ(picker->currentIndex(), 0);
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(reopen()->fetchAll<Goal>().front()->statusRaw(), "notStarted");
  EXPECT_GT(scroll->verticalScrollBar()->value(), scrolled);
}

// The list column of the split layout never scrolls sideways: its content
// fits the column also with the vertical scroll bar shown and a goal open.
TEST_F(GoalsScreenTest, TheListColumnHasNoSidewaysScrollBar) {
  const char* spheres[] = {"health", "finance", "growth", "career", "relationships"};
  for (int i = 0; i < 10; ++i) {
    auto goal = saveGoal("Цель номер " + std::to_string(i) + " с названием подлиннее", "inProgress", i);
    goal->setSphereRaw(spheres[i % 5]);
  }
  context->save();
  GoalsScreen screen(*context, services, undo, router);
  screen.resize(1100, 700);
  screen.show();
  screen.refresh();
  router.openGoal(context->fetchAll<Goal>().front()->id(), std::nullopt);
  for (int settle = 0; settle < 3; ++settle) QCoreApplication::processEvents();
  QScrollArea* column = nullptr;
  for (QScrollArea* scroll : screen.findChildren<QScrollArea*>()) {
    // The goal's page can have a scroll area too, so the list column is recognised by its width.
    if (scroll->isVisible() && scroll->width() == screen.listColumnWidth()) column = scroll;
  }
  ASSERT_NE(column, nullptr);
  ASSERT_TRUE(column->verticalScrollBar()->isVisible()) << "the case with the least room";
  EXPECT_FALSE(column->horizontalScrollBar()->isVisible());
  // The width is compared as well because a horizontal bar can be absent while the content still
  // runs past the viewport.
  EXPECT_LE(column->widget()->width(), column->viewport()->width());
}

// The status picker's list shows every status whole, symbol and all; a
// text that could not fit would lose its end, never its middle
// («Дост…нута»).
TEST_F(GoalsScreenTest, TheStatusListShowsEveryStatusWhole) {
  AppTheme theme(settings, AppearanceStore::shared());
  auto goal = saveGoal("Цель", "achieved", 0);
  GoalDetailView page(goal, *context, services, undo, router, day(20250312));
  page.resize(700, 900);
  page.show();
  QComboBox* picker = page.statusPicker();
  picker->showPopup();
  QCoreApplication::processEvents();
  QAbstractItemView* list = picker->view();
  EXPECT_NE(list->textElideMode(), Qt::ElideMiddle);
  // The viewport leaves out the frame and any scroll bar, so this compares the room really left
  // for the text with the widest hint of the items.
  EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0));
  picker->hidePopup();
}

// Every block heading of a goal's page is set in one style and starts at
// one line: upper-cased and inset like the text of the rows, also the
// headings a block names after it was made («План к сроку», «Шаги»,
// «Взносы и списания»).
TEST_F(GoalsScreenTest, EveryBlockHeadingOfAGoalPageLooksTheSame) {
  auto goal = saveGoal("Машина", "inProgress", 0);
  // The savings kind, the target, the step and the log entry give the page's blocks something to
  // show, so that their headings appear.
  goal->setKindRaw("savings");
  goal->setTargetMinor(100'000);
  goal->setCurrencyCode("RUB");
  auto step = std::make_shared<GoalStep>(Uuid::generate(), "Открыть вклад", false, 0);
  context->insert(step);
  goal->addStep(step);
  context->insert(std::make_shared<GoalLog>(Uuid::generate(), goal->id(), day(20250301), 30'000, "", clock.now()));
  context->save();
  GoalDetailView page(goal, *context, services, undo, router, day(20250312));
  page.resize(700, 900);
  page.show();
  QCoreApplication::processEvents();
  std::vector<int> starts;
  for (BlockTitle* heading : page.findChildren<BlockTitle*>()) {
    if (!heading->isVisible() || heading->sourceText().isEmpty()) continue;
    SCOPED_TRACE(heading->sourceText().toStdString());
    EXPECT_EQ(heading->text(), heading->sourceText().toUpper());
    // The left edge of the contents rectangle is mapped to the page, so contents margins count and
    // headings nested in different blocks share one scale.
    starts.push_back(heading->mapTo(&page, heading->contentsRect().topLeft()).x());
  }
  // Without a least count, a page with no visible headings would pass the comparison below.
  ASSERT_GE(starts.size(), 5u);
  for (const int start : starts) EXPECT_EQ(start, starts.front());
}

}  // namespace
}  // namespace quelto

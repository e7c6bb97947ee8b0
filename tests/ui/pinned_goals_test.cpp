/*
 * Tests the strip of pinned goals at three levels: the functions that size a card and build its
 * menu, the actions that write to the store, and the widgets as a user or a screen reader meets
 * them. The action tests add goals, read a card from the store, hand its quick action to
 * PinnedGoalActions, and then look at the store and the undo entry. Where nothing may be written,
 * the context's revision is compared, and it has to be read after the setup has saved. The widget
 * tests lay the strip out for real and need a QApplication first.
 */
#include "ui/components/keyed_rows.h"
#include "ui/today/pinned_goals_row.h"

#include <functional>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QTimer>

#include "domain/interface_language.h"
#include "operations/habit_day_marking.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/tracker_log.h"
#include "support/language_test_environment.h"
#include "ui/qt_app.h"
#include "ui/today_fixture.h"

namespace quelto::test {
namespace {

// The cards share the strip after 12-point gaps, held between a base and 2.5 times that base. Two
// on 700 get (700 - 12) / 2 = 344, and two on 412 get exactly 200. Ten on 700 would get 59.2, so
// they stay at 200 and scroll. One on 1200 stops at 2.5 * 200 = 500, or at 750 with accessibility
// sizes, where the base is 300.
TEST(PinnedCardWidthTest, SharesAWideStripUpToTwoAndAHalfBases) {
  const struct {
    const char* name;
    double rowWidth;
    int count;
    bool accessibility;
    int width;
  } kCases[] = {
      {"two cards on 700", 700, 2, false, 344},
      {"ten cards scroll at the base", 700, 10, false, 200},
      {"not measured yet", 0, 2, false, 200},
      {"one card on a wide strip", 1200, 1, false, 500},
      {"accessibility sizes", 1200, 1, true, 750},
      {"share just at the base", 412, 2, false, 200},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pinnedCardWidth(c.rowWidth, c.count, c.accessibility), c.width);
  }
}

// Index 0 has nothing before it and index count - 1 nothing after it, so each loses one move, and
// a lone goal, being both, loses the two of them.
TEST(PinnedGoalMenuTest, OffersOnlyTheMovesThatStayInTheList) {
  using Action = PinnedGoalMenuItem::Action;
  const struct {
    const char* name;
    int index, count;
    bool rightToLeft;
    std::vector<Action> actions;
    const char* earlierTitle;
  } kCases[] = {
      {"alone", 0, 1, false, {Action::open, Action::unpin}, nullptr},
      {"first", 0, 3, false, {Action::open, Action::moveLater, Action::unpin}, nullptr},
      {"middle", 1, 3, false, {Action::open, Action::moveEarlier, Action::moveLater, Action::unpin}, "Сдвинуть левее"},
      {"last, right to left", 2, 3, true, {Action::open, Action::moveEarlier, Action::unpin}, "Сдвинуть правее"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto menu = pinnedGoalMenu(c.index, c.count, c.rightToLeft);
    std::vector<Action> actions;
    for (const auto& item : menu) {
      actions.push_back(item.action);
      // Earlier means toward the start of the list, which lies to the left or, in a right-to-left
      // layout, to the right. The title names the side and so changes with the layout, while the
      // symbol stays the same.
      if (item.action == Action::moveEarlier) {
        EXPECT_EQ(item.title, c.earlierTitle);
        EXPECT_EQ(item.symbol, "arrow.backward");
      }
    }
    EXPECT_EQ(actions, c.actions);
  }
}

// The helpers that add rows save before they return, so a revision read afterwards changes only
// through the action under test.
class PinnedGoalsTest : public TodayTest {
 protected:
  std::shared_ptr<Goal> addGoal(const char* title, const char* kind, std::int64_t pinned) {
    auto goal = std::make_shared<Goal>(Uuid::generate(), title, clock.now());
    goal->setKindRaw(kind);
    goal->setPinnedOrder(pinned);
    context->insert(goal);
    context->save();
    return goal;
  }
  // The step is inserted into the context as a row of its own and also attached to the goal, and
  // one save covers both changes.
  std::shared_ptr<GoalStep> addStep(Goal& goal, const char* title) {
    auto step = std::make_shared<GoalStep>(Uuid::generate(), title, false, 0);
    context->insert(step);
    goal.addStep(step);
    context->save();
    return step;
  }
  // The tracker points to its goal by id, so the goal is not touched. The style is a raw string,
  // "check" or "counter" in these tests.
  std::shared_ptr<GoalTracker> addTracker(const Goal& goal, const char* style) {
    auto tracker = std::make_shared<GoalTracker>(Uuid::generate(), goal.id(), "Бег", "км", 0, clock.now());
    tracker->setStyleRaw(style);
    context->insert(tracker);
    context->save();
    return tracker;
  }
  // Counts the logs of the whole store, not of one tracker, so a test compares the number before
  // and after.
  std::size_t trackerLogCount() const { return context->fetchAll<TrackerLog>().size(); }
  // The strip's card widgets, laid out `width` wide and shown.
  std::vector<QWidget*> shownCards(PinnedGoalsRow& row, int width, int height) {
    row.resize(width, height);
    row.show(today, engine(), calendar);
    // The qualified name is needed because the row's own show, which takes a day, an engine and a
    // calendar, hides the QWidget one. The call above fills the strip, and this one makes it
    // visible.
    row.QWidget::show();
    // Lets the pending layout work run, so that the widths and heights read by the tests are the
    // final ones.
    QApplication::processEvents();
    const auto* cards = row.widget()->findChild<KeyedRows*>();
    // A strip without KeyedRows gives an empty list, which is why callers assert the size before
    // they touch a card.
    return cards != nullptr ? cards->widgets() : std::vector<QWidget*>{};
  }
  // Reads the cards straight from the store, with no widget involved. Exactly one goal may be
  // pinned at that moment, so tests that loop over cases unpin the earlier goals first.
  PinnedGoalCard onlyCard() {
    auto cards = pinnedGoalCards(*context, today, calendar, engine(), false);
    EXPECT_EQ(cards.size(), 1u);
    return cards.front();
  }
};

TEST_F(PinnedGoalsTest, QuickActionsRunOnTodayAndUndoRestores) {
  const struct {
    const char* name;
    const char* kind;
    const char* setup;  // "step", "check", "counter", "habit"
    const char* title;
    const char* message;
  } kCases[] = {
      {"next step", "steps", "step", "Отметить шаг", "Шаг выполнен: Купить кроссовки"},
      {"check tracker", "manual", "check", "Отметить: Бег", "Отмечено: Бег"},
      {"counter tracker", "manual", "counter", "+1: Бег", "Бег: +1"},
      {"linked habit", "manual", "habit", "Отметить: Зарядка", "Отмечено: Зарядка"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // All cases share one store. Goals from earlier cases stay in it but lose their pin, so
    // onlyCard finds the new goal alone.
    for (const auto& goal : context->fetchAll<Goal>()) goal->setPinnedOrder(std::nullopt);
    auto goal = addGoal("Марафон", c.kind, 0);
    std::shared_ptr<GoalStep> step;
    std::shared_ptr<Habit> habit;
    const std::string setup = c.setup;
    if (setup == "step") step = addStep(*goal, "Купить кроссовки");
    // For trackers the setup word is also the raw style.
    if (setup == "check" || setup == "counter") addTracker(*goal, c.setup);
    if (setup == "habit") {
      habit = addHabit("Зарядка");
      // The habit holds the link, as the goal's id, and the goal itself is left as it was.
      habit->setGoalID(goal->id());
      context->save();
    }
    const PinnedGoalCard card = onlyCard();
    ASSERT_TRUE(card.quickAction);
    EXPECT_EQ(card.quickActionTitle, c.title);

    const std::size_t logsBefore = trackerLogCount();
    PinnedGoalActions(*context, services, undo, engine(), today, {}).quickMark(*card.quickAction, goal);
    ASSERT_TRUE(undo.entry());
    EXPECT_EQ(undo.entry()->message, c.message);
    if (step) {
      EXPECT_TRUE(step->isDone());
    }
    if (habit) {
      // The engine is asked for again after the mark, since the one given to the action was
      // obtained before it.
      EXPECT_TRUE(engine().isDone(habit->id(), today));
    }
    if (setup == "check" || setup == "counter") {
      EXPECT_EQ(trackerLogCount(), logsBefore + 1);
    }

    // Undo has to take back what the mark wrote: the step is open again, the habit is not done
    // today, or the one new log is gone.
    undo.perform(*context);
    if (step) {
      EXPECT_FALSE(step->isDone());
    }
    if (habit) {
      EXPECT_FALSE(engine().isDone(habit->id(), today));
    }
    // Runs for every setup, so ticking a step or a habit and undoing it must also end with the
    // same number of logs.
    EXPECT_EQ(trackerLogCount(), logsBefore);
  }
}

// A counter's "+1" and the note it leaves to undo use the language's colon.
TEST_F(PinnedGoalsTest, ACountersTextsUseTheLanguagesColon) {
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru"});
  // Chosen before the card is read, because the card carries its finished title. Japanese uses a
  // full-width colon with no space after it, while the tracker's name stays as it was typed.
  setAppLanguage("ja");
  auto goal = addGoal("Марафон", "manual", 0);
  addTracker(*goal, "counter");
  const PinnedGoalCard card = onlyCard();
  ASSERT_TRUE(card.quickAction);
  EXPECT_EQ(card.quickActionTitle, "+1：Бег");
  PinnedGoalActions(*context, services, undo, engine(), today, {}).quickMark(*card.quickAction, goal);
  ASSERT_TRUE(undo.entry());
  EXPECT_EQ(undo.entry()->message, "Бег：+1");
}

// A linked habit that cannot be ticked today is not offered, and a tick
// asked for anyway writes nothing and claims nothing.
TEST_F(PinnedGoalsTest, AnInactiveLinkedHabitOffersNoTick) {
  const struct {
    const char* name;
    // Both cases lean on the fixture's today: it has to lie within 10 to 20 March 2025 for the
    // pause to cover it, and before 1 April for the habit not to have started.
    std::function<void(Habit&)> setUp;
  } kCases[] = {
      {"paused", [&](Habit& habit) { habit.setPauses({DayRange(day(20250310), day(20250320))}); }},
      {"not started", [](Habit& habit) { habit.setStartKey(20250401); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    for (const auto& goal : context->fetchAll<Goal>()) goal->setPinnedOrder(std::nullopt);
    auto goal = addGoal("Марафон", "manual", 0);
    auto habit = addHabit("Зарядка");
    habit->setGoalID(goal->id());
    c.setUp(*habit);
    context->save();
    const PinnedGoalCard card = onlyCard();
    EXPECT_FALSE(card.quickAction);
    EXPECT_EQ(card.quickActionTitle, "");

    // Emptied first, so that an entry found below could only have come from this tick.
    undo.clear();
    // The card offers no action, so one is built by hand to reach the check inside quickMark
    // itself.
    PinnedGoalActions(*context, services, undo, engine(), today, {}).quickMark(GoalQuickAction::habit(habit), goal);
    EXPECT_FALSE(undo.entry());
    // A range made of today alone: no completion row may exist, not even one that is marked as not
    // done.
    EXPECT_TRUE(fetchCompletions(habit->id(), DayRange(today), *context).empty());
  }
}

TEST_F(PinnedGoalsTest, ResultAndNumberEntriesOpenTheirSheetsAndWriteNothing) {
  auto savings = addGoal("Отпуск", "savings", 0);
  // The open step is there to show which offer wins: a savings goal asks for a contribution even
  // with a step waiting.
  addStep(*savings, "Открыть вклад");
  std::shared_ptr<Goal> opened;
  PinnedGoalActions::Callbacks callbacks;
  // Takes the place of a sheet. Recording the goal shows that quickMark passes it on to the
  // callback.
  callbacks.onResultEntry = [&](const std::shared_ptr<Goal>& goal) { opened = goal; };
  const PinnedGoalCard card = onlyCard();
  ASSERT_TRUE(card.quickAction);
  EXPECT_EQ(card.quickActionTitle, "Добавить взнос");
  // Read after the setup has saved, so an equal number later means that quickMark wrote nothing.
  const auto revision = context->revision();
  PinnedGoalActions(*context, services, undo, engine(), today, callbacks).quickMark(*card.quickAction, savings);
  EXPECT_EQ(opened, savings);
  EXPECT_EQ(context->revision(), revision);
  EXPECT_FALSE(undo.entry());
}

TEST_F(PinnedGoalsTest, AFailedStepSaveOffersNoUndo) {
  auto goal = addGoal("Марафон", "steps", 0);
  auto step = addStep(*goal, "Купить кроссовки");
  const PinnedGoalCard card = onlyCard();
  // Writes fail only around quickMark. The goal and its step have to be saved before this, and the
  // card read.
  failWrites(true);
  PinnedGoalActions(*context, services, undo, engine(), today, {}).quickMark(*card.quickAction, goal);
  failWrites(false);
  EXPECT_FALSE(undo.entry());
  // The step object in memory has to go back too, or it would look done although the store never
  // took the change.
  EXPECT_FALSE(step->isDone());
}

TEST_F(PinnedGoalsTest, UnpinKeepsTheOthersAndMovesRenumber) {
  auto a = addGoal("А", "manual", 0);
  auto b = addGoal("Б", "manual", 1);
  auto c = addGoal("В", "manual", 2);
  PinnedGoalActions actions(*context, services, undo, engine(), today, {});
  // Unpinning leaves the other numbers alone, so the remaining two goals stand at 0 and 2 with a
  // gap between them.
  actions.unpin(*b);
  EXPECT_EQ(a->pinnedOrder(), 0);
  EXPECT_FALSE(b->pinnedOrder());
  EXPECT_EQ(c->pinnedOrder(), 2);
  // A move counts places among the pinned goals, not stored numbers: 2 - 1 = 1 would still leave
  // this goal behind the one at 0. The new order is then numbered from 0, which closes the gap.
  actions.move(*c, -1);
  EXPECT_EQ(c->pinnedOrder(), 0);
  EXPECT_EQ(a->pinnedOrder(), 1);
  const auto revision = context->revision();
  actions.move(*c, -1);  // already first
  EXPECT_EQ(context->revision(), revision);
}

TEST_F(PinnedGoalsTest, TwoCardsShareA700PointStrip) {
  ensureQApplication();
  addGoal("Марафон", "manual", 0);
  addGoal("Отпуск", "savings", 1);
  PinnedGoalsRow row(*context, services, undo, {});
  const std::vector<QWidget*> cards = shownCards(row, 700, 160);
  ASSERT_EQ(row.cards().size(), 2u);
  EXPECT_EQ(row.cardWidth(), 344);
  ASSERT_EQ(cards.size(), 2u);
  // The width the row reports and the width its widgets really get are checked apart, since the
  // layout could still stretch or squeeze a card.
  for (QWidget* card : cards) EXPECT_EQ(card->width(), 344);
}

// Even a lone card carries its three named actions, and a long title or
// detail stops at two lines.
TEST_F(PinnedGoalsTest, ACardCarriesItsNamedActionsAndTwoLineTexts) {
  ensureQApplication();
  auto goal = addGoal("Пробежать марафон в Берлине осенью, подготовиться к нему без травм и дойти до финиша", "manual",
                      0);
  PinnedGoalsRow row(*context, services, undo, {});
  const std::vector<QWidget*> cards = shownCards(row, 700, 200);
  ASSERT_EQ(cards.size(), 1u);
  QWidget* card = cards.front();
  QStringList names;
  // The context menu drops moves that lead nowhere, but these named actions do not: a lone card
  // still lists both moves.
  for (const QAction* action : card->actions()) names << action->text();
  EXPECT_EQ(names, (QStringList{QStringLiteral("Открепить"), QStringLiteral("Сдвинуть левее"),
                                QStringLiteral("Сдвинуть правее")}));
  for (const QLabel* label : card->findChildren<QLabel*>()) {
    // Only wrapping labels can grow taller with their text, so the single-line ones are passed
    // over.
    if (!label->wordWrap()) continue;
    SCOPED_TRACE(label->text().toStdString());
    EXPECT_LE(label->height(), 2 * label->fontMetrics().lineSpacing());
  }
  // The first action is the one that unpins, as the list above has just confirmed, so the goal
  // must lose its place.
  card->actions().front()->trigger();
  EXPECT_FALSE(goal->pinnedOrder());
}

// Assistive technology lands on a card's header, the part that takes the
// focus: the header itself must offer the card's named actions, as well as
// opening the goal, since no one can run actions of the card around it.
TEST_F(PinnedGoalsTest, AssistiveTechnologyRunsACardsActionsFromItsHeader) {
  ensureQApplication();
  const std::shared_ptr<Goal> goals[] = {addGoal("А", "manual", 0), addGoal("Б", "manual", 1),
                                         addGoal("В", "manual", 2)};
  // The order is what the strip shows after the action, saves tells whether the context's revision
  // changed, and opened is the title handed to onOpen, empty when it is not called.
  const struct {
    const char* name;
    int card;
    const char* action;  // empty: the header's press
    std::vector<std::string> order;
    bool saves;
    const char* opened;
  } kCases[] = {
      {"the first moves later", 0, "Сдвинуть правее", {"Б", "А", "В"}, true, ""},
      {"the last moves earlier", 2, "Сдвинуть левее", {"А", "В", "Б"}, true, ""},
      {"the first stays first", 0, "Сдвинуть левее", {"А", "Б", "В"}, false, ""},
      {"the middle one leaves", 1, "Открепить", {"А", "В"}, true, ""},
      {"a press opens the goal", 1, "", {"А", "Б", "В"}, false, "Б"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Earlier cases reorder or unpin these shared goals, so each case first restores 0, 1 and 2,
    // and saves that before the revision is read.
    for (std::int64_t place = 0; place < 3; ++place) goals[place]->setPinnedOrder(place);
    context->save();
    std::shared_ptr<Goal> opened;
    PinnedGoalsRow::Callbacks callbacks;
    callbacks.onOpen = [&](const std::shared_ptr<Goal>& goal) { opened = goal; };
    PinnedGoalsRow row(*context, services, undo, callbacks);
    const std::vector<QWidget*> cards = shownCards(row, 700, 200);
    ASSERT_EQ(cards.size(), 3u);
    auto* header = cards[static_cast<std::size_t>(c.card)]->findChild<QAbstractButton*>();
    ASSERT_NE(header, nullptr);
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(header);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->text(QAccessible::Name).toStdString(),
              row.cards()[static_cast<std::size_t>(c.card)].accessibilityLabel);
    QAccessibleActionInterface* actions = element->actionInterface();
    ASSERT_NE(actions, nullptr);
    // An empty name in the table stands for pressing the header, for which Qt has its own action
    // name. The others are asked for by their visible Russian text.
    const QString action =
        *c.action == 0 ? QAccessibleActionInterface::pressAction() : QString::fromUtf8(c.action);
    ASSERT_TRUE(actions->actionNames().contains(action)) << actions->actionNames().join(u',').toStdString();
    // Pressing the header and moving the first goal earlier are both offered, yet must leave this
    // number as it is.
    const auto revision = context->revision();
    actions->doAction(action);
    EXPECT_EQ(context->revision() != revision, c.saves);
    EXPECT_EQ(opened ? opened->title() : std::string(), c.opened);
    // Fills the strip again from the store, so the order compared is the stored one and not what
    // the old cards happened to show.
    row.show(today, engine(), calendar);
    std::vector<std::string> order;
    for (const PinnedGoalCard& card : row.cards()) order.push_back(card.title);
    EXPECT_EQ(order, c.order);
  }
}

// The menu key goes to the focused widget, the card's header; the header
// leaves it to the card, which opens the same menu a right click opens.
TEST_F(PinnedGoalsTest, TheMenuKeyOnAFocusedHeaderOpensTheCardsMenu) {
  ensureQApplication();
  addGoal("А", "manual", 0);
  addGoal("Б", "manual", 1);
  PinnedGoalsRow row(*context, services, undo, {});
  const std::vector<QWidget*> cards = shownCards(row, 700, 200);
  ASSERT_EQ(cards.size(), 2u);
  auto* header = cards[1]->findChild<QAbstractButton*>();
  ASSERT_NE(header, nullptr);
  EXPECT_TRUE(header->focusPolicy() & Qt::TabFocus);
  QStringList shown;
  // Queued before the event is sent, because the menu runs its own event loop and holds up
  // sendEvent. The timer fires inside that loop, notes the entries and closes the popup, which
  // lets the test go on.
  QTimer::singleShot(0, [&shown] {
    QWidget* popup = QApplication::activePopupWidget();
    // With no popup open the list stays empty, and the comparison at the end fails.
    if (popup == nullptr) return;
    for (const QAction* action : popup->actions()) shown << action->text();
    popup->close();
  });
  // Sent to the header and not to the card, with the keyboard as its reason, so a menu appears
  // only if the header lets the event through.
  QContextMenuEvent key(QContextMenuEvent::Keyboard, header->rect().center(),
                        header->mapToGlobal(header->rect().center()));
  QApplication::sendEvent(header, &key);
  // This card is the second of two, so it can move earlier but not later, and the menu leaves the
  // later move out.
  EXPECT_EQ(shown, (QStringList{QStringLiteral("Открыть цель"), QStringLiteral("Сдвинуть левее"),
                                QStringLiteral("Открепить")}));
}

TEST_F(PinnedGoalsTest, NothingPinnedHidesTheStrip) {
  ensureQApplication();
  // The goal is first saved as pinned and then unpinned, so the store is not empty: a goal exists,
  // but none belongs in the strip.
  addGoal("Марафон", "manual", 0)->setPinnedOrder(std::nullopt);
  context->save();
  PinnedGoalsRow row(*context, services, undo, {});
  row.show(today, engine(), calendar);
  EXPECT_TRUE(row.cards().empty());
  EXPECT_TRUE(row.isHidden());
}

}  // namespace
}  // namespace quelto::test

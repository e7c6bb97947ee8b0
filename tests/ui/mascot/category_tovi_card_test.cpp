/*
 * Tests the card that offers one next action for a category and, after a tired morning, lets the
 * user choose a single focus for the day. The fixture keeps goals and steps in an in-memory store
 * and the sleep rating and focus in a centre over in-memory settings. Some tests build the card's
 * model directly from fresh fetches, others drive the real widget, the separate focus line, or the
 * summary card that hosts the card in its row. Choices exist only once the morning is rated tired,
 * so tests of the focus call tiredMorning() first.
 */
#include "ui/mascot/category_tovi_card.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "mascot/mascot_test_support.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_settings.h"
#include "platform/in_memory_settings.h"
#include "platform/manual_clock.h"
#include "platform/time_setting_keys.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/store_provider.h"
#include "store/tracker_log.h"
#include "ui/components/app_router.h"
#include "ui/goals/goals_summary_card.h"
#include "ui/mascot/tovi_focus_line_view.h"
#include "ui/qt_app.h"

namespace quelto::test {
namespace {

const char* const kCategory = "Своя сфера";  // the title of the sphere "custom"

// Members are built in declaration order, so settings_ and clock_ must stay above center_, which
// is constructed from them. The zone is fixed to UTC so that the clock's 09:00 falls on the same
// date as today_ on every machine.
class CategoryToviCardTest : public testing::Test {
 protected:
  CategoryToviCardTest() {
    ensureQApplication();
    settings_.set(kTimeZoneIdKey, "UTC");
  }

  // Inserts without saving; the later fetchAll calls are expected to find the goal all the same.
  // The default sphere is the one whose title is kCategory.
  std::shared_ptr<Goal> addGoal(const std::string& title, const std::string& sphere = "custom") {
    auto goal = std::make_shared<Goal>(Uuid::generate(), title, clock_.now());
    goal->setKindRaw("steps");
    goal->setSphereRaw(sphere);
    context_->insert(goal);
    return goal;
  }
  // The step is both inserted into the context and attached to its goal. Every step gets the same
  // last argument, 0, so tests should not lean on it to tell steps apart.
  std::shared_ptr<GoalStep> addStep(Goal& goal, const std::string& title, bool done = false) {
    auto step = std::make_shared<GoalStep>(Uuid::generate(), title, done, 0);
    context_->insert(step);
    goal.addStep(step);
    return step;
  }
  // Fetches everything again on each call, so a test can change a goal or the focus and simply ask
  // for a new model. The lists are named locals in order to outlive the call that reads them
  // through sources. The choosing flag stands in for the chooser state that the widget keeps
  // itself.
  CategoryToviCardModel model(const std::string& category, bool choosing) {
    const auto goals = context_->fetchAll<Goal>();
    const auto trackers = context_->fetchAll<GoalTracker>();
    const auto habits = context_->fetchAll<Habit>();
    const auto trackerLogs = context_->fetchAll<TrackerLog>();
    const auto goalLogs = context_->fetchAll<GoalLog>();
    const FocusHintSources sources{goals, trackers, habits, trackerLogs, goalLogs, engine_, today_, PeriodCalendar(1)};
    return categoryToviCardModel(category, center_, clock_.now(), sources, choosing);
  }
  // Rates the sleep at the clock's current moment, which opens the part of the model with the
  // choices and the focus row.
  void tiredMorning() { center_.rateSleep(true, clock_.now()); }

  InMemorySettings settings_;
  ManualClock clock_{utc(2025, 6, 11, 9)};
  ToviCenter center_{settings_, clock_};
  std::unique_ptr<ModelContext> context_ = ModelContext::inMemory(StoreProvider::allModels());
  StatsEngine engine_;
  const LocalDate today_{2025, 6, 11};
};

// The link always carries the goal, but an entry only where a value has to be typed in: counter
// and number trackers and the result. A check tracker, a step and a habit give nullopt, so the
// link leads to the goal alone.
TEST(CategoryToviCardLinkTest, OpenGoalEntryByAction) {
  const Uuid id = Uuid::generate();
  const struct {
    const char* name;
    HintAction action;
    std::optional<DeepLink::Entry> entry;
  } kCases[] = {
      {"check plan action", HintAction::tracker(id, TrackerStyle::check), std::nullopt},
      {"counter plan action", HintAction::tracker(id, TrackerStyle::counter), DeepLink::Entry::tracker(id)},
      {"number plan action", HintAction::tracker(id, TrackerStyle::number), DeepLink::Entry::tracker(id)},
      {"result", HintAction::result(), DeepLink::Entry::result()},
      {"step", HintAction::step(id), std::nullopt},
      {"habit", HintAction::habit(id), std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Only these two fields are set, as the link is expected to depend on nothing else in the
    // hint.
    HintCandidate hint;
    hint.goalID = Uuid::generate();
    hint.action = c.action;
    const DeepLink::GoalLink link = openGoalLink(hint);
    EXPECT_EQ(link.goal, hint.goalID);
    EXPECT_EQ(link.entry, c.entry);
  }
}

TEST_F(CategoryToviCardTest, EmptyAndDoneCategories) {
  const struct {
    const char* name;
    bool withDoneGoal;
    const char* sentence;
  } kCases[] = {
      {"no goals", false, "В «Своя сфера» сейчас нет подходящего действия."},
      {"every hint done", true, "В «Своя сфера» на сегодня всё отмечено."},
  };
  // Once is enough for both rows: the rating lives in center_, which stays when the loop replaces
  // the store.
  tiredMorning();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new store per row keeps goals from leaking between cases. addGoal() and model() reach it
    // through the member, so they follow the replacement.
    context_ = ModelContext::inMemory(StoreProvider::allModels());
    if (c.withDoneGoal) {
      auto goal = addGoal("Зарядка");
      auto tracker = std::make_shared<GoalTracker>(Uuid::generate(), goal->id(), "Отжимания", "", 0, clock_.now());
      tracker->setStyleRaw("check");
      context_->insert(tracker);
      goal->setQuickActionRaw("tracker:" + tracker->id().toString());
      // The goal has no steps, so its quick action on the tracker is the only hint, and this log
      // for today_ marks it done. That separates "all marked" from "no suitable action".
      context_->insert(std::make_shared<TrackerLog>(Uuid::generate(), tracker->id(), today_, 1, "", clock_.now()));
    }
    const auto m = model(kCategory, true);
    EXPECT_FALSE(m.next);
    EXPECT_EQ(m.emptyText, c.sentence);
    EXPECT_EQ(m.nothingToChoose, "Сейчас в этой категории нечего выбрать.");
  }
}

TEST_F(CategoryToviCardTest, FocusRoundTrip) {
  auto goal = addGoal("Ремонт");
  auto paint = addStep(*goal, "Купить краску");
  addStep(*goal, "Снять обои", true);
  auto other = addGoal("Полумарафон", "health");
  auto shoes = addStep(*other, "Купить кроссовки");

  // The chooser is requested on purpose: before the morning is rated, even an open chooser must
  // yield no choices.
  auto awake = model(kCategory, true);
  ASSERT_TRUE(awake.next);
  EXPECT_EQ(awake.nextText, "Отметить шаг: «Купить краску»");
  EXPECT_EQ(awake.nextGoalLine, "Цель «Ремонт»");
  EXPECT_FALSE(awake.tired) << "no section while awake";
  EXPECT_TRUE(awake.choices.empty());

  tiredMorning();
  auto m = model(kCategory, false);
  EXPECT_EQ(m.toggleText, "Выбрать одно действие на сегодня");
  EXPECT_EQ(m.toggleSymbol, "chevron.down");
  m = model(kCategory, true);
  // Three steps exist: one is done and one belongs to the health goal, which leaves "Купить
  // краску".
  ASSERT_EQ(m.choices.size(), 1u) << "only the category's open hints";
  EXPECT_EQ(m.toggleSymbol, "chevron.up");

  // A focus chosen in another category shows in this card too.
  center_.chooseFocus(other->id(), HintAction::step(shoes->id()).key(), today_);
  m = model(kCategory, false);
  ASSERT_TRUE(m.focusRow);
  EXPECT_EQ(m.focusRow->text, "Фокус на сегодня: Отметить шаг: «Купить кроссовки»");
  EXPECT_EQ(m.focusRow->goalLine, "Цель «Полумарафон»");
  EXPECT_EQ(m.toggleText, "Заменить");
  // With a focus set, the toggle's text depends on the chooser: "Заменить" while closed,
  // "Свернуть" while open.
  EXPECT_EQ(model(kCategory, true).toggleText, "Свернуть");

  // Replaces the focus on the other goal; the centre is not cleared in between.
  center_.chooseFocus(goal->id(), HintAction::step(paint->id()).key(), today_);
  // The focus is not chosen again after this change, so the done state has to be read from the
  // step whenever a model is built.
  paint->setIsDone(true);
  m = model(kCategory, false);
  EXPECT_EQ(m.focusRow->symbol, "checkmark.circle");
  EXPECT_EQ(m.focusRow->text, "Сделано: Отметить шаг: «Купить краску»");

  // The centre still remembers the focus, but its goal is gone. The model must report that and
  // keep the buttons, or the user could not get rid of the stale choice.
  context_->remove(goal);
  m = model(kCategory, false);
  EXPECT_TRUE(m.focusUnavailable);
  EXPECT_TRUE(m.showsFocusButtons);
}

TEST_F(CategoryToviCardTest, CardChoosesAndClearsAndKeepsItsWidth) {
  auto goal = addGoal("Очень длинное название цели, которое не помещается в одну строку карточки Тови");
  auto step = addStep(*goal, "Шаг с довольно длинным названием, чтобы проверить перенос строк");
  tiredMorning();
  std::optional<DeepLink::GoalLink> opened;
  int hidden = 0;
  // The engine and the date are passed as callables, so the card can ask for current values. The
  // last group holds the callbacks in the order open goal, open category, hide.
  CategoryToviCard card(kCategory, center_,
                        {*context_, [this] { return engine_; }, [this] { return today_; }, {}},
                        {[&](const DeepLink::GoalLink& link) { opened = link; }, {}, [&] { ++hidden; }});
  card.findChild<QPushButton*>(QStringLiteral("cardOpenGoal"))->click();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->goal, goal->id());

  card.toggleChooser();
  // Asserted, not just expected, because front() on an empty list is undefined.
  ASSERT_EQ(card.model().choices.size(), 1u);
  card.chooseFocus(card.model().choices.front());
  EXPECT_FALSE(card.model().choosing) << "choosing closes the chooser";
  ASSERT_TRUE(card.model().focusRow);
  // The choice must reach the settings, not only the card's model.
  EXPECT_TRUE(settings_.find(kToviFocusKey));

  // Choosing closed the chooser, so it is opened again; otherwise the check that clearing closes
  // it would pass without proving anything.
  card.toggleChooser();
  card.clearFocus();
  EXPECT_FALSE(card.model().choosing);
  EXPECT_FALSE(settings_.find(kToviFocusKey)) << "«Снять» removes the stored focus";
  EXPECT_EQ(card.model().focus.kind, FocusStatus::Kind::none);

  // A new sleep mode is read at once, not at the next tick.
  settings_.set(kToviSleepModeKey, "off");
  EXPECT_FALSE(card.model().tired);

  // The long title and step must wrap and add height, not widen the card. grab() renders the
  // widget without showing it.
  card.adjustSize();
  EXPECT_EQ(card.width(), CategoryToviCard::kWidth);
  EXPECT_GT(card.grab().height(), 100);
}

// Every text of the card shows whole, wrapped where it is long: none is cut
// at its bottom and none lies over another text or a button, with the
// chooser open and after a focus is chosen; the chooser's toggle starts at
// the leading edge.
TEST_F(CategoryToviCardTest, EveryTextShowsWholeAndNothingOverlaps) {
  auto goal = addGoal("Очень длинное название цели, которое не помещается в одну строку карточки Тови");
  addStep(*goal, "Шаг с довольно длинным названием, чтобы проверить перенос строк");
  auto second = addGoal("Вторая цель с названием, которому тоже нужна вторая строка");
  addStep(*second, "Ещё один шаг, тоже с названием в несколько слов для переноса");
  tiredMorning();
  CategoryToviCard card(kCategory, center_, {*context_, [this] { return engine_; }, [this] { return today_; }, {}}, {});
  card.show();
  // Run again after each change of the card's state, since the geometry is only valid for the
  // layout of that moment.
  const auto expectWhole = [&] {
    // Lets pending layout work finish before sizes and positions are read.
    QCoreApplication::processEvents();
    std::vector<std::pair<QWidget*, QRect>> shown;
    for (QWidget* child : card.findChildren<QWidget*>()) {
      if (!child->isVisible() || !(qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child))) continue;
      // A label placed inside a button overlaps it by design, so the button stands for both.
      if (qobject_cast<QAbstractButton*>(child->parentWidget())) continue;
      // Positions are mapped to the card, because widgets under different parents have coordinates
      // that cannot be compared.
      shown.emplace_back(child, QRect(child->mapTo(&card, QPoint(0, 0)), child->size()));
      if (auto* label = qobject_cast<QLabel*>(child)) {
        SCOPED_TRACE(label->text().toStdString());
        // A wrapped label's need depends on the width it really got, so its size hint would not
        // tell whether the last line fits.
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        EXPECT_GE(label->height(), needed) << "cut at the bottom";
        EXPECT_LE(shown.back().second.bottom(), card.height()) << "past the card's edge";
      }
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      // Starting at i + 1 compares each pair once: three widgets give 0-1, 0-2 and 1-2. Rectangles
      // that merely touch pass, as rows 0 to 9 and 10 to 19 share no pixel.
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        if (shown[i].first->isAncestorOf(shown[j].first) || shown[j].first->isAncestorOf(shown[i].first)) continue;
        EXPECT_FALSE(shown[i].second.intersects(shown[j].second))
            << shown[i].first->objectName().toStdString() << " over " << shown[j].first->objectName().toStdString();
      }
    }
  };
  card.toggleChooser();
  ASSERT_EQ(card.model().choices.size(), 2u);
  {
    SCOPED_TRACE("chooser open");
    expectWhole();
    auto* toggle = card.findChild<QPushButton*>(QStringLiteral("cardChooserToggle"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->layoutDirection(), card.layoutDirection()) << "its symbol leads, its text follows";
  }
  card.chooseFocus(card.model().choices.front());
  {
    SCOPED_TRACE("focus chosen");
    expectWhole();
  }
}

TEST_F(CategoryToviCardTest, FocusLineShowsAndClears) {
  auto goal = addGoal("Ремонт");
  auto step = addStep(*goal, "Купить краску");
  QWidget host;
  // Fetches the goals on each call, so the line sees the state of the moment. The other lists stay
  // empty because the focus here is a goal's step.
  const auto status = [&] {
    const auto goals = context_->fetchAll<Goal>();
    const std::vector<std::shared_ptr<GoalTracker>> none;
    const std::vector<std::shared_ptr<Habit>> habits;
    const std::vector<std::shared_ptr<TrackerLog>> trackerLogs;
    const std::vector<std::shared_ptr<GoalLog>> goalLogs;
    return focusStatus(center_, clock_.now(),
                       {goals, none, habits, trackerLogs, goalLogs, engine_, today_, PeriodCalendar(1)});
  };
  auto* line = new ToviFocusLineView(center_, status, &host);
  // isHidden() reads the line's own flag. The host is never shown, so isVisible() would be false
  // in either state.
  EXPECT_TRUE(line->isHidden()) << "no focus, no room";
  tiredMorning();
  center_.chooseFocus(goal->id(), HintAction::step(step->id()).key(), today_);
  // Nothing is called on the line after the choice, so it has to follow the centre's change by
  // itself.
  EXPECT_FALSE(line->isHidden());
  EXPECT_EQ(line->findChild<QLabel*>(QStringLiteral("focus-line-text"))->text(),
            QStringLiteral("Сегодня полегче: Отметить шаг: «Купить краску»"));
  line->findChild<QPushButton*>(QStringLiteral("focus-line-clear"))->click();
  EXPECT_TRUE(line->isHidden());
  EXPECT_FALSE(settings_.find(kToviFocusKey));
}

}  // namespace
}  // namespace quelto::test

namespace quelto::test {
namespace {

// The goals tab's sphere row opens the category's card in its popup; the
// card's buttons reach back to the row.
TEST_F(CategoryToviCardTest, SummaryCardHostsTheCard) {
  auto goal = addGoal("Ремонт");
  addStep(*goal, "Купить краску");
  AppRouter router(settings_);
  std::vector<std::string> opened;
  GoalsSummaryCard summary(settings_, router, [&](const std::string& title) { opened.push_back(title); });
  summary.setToviCard([this](const std::string& category, std::function<void()> onOpenCategory,
                             std::function<void()> onHide, QWidget* parent) -> QFrame* {
    return new CategoryToviCard(category, center_, {*context_, {}, [this] { return today_; }, {}},
                                {{}, std::move(onOpenCategory), std::move(onHide)}, parent);
  });
  summary.setGoals(context_->fetchAll<Goal>());
  QToolButton* show = nullptr;
  for (auto* button : summary.findChildren<QToolButton*>()) {
    // The rows' buttons are told apart by the category title in their accessible description.
    if (button->accessibleDescription() == QString::fromUtf8(kCategory)) show = button;
  }
  ASSERT_NE(show, nullptr);
  show->click();
  // Hiding may delete the card. QPointer then turns null, which lets the check after the click
  // accept a deleted card as well as a hidden one.
  QPointer<CategoryToviCard> card = summary.findChild<CategoryToviCard*>();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->model().nextText, "Отметить шаг: «Купить краску»");
  card->findChild<QPushButton*>(QStringLiteral("cardHideTovi"))->click();
  EXPECT_FALSE(summary.tovi().isShown(kCategory)) << "«Скрыть Тови» hides the mascot on the row";
  EXPECT_TRUE(!card || !card->isVisible());
  // The hide button must not also trigger the callback that opens the category.
  EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace quelto::test

/*
 * Checks the logic behind the goals tab and a goal's page without building widgets: list order,
 * sphere groups, the summary, block order, pending entries, pinning and the result sentence. Plain
 * functions are run over tables of cases with goals that never enter a store. The models run on a
 * store fixture, where each works on the shared context, settings and router, so a change saved
 * through one is seen by the next. Delays run on a scheduler and a clock that the tests move by
 * hand, which makes waits exact. Expected texts are Russian unless a test switches the language.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/date_texts.h"
#include "domain/interface_language.h"
#include "domain/localization.h"
#include "platform/deep_link.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/components/app_router.h"
#include "ui/components/screen_blocks.h"
#include "ui/goals/goal_detail_model.h"
#include "ui/goals/goal_list_order.h"
#include "ui/goals/goals_screen_model.h"
#include "ui/goals/goals_summary_model.h"

namespace quelto {
namespace {

// Builds a goal in memory only. Status, priority and sphere are raw values, so a case can pass
// ones the app does not know, such as "someday" or 7.
std::shared_ptr<Goal> makeGoal(const std::string& title, const std::string& status, std::int64_t priority,
                               std::int64_t sortOrder, const std::string& sphere = "health") {
  auto goal = std::make_shared<Goal>(Uuid::generate(), title, Instant(0));
  goal->setStatusRaw(status);
  goal->setPriorityRaw(priority);
  goal->setSortOrder(sortOrder);
  goal->setSphereRaw(sphere);
  return goal;
}

// Titles stand in for the goals in comparisons, so a failed check prints a readable order.
std::vector<std::string> titlesOf(const std::vector<std::shared_ptr<Goal>>& goals) {
  std::vector<std::string> titles;
  for (const auto& goal : goals) titles.push_back(goal->title());
  return titles;
}

// The keys apply in turn: status rank, priority from high to low, then sortOrder from small to
// large. In the first case "odd" and "new" share a rank and a priority, so sortOrder 0 comes
// before 1. In the last case "b" and "c" both have sortOrder 3 and keep their given order, which
// an unstable sort would not promise.
TEST(GoalListOrderTest, SortsByStatusThenPriorityThenSortOrderStably) {
  const struct {
    const char* name;
    std::vector<std::shared_ptr<Goal>> goals;
    std::vector<std::string> expected;
  } kCases[] = {
      {"status ranks; an unknown status sits with not started",
       {makeGoal("done", "achieved", 1, 0), makeGoal("paused", "paused", 1, 0), makeGoal("odd", "someday", 1, 0),
        makeGoal("new", "notStarted", 1, 1), makeGoal("going", "inProgress", 1, 0)},
       {"going", "odd", "new", "paused", "done"}},
      {"high priority first despite a larger sortOrder",
       {makeGoal("medium", "inProgress", 1, 0), makeGoal("high", "inProgress", 2, 9)},
       {"high", "medium"}},
      {"priority 7 counts as medium, between high and low",
       {makeGoal("low", "paused", 0, 0), makeGoal("seven", "paused", 7, 5), makeGoal("high", "paused", 2, 9)},
       {"high", "seven", "low"}},
      {"equal keys keep the given order; sortOrder breaks ties",
       {makeGoal("b", "paused", 1, 3), makeGoal("a", "paused", 1, 1), makeGoal("c", "paused", 1, 3)},
       {"a", "b", "c"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(titlesOf(sortedForGoalList(c.goals)), c.expected);
  }
}

// Groups are keyed by the sphere's displayed name, so a custom sphere and a built-in one with the
// same name merge. Each expected group lists name, symbol, achieved count and total. In the second
// case health has b, d and g with only g achieved, giving 1 of 3, and career has 2 of 3. The
// totals tie, and З (U+0417) precedes К (U+041A); the achieved count plays no part in the order.
TEST(GoalListOrderTest, SphereGroupsCountAndOrderByCodePoint) {
  // The name is set apart from the sphere, so an empty one is possible; such a goal falls under
  // "Своя сфера", together with goals of an unknown sphere.
  const auto custom = [](const std::string& name, const std::string& status) {
    auto goal = makeGoal("g", status, 1, 0, "custom");
    goal->setCustomSphere(name);
    return goal;
  };
  const struct {
    const char* name;
    std::vector<std::shared_ptr<Goal>> goals;
    std::vector<SphereGroup> expected;
  } kCases[] = {
      {"no goals", {}, {}},
      {"equal totals by code point: З before К, larger total first",
       {makeGoal("a", "achieved", 1, 0, "career"), makeGoal("b", "notStarted", 1, 0, "health"),
        makeGoal("c", "notStarted", 1, 0, "finance"), makeGoal("d", "weird", 1, 0, "health"),
        makeGoal("e", "notStarted", 1, 0, "career"), makeGoal("f", "achieved", 1, 0, "career"),
        makeGoal("g", "achieved", 1, 0, "health")},
       {{"Здоровье", "heart.fill", 1, 3}, {"Карьера", "briefcase.fill", 2, 3}, {"Финансы", "banknote.fill", 0, 1}}},
      {"a Latin capital precedes a small letter and Cyrillic",
       {custom("zeta", "notStarted"), custom("Alpha", "notStarted"), custom("Яхта", "notStarted")},
       {{"Alpha", "sparkles", 0, 1}, {"zeta", "sparkles", 0, 1}, {"Яхта", "sparkles", 0, 1}}},
      {"a custom \"Здоровье\" joins health; the first goal gives the symbol",
       {makeGoal("a", "notStarted", 1, 0, "health"), custom("Здоровье", "achieved")},
       {{"Здоровье", "heart.fill", 1, 2}}},
      {"custom first: the joined group has the custom symbol",
       {custom("Здоровье", "notStarted"), makeGoal("a", "notStarted", 1, 0, "health")},
       {{"Здоровье", "sparkles", 0, 2}}},
      {"an unnamed custom sphere and an unknown sphere text",
       {custom("", "notStarted"), makeGoal("x", "notStarted", 1, 0, "space")},
       {{"Своя сфера", "sparkles", 0, 2}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto groups = sphereGroups(c.goals);
    ASSERT_EQ(groups.size(), c.expected.size());
    EXPECT_EQ(groups, c.expected);
  }
}

// Below 640 there is no list column at all. From there the widths fit 38 percent of the tab held
// between 280 and 380: 900 gives 342, 700 would give 266 and gets 280, 1200 would give 456 and
// gets 380.
TEST(GoalsScreenLayoutTest, ListColumnWidthFollowsTheTabWidth) {
  const struct {
    double width;
    std::optional<int> expected;
  } kCases[] = {{639, std::nullopt}, {640, 280}, {700, 280}, {900, 342}, {1200, 380}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(GoalsScreenModel::listColumnWidth(c.width), c.expected);
  }
}

// A goal with an unknown status counts toward the total but not as achieved, hence 0 of 3 in the
// second case.
TEST(GoalsSummaryTest, CountsAndSentences) {
  const struct {
    const char* name;
    std::vector<const char*> statuses;
    std::string ring;
    std::string sentence;
    std::optional<std::string> footnote;
  } kCases[] = {
      {"none", {}, "—", "Целей пока нет", std::nullopt},
      {"none achieved, one odd status", {"inProgress", "weird", "notStarted"}, "0/3", "Достигнуто целей: 0 из 3",
       "Каждый шаг приближает к цели"},
      {"all achieved", {"achieved", "achieved", "achieved"}, "3/3", "Достигнуто целей: 3 из 3",
       "Все цели достигнуты"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<std::shared_ptr<Goal>> goals;
    for (const char* status : c.statuses) goals.push_back(makeGoal("g", status, 1, 0));
    const GoalsSummary summary = goalsSummary(goals);
    EXPECT_EQ(summary.ringLabel, c.ring);
    EXPECT_EQ(summary.sentence, c.sentence);
    EXPECT_EQ(summary.footnote, c.footnote);
    // With no goals there is no fraction, which keeps an empty list distinct from a real 0 of 3.
    EXPECT_EQ(summary.fraction.has_value(), !c.statuses.empty());
  }
}

// The selected row and its open card are separate states: dismissing the card leaves the mascot on
// the row. Toggling another row moves both there, and a new group list without the selected sphere
// clears both.
TEST(GoalsSummaryTest, MascotMovesBetweenRowsAndLeavesAGoneRow) {
  SphereToviState state;
  state.toggle("Здоровье");
  EXPECT_TRUE(state.isCardOpen("Здоровье"));
  state.cardDismissed("Здоровье");
  EXPECT_TRUE(state.isShown("Здоровье"));
  EXPECT_FALSE(state.cardCategory());
  state.toggle("Карьера");
  EXPECT_FALSE(state.isShown("Здоровье"));
  EXPECT_TRUE(state.isCardOpen("Карьера"));
  state.groupsChanged({{"Здоровье", "heart.fill", 0, 1}});
  EXPECT_FALSE(state.selected());
  EXPECT_FALSE(state.cardCategory());
}

// Adds savers for goals, logs and steps to the store fixture. Each saves at once, so a model built
// afterwards reads complete data.
class GoalsStoreTest : public test::StoreTest {
 protected:
  std::shared_ptr<Goal> saveGoal(const std::string& title, const std::string& kind = "steps",
                                 const std::string& sphere = "health") {
    auto goal = std::make_shared<Goal>(Uuid::generate(), title, clock.now());
    goal->setKindRaw(kind);
    goal->setSphereRaw(sphere);
    // The count is taken before the insert, so goals number themselves 0, 1, 2 in the order they
    // are saved.
    goal->setSortOrder(static_cast<std::int64_t>(context->count<Goal>()));
    context->insert(goal);
    context->save();
    return goal;
  }
  // The creation time is a parameter because it decides between logs of the same day; the source
  // tells a manual log, the empty default, from one that came from "health".
  std::shared_ptr<GoalLog> saveLog(const Goal& goal, std::int64_t dayKey, std::int64_t value, Instant createdAt,
                                   const std::string& source = "") {
    auto log = std::make_shared<GoalLog>(Uuid::generate(), goal.id(), day(dayKey), value, "", createdAt);
    log->setSourceRaw(source);
    context->insert(log);
    context->save();
    return log;
  }
  // The step is inserted into the context as well as attached to the goal, and one save stores
  // both.
  void addStep(Goal& goal, bool required, bool done) {
    auto step = std::make_shared<GoalStep>(Uuid::generate(), "шаг", done, 0);
    step->setIsRequired(required);
    context->insert(step);
    goal.addStep(step);
    context->save();
  }
  // Gives a new model on each call, so it starts from the current settings and goal. The caller
  // owns it and can destroy it while a delayed action is still waiting.
  std::unique_ptr<GoalDetailModel> page(const std::shared_ptr<Goal>& goal) {
    return std::make_unique<GoalDetailModel>(goal, *context, services, router);
  }

  AppRouter router{settings};
};

// A request is used up whether or not its goal exists. The cases run on one model and build on
// each other: the third expects the second's selection to survive an unknown id, and the second
// finds the entry left pending by the first and clears it.
TEST_F(GoalsStoreTest, OpenGoalRequestsAreCarriedOutOnce) {
  auto first = saveGoal("Первая");
  auto second = saveGoal("Вторая", "steps", "career");
  GoalsScreenModel model(*context, router, scheduler);

  const struct {
    const char* name;
    std::optional<Uuid> goal;
    std::optional<DeepLink::Entry> entry;
    std::optional<Uuid> selected;
    bool missing;
    bool pending;
  } kCases[] = {
      {"an existing goal with its entry", second->id(), DeepLink::Entry::result(), second->id(), false, true},
      {"another without an entry clears the pending one", first->id(), std::nullopt, first->id(), false, false},
      {"an unknown goal keeps the selection", Uuid::generate(), std::nullopt, first->id(), true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The notice would otherwise carry over between cases; reset here, it can only come from the
    // request just handled.
    router.setMissingGoalNotice(false);
    router.setOpenGoalRequest(AppRouter::GoalRequest{*c.goal, c.entry, Uuid::generate()});
    model.handleOpenGoalRequest();
    EXPECT_FALSE(router.openGoalRequest());
    EXPECT_EQ(model.selectedGoalID(), c.selected);
    EXPECT_EQ(model.openedGoal() ? std::optional<Uuid>(model.openedGoal()->id()) : std::nullopt, c.selected);
    EXPECT_EQ(router.missingGoalNotice(), c.missing);
    EXPECT_EQ(router.pendingEntry().has_value(), c.pending);
  }
}

// The filter is the sphere's displayed name, not its raw value, and it narrows the list only: the
// summary still counts both goals.
TEST_F(GoalsStoreTest, AFilterGoesWhenItsLastGoalLeavesTheSphere) {
  auto health = saveGoal("Бег");
  auto career = saveGoal("Курс", "steps", "career");
  GoalsScreenModel model(*context, router, scheduler);
  model.openCategory("Карьера");
  EXPECT_EQ(titlesOf(model.filteredGoals()), std::vector<std::string>{"Курс"});
  EXPECT_EQ(goalsSummary(model.goals()).count, 2);

  // The only career goal moves to health. A filter kept after that would show an empty list, so
  // the reload drops it and both goals appear.
  career->setSphereRaw("health");
  context->save();
  model.reload();
  EXPECT_FALSE(model.categoryFilter());
  EXPECT_EQ(model.filteredGoals().size(), 2u);
}

// The chooser closes at once, but the editor waits 0.45: nothing after 0.44, open after another
// 0.01. The two advances pin the delay from both sides.
TEST_F(GoalsStoreTest, ThePickedTemplateOpensTheEditorAfterTheWait) {
  GoalsScreenModel model(*context, router, scheduler);
  model.startAdding();
  EXPECT_TRUE(model.choosingTemplate());
  model.pickTemplate(examTemplate());
  EXPECT_FALSE(model.choosingTemplate());
  scheduler.advance(0.44);
  EXPECT_FALSE(model.creating());
  scheduler.advance(0.01);
  ASSERT_TRUE(model.creating());
  EXPECT_EQ(model.creating()->id, "exam");
}

// Valid names come first in the order written, and blocks left out follow in a fixed order.
// "plan,steps,plan,bogus,,history" therefore starts plan, steps, history and continues with
// reminders. Names must match exactly, including spaces and case.
TEST_F(GoalsStoreTest, BlockOrderAndVisibleBlocks) {
  auto steps = saveGoal("Шаги");
  const std::string key = steps->id().toString();
  const std::vector<GoalBlock> kDefault(kAllGoalBlocks.begin(), kAllGoalBlocks.end());
  using B = GoalBlock;
  // The own setting is a JSON object from goal id to order. An entry for this goal wins even when
  // it is empty, which means the default order; a different goal's id or a value that is not an
  // object leaves the common order in force.
  const struct {
    const char* name;
    std::string common;
    std::string own;
    std::vector<GoalBlock> expected;
  } kCases[] = {
      {"defaults", "", "", kDefault},
      {"repeats, unknown names and empty pieces skipped",
       "plan,steps,plan,bogus,,history",
       "",
       {B::plan, B::steps, B::history, B::reminders, B::maintenance, B::pace, B::review, B::notes}},
      {"\" plan\" and \"Plan\" are unknown",
       " plan,Plan,notes",
       "",
       {B::notes, B::reminders, B::maintenance, B::pace, B::review, B::plan, B::steps, B::history}},
      {"an empty own entry gives the default over a common order", "notes", "{\"" + key + "\":\"\"}", kDefault},
      {"another goal's entry leaves the common order",
       "notes",
       "{\"00000000-0000-0000-0000-000000000000\":\"plan\"}",
       {B::notes, B::reminders, B::maintenance, B::pace, B::review, B::plan, B::steps, B::history}},
      {"an array is no own-orders map", "notes", "[\"plan\"]",
       {B::notes, B::reminders, B::maintenance, B::pace, B::review, B::plan, B::steps, B::history}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    settings.set(kGoalBlockOrder, c.common);
    settings.set(kGoalBlockOwnOrders, c.own);
    // The model is built after both settings are written, so each case is read from scratch.
    EXPECT_EQ(page(steps)->blockOrder(), c.expected);
  }

  steps->setStatusRaw("inProgress");
  auto change = saveGoal("Вес", "change");
  // The target is an amount of change, not a final value: from 80000 down by 5000 is 75000,
  // exactly what the log below records, so progress is complete.
  change->setGoalMilli(5000);
  change->setStartMilli(80000);
  change->setDirectionRaw("decrease");
  context->save();
  saveLog(*change, 20250301, 75000, clock.now());
  EXPECT_EQ(page(steps)->visibleBlocks(),
            (std::vector<GoalBlock>{B::reminders, B::review, B::plan, B::steps, B::notes}));
  EXPECT_EQ(page(change)->visibleBlocks(), kDefault);  // complete progress keeps maintenance
}

// The router holds one pending entry, and a page takes it only when the goal id is its own. Taking
// it clears it at once, while the sheet opens after a wait.
TEST_F(GoalsStoreTest, PendingEntryWaitsForItsGoal) {
  auto savings = saveGoal("Копилка", "savings");
  auto manual = saveGoal("Вручную", "manual");
  auto other = saveGoal("Другая");
  auto savingsPage = page(savings);
  auto manualPage = page(manual);

  router.setPendingEntry(AppRouter::PendingEntry{other->id(), DeepLink::Entry::result()});
  savingsPage->openPendingEntry();
  EXPECT_TRUE(router.pendingEntry());  // another goal's entry stays

  router.setPendingEntry(AppRouter::PendingEntry{manual->id(), DeepLink::Entry::result()});
  // A manual goal has no results to log, so its page uses up the entry without opening a sheet.
  // Left in place, it would stay pending for good.
  manualPage->openPendingEntry();
  EXPECT_FALSE(router.pendingEntry());
  scheduler.advance(1);
  EXPECT_FALSE(manualPage->sheets().addingLog);

  router.setPendingEntry(AppRouter::PendingEntry{savings->id(), DeepLink::Entry::result()});
  savingsPage->openPendingEntry();
  // The sheet opens 0.45 after the entry is taken, so it is still closed at 0.44.
  scheduler.advance(0.44);
  EXPECT_FALSE(savingsPage->sheets().addingLog);
  scheduler.advance(0.01);
  EXPECT_TRUE(savingsPage->sheets().addingLog);

  // A page that is gone opens nothing.
  router.setPendingEntry(AppRouter::PendingEntry{savings->id(), DeepLink::Entry::result()});
  // The page is destroyed between taking the entry and the end of the wait. The last advance has
  // no check after it: the test passes if the delayed action does not touch the destroyed model.
  savingsPage->openPendingEntry();
  savingsPage.reset();
  scheduler.advance(1);
}

// A new pin goes after the largest existing order: the first gets 0, and with 0 and 3 taken the
// next gets 4. Counting the pins would give 2 and put it before B.
TEST_F(GoalsStoreTest, PinningAndAFailedUnpin) {
  auto a = saveGoal("A");
  auto b = saveGoal("B");
  auto c = saveGoal("C");
  page(a)->togglePin();
  EXPECT_EQ(a->pinnedOrder(), 0);
  b->setPinnedOrder(3);
  context->save();
  auto cPage = page(c);
  cPage->togglePin();
  EXPECT_EQ(c->pinnedOrder(), 4);
  EXPECT_EQ(cPage->actionsMenu().front().title, "Открепить с «Сегодня»");
  EXPECT_EQ(cPage->pinButtonSymbol(), "pin.slash");

  // The failed save has to restore the order in memory too; otherwise the goal would look unpinned
  // while the store still had it pinned.
  failWrites(true);
  cPage->togglePin();
  EXPECT_EQ(c->pinnedOrder(), 4);
  EXPECT_EQ(services.savePath().saveFailureCount(), 1);
  failWrites(false);
  // The same model can retry after the failure, and unpinning does not renumber the goals that
  // remain.
  cPage->togglePin();
  EXPECT_FALSE(c->pinnedOrder());
  EXPECT_EQ(b->pinnedOrder(), 3);
}

TEST_F(GoalsStoreTest, ResultTextForEveryKind) {
  // Closes the result text for each kind; the leading space separates it from the sentence before.
  const std::string ending = " Действия плана в процент не входят.";
  auto steps = saveGoal("Шаги");
  // Three required steps, two of them done, give "2 из 3"; the optional ones, done or not, change
  // neither number.
  addStep(*steps, true, true);
  addStep(*steps, true, true);
  addStep(*steps, true, false);
  addStep(*steps, false, true);
  addStep(*steps, false, false);
  auto savings = saveGoal("Копилка", "savings");
  // A start amount of zero reads like none at all, so the sentence leaves out the starting
  // balance.
  savings->setStartMinor(0);
  auto savingsWithStart = saveGoal("Копилка 2", "savings");
  savingsWithStart->setStartMinor(150000);
  savingsWithStart->setCurrencyCode("RUB");
  saveLog(*savingsWithStart, 20250301, 500, clock.now());
  auto empty = saveGoal("Вес", "target");
  auto measured = saveGoal("Шаги за день", "change");
  measured->setUnit("кг");
  // The two logs of 3 March decide the text: the manual one, created at 200, wins over the one
  // from health, created at 100.
  saveLog(*measured, 20250302, 71000, Instant(100));
  saveLog(*measured, 20250303, 70500, Instant(100), "health");
  saveLog(*measured, 20250303, 70000, Instant(200));  // the later entry of the latest day
  auto manual = saveGoal("Вручную", "manual");
  auto odd = saveGoal("Странная", "someday");
  context->save();

  const struct {
    const char* name;
    std::shared_ptr<Goal> goal;
    std::string expected;
  } kCases[] = {
      {"steps count required ones only", steps,
       "Рассчитано по обязательным этапам: 2 из 3. Необязательные шаги — часть плана."},
      {"an unknown kind reads as steps", odd,
       "Рассчитано по обязательным этапам: 0 из 0. Необязательные шаги — часть плана."},
      {"savings without a start amount", savings, "Рассчитано по взносам и списаниям: 0 записей."},
      {"measured without logs", empty, "Рассчитывается по замерам. Замеров пока нет — «Нет данных»."},
      {"manual before achieving", manual,
       "Результат подтверждается вручную: процент появится, когда вы отметите цель достигнутой."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(page(c.goal)->resultText(), c.expected + ending);
  }

  const std::string withStart = page(savingsWithStart)->resultText();
  // The check stops after the number because the noun that follows changes its form with the
  // count.
  EXPECT_TRUE(withStart.starts_with("Рассчитано по взносам и списаниям: 1 ")) << withStart;
  EXPECT_NE(withStart.find(", стартовый остаток "), std::string::npos) << withStart;
  EXPECT_NE(withStart.find(". Действия плана"), std::string::npos) << withStart;
  const std::string latest = page(measured)->resultText();
  EXPECT_TRUE(latest.starts_with("Рассчитано по последнему замеру: 70")) << latest;
  EXPECT_NE(latest.find("кг, "), std::string::npos) << latest;
  // The "70" above would also match 70,5, the log from health; "введён вручную" is what proves
  // that the manual 70000 was chosen. The counts cover all three logs, not just the latest day.
  EXPECT_NE(latest.find("введён вручную. Замеров вручную: 2, из «Здоровья»: 1. Ручной замер за день важнее."),
            std::string::npos)
      << latest;

  page(manual)->chooseStatus(GoalStatus::achieved);
  EXPECT_EQ(page(manual)->resultText(), "Цель отмечена достигнутой вручную." + ending);
  const auto achievedAt = manual->achievedAt();
  // The clock moves so that a second write of the achievement time would show. Choosing the same
  // status again has to keep the first time, and leaving it clears the time.
  clock.advance(60);
  page(manual)->chooseStatus(GoalStatus::achieved);
  EXPECT_EQ(manual->achievedAt(), achievedAt);
  page(manual)->chooseStatus(GoalStatus::inProgress);
  EXPECT_FALSE(manual->achievedAt());

  // Languages with a full stop of their own end the sentence with it.
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru"});
  const struct {
    const char* language;
    const char* stop;
  } kStops[] = {{"ja", "。"}, {"zh-Hans", "。"}, {"hi", "।"}};
  for (const auto& c : kStops) {
    SCOPED_TRACE(c.language);
    setAppLanguage(c.language);
    const std::string text = page(savings)->resultText();
    // No ASCII full stop may remain anywhere, neither between the sentences nor at the end.
    EXPECT_EQ(text.find('.'), std::string::npos) << text;
    // Two sentences, two full stops.
    const std::string withStartText = page(savingsWithStart)->resultText();
    // Each of these stops takes several bytes in UTF-8, so the second search starts a whole stop
    // further on and cannot find the first one again.
    const std::string stop = c.stop;
    const std::size_t first = withStartText.find(stop);
    EXPECT_TRUE(first != std::string::npos && withStartText.find(stop, first + stop.size()) != std::string::npos)
        << withStartText;
  }
}

// In binary 0.285 times 100 comes to 28.499999999999996, which plain rounding would turn into 28;
// the expected 29 follows the decimal value. For 0.005 the half goes up to 1, where rounding to
// even would give 0. A missing fraction gives a dash, not 0%.
TEST(GoalPercentTest, PercentTextRoundsHalfAwayFromZero) {
  const struct {
    std::optional<double> fraction;
    const char* expected;
  } kCases[] = {{0.285, "29%"}, {0.005, "1%"}, {std::nullopt, "—"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(percentText(c.fraction), c.expected);
  }
}

// The test and the model still hold the goal object after the removal, so a live pointer proves
// nothing; the model learns that the goal is gone when it reloads.
TEST_F(GoalsStoreTest, ADeletedGoalIsGone) {
  auto goal = saveGoal("Цель");
  auto model = page(goal);
  EXPECT_FALSE(model->isGoalGone());
  context->remove(goal);
  context->save();
  model->reload();
  EXPECT_TRUE(model->isGoalGone());
}

}  // namespace
}  // namespace quelto

// Names, units and notes as the records keep them: on one line whatever a
// paste or a file brought, and within the longest name an editor allows
// when a store written by another program holds a longer one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "domain/health_metric.h"
#include "domain/health_role.h"
#include "domain/local_date.h"
#include "domain/schedule_rule.h"
#include "domain/text_length.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/health_link.h"
#include "store/model_context.h"
#include "store/store_provider.h"
#include "store/tracker_log.h"
#include "support/files.h"

namespace quelto {
namespace {

// The line feed becomes one space, and "\r\n\t" becomes two: the carriage return and line feed
// count as one break, the tab as another character. That is why the expected text has a double
// space before its last word.
constexpr char kPasted[] = "Первая строка\nВторая строка\r\n\tТретья";
constexpr char kOneLine[] = "Первая строка Вторая строка  Третья";

// Cases about other fields leave the title at its default. The schedule takes effect on the same
// day that is passed to the habit itself.
std::shared_ptr<Habit> newHabit(std::string title = "Бег") {
  ScheduleRule rule;
  rule.effectiveFrom = LocalDate(2025, 3, 10);
  return std::make_shared<Habit>(Uuid::generate(), std::move(title), LocalDate(2025, 3, 10), rule, 0, Instant(0));
}

// Takes a string and not a char because the Cyrillic letters and "…" used here need several bytes
// each in UTF-8. The count is of letters: a million "Ш" make two million bytes.
std::string repeated(const char* piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// What `set` of a record that `make` gives stores of a text, as `get` reads it.
template <class R>
std::function<std::string(const std::string&)> stored(std::function<std::shared_ptr<R>()> make,
                                                       void (R::*set)(std::string),
                                                       const std::string& (R::*get)() const) {
  // The factory runs at each call, so no text meets a record that an earlier one has changed.
  return [make = std::move(make), set, get](const std::string& text) {
    const std::shared_ptr<R> record = make();
    ((*record).*set)(text);
    // The getter gives a reference into a record that dies with this call. The lambda returns a
    // plain std::string, so the text is copied out in time; a reference return type would dangle.
    return ((*record).*get)();
  };
}

TEST(StoredNamesTest, EveryOneLineTextKeepsNoLineBreakOrTab) {
  const Uuid owner = Uuid::generate();
  // The factories are spelled out as std::function because `stored` deduces R from that type, and
  // a bare lambda would not match it.
  const std::function<std::shared_ptr<Habit>()> habit = [] { return newHabit(); };
  const std::function<std::shared_ptr<Goal>()> goal = [] {
    return std::make_shared<Goal>(Uuid::generate(), "Отпуск", Instant(0));
  };
  const std::function<std::shared_ptr<GoalStep>()> step = [] {
    return std::make_shared<GoalStep>(Uuid::generate(), "Шаг", false, 0);
  };
  const std::function<std::shared_ptr<GoalLog>()> log = [owner] {
    return std::make_shared<GoalLog>(Uuid::generate(), owner, LocalDate(2025, 3, 10), 1, "", Instant(0));
  };
  const std::function<std::shared_ptr<GoalTracker>()> tracker = [owner] {
    return std::make_shared<GoalTracker>(Uuid::generate(), owner, "Бег", "км", 0, Instant(0));
  };
  const std::function<std::shared_ptr<TrackerLog>()> trackerLog = [owner] {
    return std::make_shared<TrackerLog>(Uuid::generate(), owner, LocalDate(2025, 3, 10), 1, "", Instant(0));
  };
  const std::function<std::shared_ptr<HealthLink>()> link = [owner] {
    return std::make_shared<HealthLink>(Uuid::generate(), owner, HealthMetric::steps, HealthRole::reference,
                                        Instant(0));
  };
  // Setter cases come from `stored`, while constructor cases are lambdas that build a record from
  // the text directly. Both paths need a row, since a constructor could store its argument without
  // going through the setter.
  const struct {
    const char* name;
    std::function<std::string(const std::string& text)> storeAndRead;
    // False for the two long texts, details of a habit and notes of a goal, which must come back
    // with their breaks and tab untouched.
    bool oneLine;
  } kCases[] = {
      {"habit made with a title", [](const std::string& t) { return newHabit(t)->title(); }, true},
      {"habit title", stored(habit, &Habit::setTitle, &Habit::title), true},
      {"habit category", stored(habit, &Habit::setCategory, &Habit::category), true},
      {"habit unit", stored(habit, &Habit::setUnit, &Habit::unit), true},
      {"habit place", stored(habit, &Habit::setPlaceName, &Habit::placeName), true},
      {"goal made with a name", [](const std::string& t) { return Goal(Uuid::generate(), t, Instant(0)).title(); },
       true},
      {"goal name", stored(goal, &Goal::setTitle, &Goal::title), true},
      {"goal details", stored(goal, &Goal::setDetails, &Goal::details), true},
      {"goal sphere", stored(goal, &Goal::setCustomSphere, &Goal::customSphere), true},
      {"goal reward", stored(goal, &Goal::setReward, &Goal::reward), true},
      {"goal metric", stored(goal, &Goal::setMetricName, &Goal::metricName), true},
      {"goal unit", stored(goal, &Goal::setUnit, &Goal::unit), true},
      {"goal caption", stored(goal, &Goal::setCaption, &Goal::caption), true},
      {"step made with a title", [](const std::string& t) { return GoalStep(Uuid::generate(), t, false, 0).title(); },
       true},
      {"step title", stored(step, &GoalStep::setTitle, &GoalStep::title), true},
      {"contribution note", stored(log, &GoalLog::setNote, &GoalLog::note), true},
      {"plan action title", stored(tracker, &GoalTracker::setTitle, &GoalTracker::title), true},
      {"plan action unit", stored(tracker, &GoalTracker::setUnit, &GoalTracker::unit), true},
      {"plan action note", stored(trackerLog, &TrackerLog::setNote, &TrackerLog::note), true},
      {"health link title", stored(link, &HealthLink::setTitle, &HealthLink::title), true},
      {"habit details stay on their lines", stored(habit, &Habit::setDetails, &Habit::details), false},
      {"goal notes stay on their lines", stored(goal, &Goal::setNotes, &Goal::notes), false},
  };
  for (const auto& c : kCases) {
    // All rows fail at the same EXPECT line, so the trace is what tells them apart.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.storeAndRead(kPasted), c.oneLine ? kOneLine : kPasted);
  }
}

// A store written by another program may hold names and units far longer
// than any that can be typed: opening it elides them to the longest an
// editor allows, so no screen or reply lays out a million characters, and
// leaves the other texts and every shorter name as they are.
TEST(StoredNamesTest, NamesOverTheLimitAreElidedWhenAStoreOpens) {
  test::TempFolder folder;
  // Both openings use this same list, so the second reads the file that the first has saved.
  const std::vector<ModelContext::StoreFile> files{{folder.path() / "main.store", StoreProvider::allModels()}};
  const std::string huge = repeated("Ш", 1'000'000);
  // Exactly at the limit, to catch an elision that starts one letter too early.
  const std::string longest = repeated("Ж", kMaxTitleLength);
  // The ellipsis counts towards the limit: with a limit of n, n - 1 letters stay and "…" is the
  // nth.
  const std::string elided = repeated("Ш", kMaxTitleLength - 1) + "…";
  // Units have a limit of their own, so the same huge text ends at a different length there.
  const std::string elidedUnit = repeated("Ш", kMaxUnitLength - 1) + "…";
  {
    // The context lives in this inner block, so the test lets go of it before the store is opened
    // again.
    auto context = ModelContext::open(files);
    auto habit = newHabit(huge);
    habit->setCategory(huge);
    habit->setUnit(huge);
    context->insert(habit);
    context->insert(newHabit(longest));
    auto goal = std::make_shared<Goal>(Uuid::generate(), huge, Instant(0));
    goal->setCustomSphere(huge);
    // Notes are not a name or unit, so this text must survive at full length.
    goal->setNotes(huge);
    goal->setUnit(huge);
    context->insert(goal);
    auto step = std::make_shared<GoalStep>(Uuid::generate(), huge, false, 0);
    context->insert(step);
    goal->addStep(step);
    // The tracker takes the huge text twice, as title and as unit, to meet both limits in one
    // record.
    context->insert(std::make_shared<GoalTracker>(Uuid::generate(), goal->id(), huge, huge, 0, Instant(0)));
    auto link = std::make_shared<HealthLink>(Uuid::generate(), goal->id(), HealthMetric::steps, HealthRole::reference,
                                             Instant(0));
    link->setTitle(huge);
    context->insert(link);
    context->save();
  }
  auto reopened = ModelContext::open(files);
  const auto habits = reopened->fetchAll<Habit>();
  // An assertion and not an expectation, because the lines below index into the list. They also
  // count on the order of insertion: the huge habit first, then the one at the limit.
  ASSERT_EQ(habits.size(), 2u);
  EXPECT_EQ(habits[0]->title(), elided);
  EXPECT_EQ(habits[0]->category(), elided);
  EXPECT_EQ(habits[0]->unit(), elidedUnit);
  EXPECT_EQ(habits[1]->title(), longest) << "the longest name that can be typed stays whole";
  const auto goals = reopened->fetchAll<Goal>();
  ASSERT_EQ(goals.size(), 1u);
  EXPECT_EQ(goals[0]->title(), elided);
  EXPECT_EQ(goals[0]->customSphere(), elided);
  EXPECT_EQ(goals[0]->unit(), elidedUnit);
  EXPECT_EQ(goals[0]->notes(), huge);
  // With `at`, a missing record throws and fails the test, where plain indexing would be undefined
  // behaviour.
  EXPECT_EQ(reopened->fetchAll<GoalStep>().at(0)->title(), elided);
  EXPECT_EQ(reopened->fetchAll<GoalTracker>().at(0)->title(), elided);
  EXPECT_EQ(reopened->fetchAll<GoalTracker>().at(0)->unit(), elidedUnit);
  EXPECT_EQ(reopened->fetchAll<HealthLink>().at(0)->title(), elided);
  // The shortened texts must not count as unsaved edits, so merely opening such a store leaves
  // nothing pending.
  EXPECT_FALSE(reopened->hasChanges()) << "opening writes nothing";
}

}  // namespace
}  // namespace quelto

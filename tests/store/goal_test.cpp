/*
 * Checks goals, their steps and their logs, both as plain objects and through a model context that
 * saves them to a store file. The storage tests build objects, insert them, link steps to goals
 * and save, then open a second context on the same file and compare what it loads. Tests of
 * removal, moving and rollback watch the links between goals and steps before and after a save.
 * The remaining tests mostly need no context: they put raw texts, numbers or JSON bytes into a
 * goal or log and check the values read back, including the fallbacks for damaged input.
 */
#include "store/goal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>

#include "domain/goal_status.h"
#include "domain/local_date.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/health_day.h"
#include "store/health_link.h"
#include "store/model_container.h"
#include "store/model_context.h"
#include "store/sql_database.h"
#include "store/sql_statement.h"
#include "store/store_provider.h"
#include "store/tracker_log.h"
#include "support/files.h"

namespace quelto {
namespace {

using test::TempFolder;

// The two ends of the 64-bit range stand in below for amounts, priorities, intervals and date
// keys, where an unchecked addition or date conversion would overflow.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Copies the characters unchanged, so text that is not valid UTF-8 can be passed as well.
Bytes bytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Puts the full set of models into one file. Calls with the same folder name the same main.store,
// which is how a later context finds what an earlier one saved.
std::vector<ModelContext::StoreFile> fileOf(const TempFolder& folder) {
  return {{folder.path() / "main.store", StoreProvider::allModels()}};
}

// The step is made on its own: the caller still has to insert it into a context and add it to a
// goal. Being required is not a constructor argument, so it is set afterwards.
std::shared_ptr<GoalStep> step(std::string title, bool done, std::int64_t order, bool required = true) {
  auto made = std::make_shared<GoalStep>(Uuid::generate(), std::move(title), done, order);
  made->setIsRequired(required);
  return made;
}

// Keeps the order of the steps, so comparing the result checks order as well as membership.
std::vector<std::string> titles(const std::vector<std::shared_ptr<GoalStep>>& steps) {
  std::vector<std::string> result;
  for (const auto& s : steps) result.push_back(s->title());
  return result;
}

// Two goals go through the file: one with nothing set beyond its constructor, to pin the defaults,
// and one with its fields filled, mostly with values that differ from those defaults, so that a
// column lost on the way shows up.
TEST(GoalTest, GoalWithStepsLogsAndTrackersSurvivesReopeningWithEveryFieldAndDefault) {
  TempFolder folder;
  auto bare = std::make_shared<Goal>(Uuid::generate(), "Пустая", Instant(10));
  auto full = std::make_shared<Goal>(Uuid::generate(), "Накопить", Instant(20));
  full->setDetails("d");
  full->setSphereRaw("custom");
  full->setCustomSphere("Спорт");
  full->setImageData(bytes("\xFF\xD8jpeg"));
  full->setDeadline(LocalDate(2026, 1, 31));
  full->setPriorityRaw(2);
  full->setReward("отпуск");
  full->setStatus(GoalStatus::achieved, Instant(99));
  full->setNotes("n");
  full->setSortOrder(-3);
  full->setKindRaw("savings");
  full->setCurrencyCode("EUR");
  // The extremes must come back exactly. A detour through a floating-point number would round the
  // highest value.
  full->setTargetMinor(kMax);
  full->setStartMinor(kMin);
  full->setMetricName("вес");
  full->setUnit("кг");
  full->setStartMilli(80000);
  full->setGoalMilli(-5000);
  full->setDirectionRaw("increase");
  full->setCaption(" вперёд ");
  full->setCaptionEnabled(false);
  // Zero is a real position here and must not come back as absent, which is what the bare goal
  // has.
  full->setPinnedOrder(0);
  full->setWidgetPhoto(true);
  full->setCelebrated({"done", "q1"});
  full->setReviewNote("итог", LocalDate(2025, 1, 13));
  full->setQuickActionRaw("step");
  full->setIsSport(true);
  full->setMaintenanceOn(true);
  full->setMaintRule("держать");
  full->setMaintLowMilli(kMin);
  full->setMaintHighMilli(kMax);
  full->setMaintEveryDays(14);
  full->setMaintReminder(true);
  // Zero differs from the default of 600, so a reminder time that was not written would be
  // noticed.
  full->setMaintReminderMinutes(0);
  full->setMaintStartKey(20250301);
  full->setMaintLastCheckKey(20250320);
  // Both steps have order 1. The tie makes the later check on orderedSteps() show that equal
  // orders keep the sequence in which the steps were added: "второй", then "первый".
  auto second = step("второй", false, 1);
  auto first = step("первый", true, 1, false);
  auto log = std::make_shared<GoalLog>(Uuid::generate(), full->id(), LocalDate(2025, 3, 7), -250, "снял", Instant(5));
  log->setSourceRaw("health");
  log->setHealthLinkID(Uuid::generate());
  auto tracker = std::make_shared<GoalTracker>(Uuid::generate(), full->id(), "Бег", "км", 2, Instant(6));
  auto entry = std::make_shared<TrackerLog>(Uuid::generate(), tracker->id(), LocalDate(2025, 3, 7), 1500, "", Instant(7));
  auto link = std::make_shared<HealthLink>(HealthLinkFields{});
  auto day = std::make_shared<HealthDay>(HealthDayFields{"steps", 20250307, 8500, "Часы", Instant(8)});

  const auto files = fileOf(folder);
  {
    // The context ends with this block, before the file is opened again. The objects outlive it
    // through their shared pointers and serve as the expected values further down.
    auto context = ModelContext::open(files);
    context->insert(bare);
    context->insert(full);
    // The steps join a goal that has no identity yet.
    for (const auto& s : {second, first}) {
      context->insert(s);
      full->addStep(s);
    }
    context->insert(log);
    context->insert(tracker);
    context->insert(entry);
    context->insert(link);
    context->insert(day);
    context->save();
  }
  // The goal had no row when the step was added, so the step's reference to it can be compared
  // only after the save has given the goal its row id.
  EXPECT_EQ(first->goalRowId(), full->rowId());
  EXPECT_EQ(bare->sphereRaw(), "health");
  EXPECT_EQ(bare->priorityRaw(), 1);
  EXPECT_EQ(bare->statusRaw(), "notStarted");
  EXPECT_EQ(bare->kindRaw(), "steps");
  EXPECT_EQ(bare->currencyCode(), "USD");
  EXPECT_EQ(bare->directionRaw(), "decrease");
  EXPECT_TRUE(bare->captionEnabled());
  // Joined with "or", the expression is false only when all four flags are off.
  EXPECT_FALSE(bare->widgetPhoto() || bare->isSport() || bare->maintenanceOn() || bare->maintReminder());
  EXPECT_EQ(bare->maintEveryDays(), 7);
  EXPECT_EQ(bare->maintReminderMinutes(), 600);
  EXPECT_FALSE(bare->imageData() || bare->deadlineKey() || bare->achievedAt() || bare->pinnedOrder() ||
               bare->celebratedData() || bare->maintLowMilli() || bare->maintHighMilli() || bare->maintStartKey() ||
               bare->maintLastCheckKey());
  EXPECT_TRUE(bare->steps().empty());
  EXPECT_TRUE(bare->reviewNotesData().empty());
  EXPECT_EQ(tracker->styleRaw(), "number");
  EXPECT_EQ(tracker->periodRaw(), "week");
  EXPECT_TRUE(log->fields().healthLinkID.has_value());
  EXPECT_EQ(link->metricRaw(), "steps");
  EXPECT_EQ(link->roleRaw(), "reference");
  EXPECT_EQ(link->periodRaw(), "day");

  auto reopened = ModelContext::open(files);
  const auto goals = reopened->fetchAll<Goal>();
  // An assertion that stops the test, because goals[0] and goals[1] are read below and a shorter
  // list would be indexed past its end.
  ASSERT_EQ(goals.size(), 2u);
  EXPECT_TRUE(goals[0]->fields() == bare->fields());
  EXPECT_TRUE(goals[1]->fields() == full->fields());
  EXPECT_EQ(titles(goals[1]->steps()), (std::vector<std::string>{"второй", "первый"}));
  EXPECT_EQ(titles(goals[1]->orderedSteps()), (std::vector<std::string>{"второй", "первый"}));
  // Shared pointers compare by address, so the step has to lead back to the very object the fetch
  // returned, not to an equal copy of the goal.
  EXPECT_EQ(goals[1]->steps()[0]->goal(), goals[1]);
  EXPECT_TRUE(goals[1]->steps()[1]->fields() == first->fields());
  EXPECT_EQ(goals[1]->celebrated(), (std::set<std::string>{"done", "q1"}));
  EXPECT_EQ(goals[1]->reviewNote(LocalDate(2025, 1, 13)), "итог");
  // This time was given to setStatus together with the achieved status; no separate setter was
  // called for it.
  EXPECT_EQ(goals[1]->achievedAt(), Instant(99));
  EXPECT_TRUE(reopened->fetchAll<GoalLog>().at(0)->fields() == log->fields());
  EXPECT_TRUE(reopened->fetchAll<GoalTracker>().at(0)->fields() == tracker->fields());
  EXPECT_TRUE(reopened->fetchAll<TrackerLog>().at(0)->fields() == entry->fields());
  EXPECT_TRUE(reopened->fetchAll<HealthLink>().at(0)->fields() == link->fields());
  EXPECT_TRUE(reopened->fetchAll<HealthDay>().at(0)->fields() == day->fields());
}

// Starts a provider on a folder that already holds main.cloud-ready, then opens the two resulting
// files as plain databases to see which tables each one has.
TEST(GoalTest, HealthDaysLiveInTheDeviceFileOfTheSplitLayout) {
  TempFolder data;
  std::filesystem::create_directories(data.path() / "Stores");
  // The temporary stream closes at the end of this statement, so the empty file is on disk before
  // the provider is built.
  std::ofstream(data.path() / "Stores" / "main.cloud-ready") << "";
  {
    // The provider goes away with the block, so the databases below are opened after it has let go
    // of them.
    StoreProvider provider(data.path());
    ModelContext& context = provider.container(false).mainContext();
    context.insert(std::make_shared<HealthDay>(HealthDayFields{"sleep", 20250101, 7000, "", Instant(1)}));
    context.insert(std::make_shared<Goal>(Uuid::generate(), "Цель", Instant(1)));
    context.save();
  }
  SqlDatabase device(data.path() / "Stores" / "main-device.store");
  SqlDatabase cloud(data.path() / "Stores" / "main.store");
  // Despite its name this counts schema entries, not stored rows: 1 means the file has a table of
  // that name, 0 that it has none. The name is pasted into the SQL, which suits the fixed literals
  // passed here but not outside text.
  auto rows = [](SqlDatabase& database, const std::string& table) {
    SqlStatement count = database.prepare("SELECT count(*) FROM sqlite_master WHERE name = '" + table + "'");
    count.step();
    return count.columnInteger(0);
  };
  EXPECT_EQ(rows(device, "HealthDay"), 1);
  EXPECT_EQ(rows(device, "Goal"), 0);
  EXPECT_EQ(rows(cloud, "HealthDay"), 0);
  EXPECT_EQ(rows(cloud, "Goal"), 1);
  // Twelve models against eleven for the cloud leaves one over, in line with HealthDay being found
  // in the device file alone. A new model changes these numbers.
  EXPECT_EQ(StoreProvider::allModels().size(), 12u);
  EXPECT_EQ(StoreProvider::cloudModels().size(), 11u);
}

// Removal has to reach the goal's steps at once in memory, come undone on rollback, and reach the
// file with a single save, while another goal's step stays.
TEST(GoalTest, DeletingAGoalDeletesItsStepsInTheSameSave) {
  TempFolder folder;
  auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель", Instant(1));
  auto other = std::make_shared<Goal>(Uuid::generate(), "Другая", Instant(1));
  auto a = step("a", false, 0);
  auto b = step("b", false, 1);
  auto kept = step("kept", false, 0);
  {
    auto context = ModelContext::open(fileOf(folder));
    for (const auto& g : {goal, other}) context->insert(g);
    for (const auto& s : {a, b, kept}) context->insert(s);
    goal->addStep(a);
    goal->addStep(b);
    other->addStep(kept);
    context->save();
  }
  auto context = ModelContext::open(fileOf(folder));
  // Fetched anew because the objects made above belong to the context that has just closed.
  // Rollback and removal must act on the goal this context loaded.
  auto loaded = context->fetch<Goal>([](const Goal& g) { return g.title() == "Цель"; }).at(0);
  int deletes = 0;
  // Set after the fetch, the hook counts the statements that start with DELETE from here on. The
  // removal that is rolled back adds to the same counter, so it must not send a DELETE of its own.
  context->setStatementHook([&](std::string_view sql) {
    deletes += sql.starts_with("DELETE") ? 1 : 0;
    return true;
  });
  context->remove(loaded);
  // Of three steps, a and b leave with their goal and "kept" remains. The count already reflects
  // the removal, although nothing has been saved yet.
  EXPECT_EQ(context->count<GoalStep>(), 1u);
  // A rollback brings the goal and its steps back together.
  context->rollback();
  EXPECT_EQ(titles(loaded->steps()), (std::vector<std::string>{"a", "b"}));
  context->remove(loaded);
  context->save();
  // The goal and both its steps, in this one save: the steps are
  // neighbouring rows, which go by one statement.
  EXPECT_EQ(deletes, 2);
  // A third context reads the file itself, so the result cannot come from objects still held in
  // memory.
  auto reopened = ModelContext::open(fileOf(folder));
  EXPECT_EQ(reopened->count<Goal>(), 1u);
  EXPECT_EQ(titles(reopened->fetchAll<GoalStep>()), std::vector<std::string>{"kept"});
  EXPECT_EQ(titles(reopened->fetchAll<Goal>().at(0)->steps()), std::vector<std::string>{"kept"});
}

// Follows one goal's step list through adding, moving, rolling back and removing. The counts in
// spec() cover required steps, whereas allStepsDone() looks at the optional one too.
TEST(GoalTest, StepsCountOnlyWhileTheyBelongToTheGoal) {
  auto context = ModelContext::inMemory(StoreProvider::allModels());
  auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель", Instant(1));
  auto other = std::make_shared<Goal>(Uuid::generate(), "Другая", Instant(1));
  context->insert(goal);
  context->insert(other);
  // A goal without steps does not count as finished, even though no step is open.
  EXPECT_FALSE(goal->allStepsDone());
  auto done = step("done", true, 5);
  auto open = step("open", false, 5);
  auto optional = step("optional", true, 1, false);
  for (const auto& s : {done, open, optional}) {
    context->insert(s);
    goal->addStep(s);
  }
  context->save();
  // Three steps were added, but "optional" is not required: the total is 2 ("done" and "open"),
  // and the one finished among them is "done".
  EXPECT_EQ(goal->spec().stepsTotal, 2);
  EXPECT_EQ(goal->spec().stepsDone, 1);
  EXPECT_FALSE(goal->allStepsDone());
  // Order 1 puts "optional" in front. "done" and "open" share order 5 and stay as they were added.
  EXPECT_EQ(titles(goal->orderedSteps()), (std::vector<std::string>{"optional", "done", "open"}));

  other->addStep(open);  // moved, not shared
  // The move shows in the old goal's list right away, before the save. With "open" gone, the two
  // steps left are both done.
  EXPECT_EQ(titles(goal->steps()), (std::vector<std::string>{"done", "optional"}));
  EXPECT_TRUE(goal->allStepsDone());  // the optional step counts here
  context->save();
  // The stored reference is compared after the save, once the move has been written.
  EXPECT_EQ(open->goalRowId(), other->rowId());

  auto unsaved = step("unsaved", false, 0);
  context->insert(unsaved);
  goal->addStep(unsaved);
  context->rollback();
  // Rolling back drops the new step from the context and must take it out of the goal's list too,
  // or the goal would keep pointing at a step that was never stored.
  EXPECT_EQ(titles(goal->steps()), (std::vector<std::string>{"done", "optional"}));
  context->remove(done);
  // Removing "done" leaves only the optional step, so the required total falls to 0 without
  // waiting for a save.
  EXPECT_EQ(goal->spec().stepsTotal, 0);
}

// A moved step changes three things: its own goal and the lists of both goals. Rollback has to
// restore them together, whether the link was made in this run or read from the file.
TEST(GoalTest, RollbackReturnsAMovedStepToItsGoal) {
  const struct {
    const char* name;
    bool reopen;  // the link made at load, or at the save of this run
  } kCases[] = {{"saved in this run", false}, {"loaded", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    auto context = ModelContext::open(fileOf(folder));
    auto from = std::make_shared<Goal>(Uuid::generate(), "Цель", Instant(1));
    auto to = std::make_shared<Goal>(Uuid::generate(), "Другая", Instant(1));
    auto moved = step("moved", false, 0);
    for (const auto& g : {from, to}) context->insert(g);
    context->insert(moved);
    from->addStep(moved);
    context->save();
    if (c.reopen) {
      // Released first on purpose: the assignment below evaluates its right side before it drops
      // the old value, so without this line two contexts would be open on the file at once.
      context.reset();
      context = ModelContext::open(fileOf(folder));
      // The three variables are pointed at the objects of the new context. The earlier ones belong
      // to the context that was closed.
      from = context->fetch<Goal>([](const Goal& g) { return g.title() == "Цель"; }).at(0);
      to = context->fetch<Goal>([](const Goal& g) { return g.title() == "Другая"; }).at(0);
      moved = context->fetchAll<GoalStep>().at(0);
    }
    to->addStep(moved);
    context->rollback();  // as after a failed save
    EXPECT_EQ(moved->goal(), from);
    EXPECT_EQ(titles(from->steps()), std::vector<std::string>{"moved"});
    EXPECT_TRUE(to->steps().empty());
    // The next save leaves the step where it was.
    from->setTitle("Цель ");
    // The new title gives this save something to write. Had rollback left a trace of the move
    // behind, it would reach the file here.
    context->save();
    auto reopened = ModelContext::open(fileOf(folder));
    // Looked up by what the title is not, since the goal is now called "Цель " with a trailing
    // space and the earlier comparison would miss it.
    const auto stored = reopened->fetch<Goal>([](const Goal& g) { return g.title() != "Другая"; }).at(0);
    EXPECT_EQ(titles(stored->steps()), std::vector<std::string>{"moved"});
  }
}

// Damaged bytes are treated as a whole: one number among the texts empties the entire set or map,
// so "done" and the note "ok" are lost along with the bad element.
TEST(GoalTest, DamagedJsonFieldsReadAsEmpty) {
  const struct {
    const char* name;
    std::optional<std::string> celebrated;
    std::string notes;
  } kCases[] = {
      {"absent and empty", std::nullopt, ""},
      {"not JSON", "[\"done\"", "{\"20250113\":"},
      {"wrong shape", "{\"done\":true}", "[\"x\"]"},
      {"one element of another type", "[\"done\", 1]", "{\"20250113\":\"ok\",\"20250120\":5}"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Goal goal(Uuid::generate(), "", Instant(0));
    // The absent case skips the setter, leaving the field as a new goal has it.
    if (c.celebrated) goal.setCelebratedData(bytes(*c.celebrated));
    goal.setReviewNotesData(bytes(c.notes));
    EXPECT_TRUE(goal.celebrated().empty());
    EXPECT_TRUE(goal.reviewNotes().empty());
    EXPECT_EQ(goal.reviewNote(LocalDate(2025, 1, 13)), "");
  }
  Goal goal(Uuid::generate(), "", Instant(0));
  goal.setCelebrated({"done"});
  // The set is stored as a JSON array without spaces, and the check compares exact bytes.
  EXPECT_EQ(goal.celebratedData(), bytes("[\"done\"]"));
  // A text the encoder cannot write leaves none (celebrations) or empty bytes (notes).
  goal.setCelebrated({"\xFF"});
  // The byte FF cannot occur in UTF-8. The earlier ["done"] must not survive the failed write.
  EXPECT_EQ(goal.celebratedData(), std::nullopt);
  goal.setReviewNote("x", LocalDate(2025, 1, 13));
  // C3 opens a two-byte UTF-8 character that never ends. The note set just before makes the stored
  // bytes non-empty, so the check proves that a failed write replaces them.
  goal.setReviewNotes({{"20250113", "\xC3"}});
  EXPECT_TRUE(goal.reviewNotesData().empty());
}

// Raw texts must match exactly: "Savings" with a capital and "paused " with a trailing space both
// count as unknown. A priority outside the known numbers, such as -1, reads as medium. An unknown
// sphere reads as custom, not as the "health" a new goal starts with.
TEST(GoalTest, StoredRawValuesReadWithTheirFallbacks) {
  const struct {
    const char* name;
    std::string status;
    std::int64_t priority;
    std::string kind;
    std::string sphere;
    std::string direction;
    GoalStatus wantStatus;
    GoalPriority wantPriority;
    GoalKind wantKind;
    LifeSphere wantSphere;
    ChangeDirection wantDirection;
  } kCases[] = {
      {"exact", "achieved", 0, "target", "career", "increase", GoalStatus::achieved, GoalPriority::low,
       GoalKind::target, LifeSphere::career, ChangeDirection::increase},
      {"unknown texts", "done", -1, "Savings", "спорт", "Increase", GoalStatus::notStarted, GoalPriority::medium,
       GoalKind::steps, LifeSphere::custom, ChangeDirection::decrease},
      {"edges", "paused ", kMax, "", "", "", GoalStatus::notStarted, GoalPriority::medium, GoalKind::steps,
       LifeSphere::custom, ChangeDirection::decrease},
      {"lowest priority value", "inProgress", kMin, "manual", "custom", "decrease", GoalStatus::inProgress,
       GoalPriority::medium, GoalKind::manual, LifeSphere::custom, ChangeDirection::decrease},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Goal goal(Uuid::generate(), "", Instant(0));
    goal.setStatusRaw(c.status);
    goal.setPriorityRaw(c.priority);
    goal.setKindRaw(c.kind);
    goal.setSphereRaw(c.sphere);
    goal.setDirectionRaw(c.direction);
    EXPECT_EQ(goal.status(), c.wantStatus);
    EXPECT_EQ(goal.priority(), c.wantPriority);
    EXPECT_EQ(goal.kind(), c.wantKind);
    EXPECT_EQ(goal.spec().kind, c.wantKind);
    EXPECT_EQ(goal.sphere(), c.wantSphere);
    EXPECT_EQ(goal.spec().direction, c.wantDirection);
    // Achievement is judged by the same exact text, so the unknown "done" does not make a goal
    // achieved.
    EXPECT_EQ(goal.spec().isAchieved, c.status == "achieved");
  }
  Goal goal(Uuid::generate(), "", Instant(0));
  goal.setSphereRaw("спорт");
  // With an unknown sphere and no name of its own, the goal shows the general title. Once a custom
  // name is set it is used as it stands, even when it is two spaces.
  EXPECT_EQ(goal.sphereTitle(), "Своя сфера");
  goal.setCustomSphere("  ");
  EXPECT_EQ(goal.sphereTitle(), "  ");
  goal.setSphereRaw("career");
  // A known sphere brings its own title, and the custom name still stored is ignored.
  EXPECT_EQ(goal.sphereTitle(), "Карьера");
  goal.setDeadlineKey(20250230);
  // The key names 30 February. It is stored without complaint, and reading it as a date gives
  // none.
  EXPECT_EQ(goal.deadline(), std::nullopt);
}

// Repeating the achieved status keeps time 100 and ignores 200. Leaving it clears the time, so the
// next achievement starts afresh with 400.
TEST(GoalTest, StatusKeepsTheFirstAchievementTime) {
  Goal goal(Uuid::generate(), "", Instant(0));
  goal.setStatus(GoalStatus::achieved, Instant(100));
  goal.setStatus(GoalStatus::achieved, Instant(200));
  EXPECT_EQ(goal.achievedAt(), Instant(100));
  goal.setStatus(GoalStatus::paused, Instant(300));
  EXPECT_EQ(goal.achievedAt(), std::nullopt);
  EXPECT_EQ(goal.statusRaw(), "paused");
  goal.setStatus(GoalStatus::achieved, Instant(400));
  EXPECT_EQ(goal.achievedAt(), Instant(400));
}

TEST(GoalTest, CaptionAndReviewNotesAreTrimmed) {
  Goal goal(Uuid::generate(), "", Instant(0));
  // The bytes C2 A0 and E2 80 A8 are the UTF-8 forms of a no-break space and a line separator, so
  // trimming has to know more than the ASCII blanks.
  goal.setCaption(" \n\xC2\xA0 Вперёд\t\xE2\x80\xA8\n");
  EXPECT_EQ(goal.visibleCaption(), "Вперёд");
  goal.setCaptionEnabled(false);
  EXPECT_EQ(goal.visibleCaption(), std::nullopt);
  goal.setCaptionEnabled(true);
  goal.setCaption("   ");
  // The caption is switched on here. It is hidden because nothing is left of it after trimming.
  EXPECT_EQ(goal.visibleCaption(), std::nullopt);

  goal.setReviewNote("  первая неделя \n", LocalDate(2025, 1, 13));
  goal.setReviewNote("вторая", LocalDate(2025, 1, 20));
  // Notes are keyed by the day written as year, month and day digits. Setting the second leaves
  // the first in place.
  EXPECT_EQ(goal.reviewNotes(), (std::map<std::string, std::string>{{"20250113", "первая неделя"},
                                                                     {"20250120", "вторая"}}));
  goal.setReviewNote(" \n ", LocalDate(2025, 1, 13));
  // A note that trims to nothing removes the entry for its day instead of storing an empty text.
  EXPECT_EQ(goal.reviewNotes(), (std::map<std::string, std::string>{{"20250120", "вторая"}}));
  goal.setReviewNote("", LocalDate(2030, 1, 1));  // no entry, nothing changes
  EXPECT_EQ(goal.reviewNotes().size(), 1u);
}

// The cases fit one rule: take the latest of start, last check and latest log, then add the
// interval, which is at least 1 day. With a start of 1 March, a log of 10 March and 7 days the
// result is 17 March. A log alone is not enough; without a valid start or check there is no date.
TEST(GoalTest, NextMaintenanceCheck) {
  // The day at which dates stop growing. The case with the highest interval must end here rather
  // than wrap round to an early date.
  const LocalDate latestDay = LocalDate::fromDayNumber(kMax);
  const struct {
    const char* name;
    bool on;
    std::int64_t every;
    std::optional<std::int64_t> start;
    std::optional<std::int64_t> lastCheck;
    std::optional<LocalDate> latestLog;
    std::optional<LocalDate> expected;
  } kCases[] = {
      {"from the latest log", true, 7, 20250301, std::nullopt, LocalDate(2025, 3, 10), LocalDate(2025, 3, 17)},
      {"no start and no check", true, 7, std::nullopt, std::nullopt, LocalDate(2025, 3, 10), std::nullopt},
      {"check after the log", true, 7, 20250301, 20250320, LocalDate(2025, 3, 10), LocalDate(2025, 3, 27)},
      {"log before the start", true, 7, 20250301, std::nullopt, LocalDate(2025, 2, 1), LocalDate(2025, 3, 8)},
      {"every 0 is 1", true, 0, 20250301, std::nullopt, std::nullopt, LocalDate(2025, 3, 2)},
      {"every -5 is 1", true, -5, 20250301, std::nullopt, std::nullopt, LocalDate(2025, 3, 2)},
      {"lowest interval is 1", true, kMin, std::nullopt, 20250301, std::nullopt, LocalDate(2025, 3, 2)},
      {"highest interval saturates", true, kMax, 99991231, std::nullopt, std::nullopt, latestDay},
      {"invalid keys", true, 7, 20250230, kMax, LocalDate(2025, 3, 10), std::nullopt},
      {"invalid check, valid start", true, 7, 20250301, kMin, std::nullopt, LocalDate(2025, 3, 8)},
      {"off", false, 7, 20250301, 20250320, LocalDate(2025, 3, 10), std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Goal goal(Uuid::generate(), "", Instant(0));
    goal.setMaintenanceOn(c.on);
    goal.setMaintEveryDays(c.every);
    goal.setMaintStartKey(c.start);
    goal.setMaintLastCheckKey(c.lastCheck);
    // Invalid keys count as absent one by one: a bad check still leaves a valid start to reckon
    // from, but two bad keys leave nothing, even with a log present.
    EXPECT_EQ(goal.nextMaintenanceCheck(c.latestLog), c.expected);
  }
}

// The goal is handed a mixed, unsorted list and has to pick out its own logs by goal id and put
// them in date order before summing up.
TEST(GoalTest, ProgressSummaryUsesOnlyTheGoalsOwnLogs) {
  Goal goal(Uuid::generate(), "Вес", Instant(0));
  goal.setKindRaw("target");
  goal.setStartMilli(80000);
  goal.setGoalMilli(70000);
  goal.setUnit("кг");
  auto early = std::make_shared<GoalLog>(Uuid::generate(), goal.id(), LocalDate(2025, 1, 1), 79000, "", Instant(1));
  // Built for 2 January it would be the newer of the goal's two logs; the key set below moves it
  // behind the other.
  auto damaged = std::make_shared<GoalLog>(Uuid::generate(), goal.id(), LocalDate(2025, 1, 2), 75000, "", Instant(2));
  damaged->setDateKey(20250230);  // counts, as of 1970-01-01: older than every real log
  // Carries a random goal id and the latest date of the three, so letting it in would change which
  // log comes last.
  auto foreign = std::make_shared<GoalLog>(Uuid::generate(), Uuid::generate(), LocalDate(2025, 2, 1), 1, "", Instant(3));
  const GoalProgressSummary summary = goal.progressSummary({foreign, early, damaged});
  EXPECT_EQ(summary, GoalProgressSummary::make(goal.spec(), {damaged->item(), early->item()}));
  EXPECT_EQ(damaged->item().date, LocalDate());
  // Shows that the foreign log does make a difference, so the equality above could not hold with
  // it included.
  EXPECT_NE(summary, GoalProgressSummary::make(goal.spec(), {early->item(), foreign->item()}));
}

// The key setter takes any number; the check for a real day comes when the item is built. The
// value beside a bad date must stay untouched, here even at the lowest 64-bit number.
TEST(GoalTest, LogItemsTakeTheEpochForDaysThatDoNotExist) {
  const struct {
    const char* name;
    std::int64_t key;
    LocalDate expected;
  } kCases[] = {
      {"no 29 February", 20250229, LocalDate()},
      {"leap day", 20240229, LocalDate(2024, 2, 29)},
      {"lowest", kMin, LocalDate()},
      {"highest", kMax, LocalDate()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    GoalLog log(Uuid::generate(), Uuid::generate(), LocalDate(2025, 1, 1), kMin, "", Instant(3));
    log.setDateKey(c.key);
    EXPECT_EQ(log.item().date, c.expected);
    EXPECT_EQ(log.item().value, kMin);
  }
  GoalLog log(Uuid::generate(), Uuid::generate(), LocalDate(2025, 3, 7), 1, "", Instant(3));
  // The key packs the date into digits: 2025 * 10000 + 3 * 100 + 7 = 20250307.
  EXPECT_EQ(log.dateKey(), 20250307);
  EXPECT_EQ(log.sourceRaw(), "");
  EXPECT_EQ(log.healthLinkID(), std::nullopt);
}

}  // namespace
}  // namespace quelto

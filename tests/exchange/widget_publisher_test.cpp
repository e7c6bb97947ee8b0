/*
 * Checks the payload file that WidgetPublisher writes from a store: goal entries with their
 * actions, the mascot's fields, and the timing of requested publishes. Most tests fill the
 * context, call published(), and inspect the parsed file. Others compare a long-lived publisher
 * with a freshly built one, or let the fake scheduler run out the delay after a burst of requests.
 * The fixture's context, settings and clock are shared by the publishers unless a test builds its
 * own, so data has to be saved and the clock set before a publish.
 */
#include "exchange/widget_publisher.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include <nlohmann/json.hpp>

#include "exchange/widget_queue.h"
#include "mascot/mascot_test_support.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_look_center.h"
#include "mascot/tovi_settings.h"
#include "platform/in_memory_settings.h"
#include "operations/operations_fixture.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/mark_clock.h"
#include "store/store_provider.h"
#include "support/random_mark_changes.h"

namespace quelto::test {
namespace {

class WidgetPublisherTest : public OperationsTest {
 protected:
  WidgetPublisherTest() {
    settings.set(SettingKey<std::string>{"timeZoneID", ""}, "UTC");
    std::filesystem::create_directories(shared());
  }

  std::filesystem::path shared() const { return folder.path() / "group.com.quelto.app"; }

  // Publishes for a fixed day into the shared folder and parses the file back, so tests see what a
  // reader of the file would see. The day is passed in and does not follow the fixture's clock.
  nlohmann::json published() {
    EXPECT_TRUE(publisher.publish(*context, shared(), day(20250310), false));
    return nlohmann::json::parse(readText(shared() / kWidgetPayloadFileName));
  }

  // Saves at once, which also saves whatever else is pending in the context. Rows added after the
  // call need a save of their own.
  std::shared_ptr<Goal> addGoal(const char* kind, const char* status = "inProgress") {
    auto goal = std::make_shared<Goal>(Uuid::generate(), std::string("Цель ") + kind, clock.now());
    goal->setKindRaw(kind);
    goal->setStatusRaw(status);
    context->insert(goal);
    context->save();
    return goal;
  }

  // Returns a reference into the payload, so the payload must outlive it. A missing goal gives a
  // static null value, which keeps the reference valid after the return.
  const nlohmann::json& goalEntry(const nlohmann::json& payload, const Goal& goal) {
    for (const auto& entry : payload["goals"]) {
      if (entry["id"] == goal.id().toString()) return entry;
    }
    static const nlohmann::json none;
    return none;
  }

  // Declared before the publisher, which is built from it: members are initialised in the order of
  // their declaration.
  StoreProvider stores{folder.path() / "provider"};
  // The callback supplies the folder when a publish is started by the services, as in the burst
  // test, where no folder can be passed in.
  WidgetPublisher publisher{services, stores, [this] { return std::optional(shared()); }};
};

TEST_F(WidgetPublisherTest, EmptyStorePayload) {
  const nlohmann::json payload = published();
  EXPECT_EQ(payload["version"], 1);
  EXPECT_TRUE(payload["goals"].empty());
  EXPECT_EQ(payload["days"].size(), 7u);
  EXPECT_TRUE(payload["processed"].empty());
  EXPECT_EQ(payload["dayKey"], 20250310);
  EXPECT_FALSE(payload.contains("demo"));
  EXPECT_FALSE(publisher.publish(*context, std::nullopt)) << "no shared folder, nothing written";
}

TEST_F(WidgetPublisherTest, GoalEntriesAndActions) {
  auto paused = addGoal("steps", "paused");
  auto savings = addGoal("savings");
  auto steps = addGoal("steps");
  auto first = std::make_shared<GoalStep>(Uuid::generate(), "Купить кроссовки", false, 0);
  auto second = std::make_shared<GoalStep>(Uuid::generate(), "Пробежать 5 км", false, 1);
  for (const auto& step : {first, second}) {
    context->insert(step);
    steps->addStep(step);
  }
  // The paused goal gets an open step too, so its missing action comes from the pause and not from
  // having nothing to do.
  auto pausedStep = std::make_shared<GoalStep>(Uuid::generate(), "Шаг", false, 0);
  context->insert(pausedStep);
  paused->addStep(pausedStep);
  context->save();

  const nlohmann::json payload = published();
  const auto& pausedEntry = goalEntry(payload, *paused);
  EXPECT_EQ(pausedEntry["paused"], true);
  EXPECT_FALSE(pausedEntry.contains("action"));
  EXPECT_EQ(pausedEntry["current"]["pose"], "paused");

  const auto& savingsAction = goalEntry(payload, *savings)["action"];
  EXPECT_EQ(savingsAction["kind"], "result");
  EXPECT_EQ(savingsAction["label"], "Добавить взнос");
  EXPECT_FALSE(savingsAction.contains("targetID"));
  EXPECT_FALSE(savingsAction.contains("flipped"));

  const auto& stepsEntry = goalEntry(payload, *steps);
  EXPECT_EQ(stepsEntry["current"]["pose"], "nextStep");
  EXPECT_EQ(stepsEntry["current"]["nextStep"], "Купить кроссовки");
  const auto& stepAction = stepsEntry["action"];
  EXPECT_EQ(stepAction["kind"], "step");
  EXPECT_EQ(stepAction["targetID"], first->id().toString());
  // The flipped state describes the goal as it would be once the action is carried out. With the
  // first step done, one of two gives 0.5 and the second step is next. Going from 0 to 0.5 crosses
  // a milestone, and that pose wins over nextStep although a step is still open.
  EXPECT_EQ(stepAction["flipped"]["nextStep"], "Пробежать 5 км");
  EXPECT_EQ(stepAction["flipped"]["fraction"], 0.5);
  EXPECT_EQ(stepAction["flipped"]["pose"], "milestone") << "one of two steps crosses the quarter marks";
}

// Python's json module reads a payload of a rich store, and a script checks
// every record's keys and types against the file's format.
TEST_F(WidgetPublisherTest, PythonReadsARichPayload) {
  // The exit code of a trivial import tells whether python3 can run at all; without it the test is
  // skipped and does not fail.
  if (std::system("python3 -c 'import json' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  auto steps = addGoal("steps");
  auto step = std::make_shared<GoalStep>(Uuid::generate(), "Шаг", false, 0);
  context->insert(step);
  steps->addStep(step);
  addGoal("savings", "achieved")->setMaintenanceOn(true);
  auto weekly = addHabit(HabitMeasure::check, std::nullopt, Cadence::weekly, 3);
  // A timed amount habit tied to a goal, with 12000 of 30000 reached, puts optional fields into
  // the payload that a plain check habit leaves out.
  auto timed = addHabit(HabitMeasure::atLeast, 30000);
  timed->setTimed(true);
  timed->setGoalID(steps->id());
  addRow(*weekly, day(20250310), true, 0);
  addRow(*timed, day(20250310), false, 12000);
  // The moment has a fraction, so the script also meets a date that is not a whole number. The key
  // joins the habit's id and the published day.
  context->insert(std::make_shared<MarkClock>(timed->id().toString() + "|20250310", MarkVersion{Instant(5.5), "mac-A"}));
  context->save();
  (void)published();
  // QUELTO_SOURCE_DIR has to be a string literal, since it is joined to its neighbours at compile
  // time. The payload path stands in single quotes so that the shell takes it as one argument even
  // with spaces.
  const std::string command = "python3 " QUELTO_SOURCE_DIR "/tests/exchange/check_widget_payload.py '" +
                              (shared() / kWidgetPayloadFileName).string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

// The mascot's fields come in the mascot's own JSON forms: the sleep window
// unless sleep is off, the latest action and the rating the centre holds,
// and the look schedule, which is always there.
TEST_F(WidgetPublisherTest, MascotFieldsInTheMascotsForms) {
  const struct {
    const char* name;
    const char* sleepMode;
    bool withCentre;
    bool enabled;
  } kCases[] = {
      {"manual sleep with the centres", "manual", true, true},
      {"sleep off, mascot off, no centres", "off", false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own settings, so that the sleep mode, the noted action and the rating of
    // one case cannot reach the next.
    InMemorySettings own;
    own.set(SettingKey<std::string>{"timeZoneID", ""}, "UTC");
    own.set(kToviSleepModeKey, std::string(c.sleepMode));
    own.set(kToviSleepStartKey, 1380);
    own.set(kToviSleepEndKey, 420);
    own.set(kToviEnabledKey, c.enabled);
    const Instant morning = utc(2025, 3, 10, 9);
    clock.set(morning);
    DataServices ownServices(notifications, own, clock, scheduler);
    WidgetPublisher ownPublisher(ownServices, stores, [this] { return std::optional(shared()); });
    ToviCenter center(own, clock);
    SequenceRandomSource random({1, 2, 3});
    ToviLookCenter looks(own, random);
    // The look centre needs its periods before the publish, as the segments are expected to be
    // filled whenever it is present.
    looks.refresh(morning);
    center.noteAction(morning - 60);
    center.rateSleep(true, morning);
    // The centres exist in both cases, but the second passes null for them. The action and rating
    // noted above must then stay out of the payload.
    const WidgetMascotSource mascot(own, c.withCentre ? &center : nullptr, c.withCentre ? &looks : nullptr);
    ownPublisher.setMascot(mascot);
    ASSERT_TRUE(ownPublisher.publish(*context, shared(), day(20250310), false));
    const auto payload = nlohmann::json::parse(readText(shared() / kWidgetPayloadFileName));

    EXPECT_EQ(payload["toviEnabled"], c.enabled);
    EXPECT_EQ(payload.contains("toviSleep"), std::string(c.sleepMode) != "off");
    // The payload is const, and nlohmann::json does not allow a const lookup of a missing key, so
    // presence is tested before the value is read.
    if (payload.contains("toviSleep")) {
      EXPECT_EQ(payload["toviSleep"], (nlohmann::json{{"start", 1380}, {"end", 420}}));
    }
    EXPECT_EQ(payload.contains("toviLastAction"), c.withCentre);
    if (c.withCentre) {
      EXPECT_EQ(payload["toviLastAction"], (morning - 60).seconds);
    }
    EXPECT_EQ(payload.contains("toviRating"), c.withCentre && std::string(c.sleepMode) != "off");
    if (payload.contains("toviRating")) {
      EXPECT_EQ(payload["toviRating"]["tired"], true);
      EXPECT_TRUE(payload["toviRating"]["wake"].is_number_integer()) << "a whole date without a fraction";
    }
    ASSERT_TRUE(payload.contains("toviLooks"));
    for (const char* key : {"auto", "pinned", "segments"}) EXPECT_TRUE(payload["toviLooks"].contains(key)) << key;
    EXPECT_EQ(payload["toviLooks"]["segments"].empty(), !c.withCentre) << "periods only from the look centre";
    for (const auto& segment : payload["toviLooks"]["segments"]) EXPECT_TRUE(segment["start"].is_number_integer());
  }
}

// The widgets read the schedule until the next publish: a publish renews
// outfit periods left from days ago, so the morning it is made on is awake.
TEST_F(WidgetPublisherTest, APublishRenewsOutfitPeriodsLeftFromDaysAgo) {
  SequenceRandomSource random({1, 2, 3});
  ToviLookCenter looks(settings, random);
  // The periods are made nine days before the publish on 10 March, so none of them can be right
  // for that morning unless the publish renews them.
  looks.refresh(utc(2025, 3, 1, 12));
  const WidgetMascotSource mascot(settings, nullptr, &looks);
  publisher.setMascot(mascot);
  clock.set(utc(2025, 3, 10, 10, 30));
  const nlohmann::json payload = published();
  const nlohmann::json* current = nullptr;
  // Keeps the last segment that has started by now, which is the current one as long as the
  // segments are listed by rising start.
  for (const auto& segment : payload["toviLooks"]["segments"]) {
    if (segment["start"].get<double>() <= clock.now().seconds) current = &segment;
  }
  ASSERT_NE(current, nullptr);
  EXPECT_FALSE((*current)["sleeping"].get<bool>());
  // At 10:30 the current period began at 07:00 the same day. A period left over from 1 March would
  // carry another start.
  EXPECT_EQ((*current)["start"].get<double>(), utc(2025, 3, 10, 7).seconds);
}

// A run takes the engine its services keep in step with the saves; what it
// writes equals a run that reads every mark afresh, after every change, save
// and rolled-back save.
TEST_F(WidgetPublisherTest, FollowingTheSavesWritesWhatAFreshRunWrites) {
  auto habitGoal = addGoal("steps");
  auto manualGoal = addGoal("manual");
  auto tick = addHabit(HabitMeasure::check);
  auto counted = addHabit(HabitMeasure::atLeast, 2000);
  auto weekly = addHabit(HabitMeasure::check, std::nullopt, Cadence::weekly, 3);
  tick->setGoalID(habitGoal->id());
  counted->setGoalID(manualGoal->id());
  const LocalDate today = day(20250310);
  // Nine days in a row: a tenth makes the hat trick today.
  for (std::int64_t n = 1; n <= 9; ++n) addRow(*tick, LocalDate::fromDayNumber(today.dayNumber() - n), true, 0);
  context->save();
  // The last id belongs to no habit, so some of the random changes may touch marks that no plan
  // stands behind.
  const std::vector<Uuid> ids{tick->id(), counted->id(), weekly->id(), Uuid::generate()};

  const auto freshFolder = folder.path() / "fresh";
  std::filesystem::create_directories(freshFolder);
  // The seed is fixed, so a failing step comes up again at the same place on the next run.
  std::mt19937 random(30);
  bool habitAction = false;
  for (int step = 0; step < 120; ++step) {
    SCOPED_TRACE(step);
    randomMarkChange(*context, ids, today, random);
    ASSERT_TRUE(publisher.publish(*context, shared(), today, false));
    // New services at each step carry nothing over from earlier saves, while the fixture's
    // publisher lives through the whole loop. Both use the same settings and clock, so a
    // difference between the files can only come from what the long-lived one has kept.
    DataServices freshServices(notifications, settings, clock, scheduler);
    WidgetPublisher fresh(freshServices, stores, [freshFolder] { return std::optional(freshFolder); });
    ASSERT_TRUE(fresh.publish(*context, freshFolder, today, false));
    const std::string followed = readText(shared() / kWidgetPayloadFileName);
    // Compares the raw text, so key order and number format have to match as well as the values.
    ASSERT_EQ(followed, readText(freshFolder / kWidgetPayloadFileName));
    // Remembers whether a habit action ever appeared. Without one, the loop could pass without
    // having compared the flipped state that depends on the marks.
    habitAction = habitAction || followed.find(R"("kind":"habit")") != std::string::npos;
  }
  EXPECT_TRUE(habitAction) << "the flipped state of a habit action was compared";
}

TEST_F(WidgetPublisherTest, BurstOfRequestsPublishesOnceAndStalePhotosGo) {
  services.setWidgetDataPublisher(publisher);
  writeText(shared() / "widget-photo-0000.jpg", "old");
  writeText(shared() / "other.txt", "kept");
  // Requests fall at 0, 0.1 and 0.2 s, and the loop ends at 0.3 s. The next check is at 0.59 s,
  // 0.39 s after the last request, and the file appears by 0.61 s. A delay counted from the first
  // request would end at 0.4 s and fail the middle check.
  for (int i = 0; i < 3; ++i) {
    services.requestWidgetPublish();
    scheduler.advance(0.1);
  }
  EXPECT_FALSE(std::filesystem::exists(shared() / kWidgetPayloadFileName));
  scheduler.advance(0.29);
  EXPECT_FALSE(std::filesystem::exists(shared() / kWidgetPayloadFileName));
  scheduler.advance(0.02);
  EXPECT_TRUE(std::filesystem::exists(shared() / kWidgetPayloadFileName)) << "0.4 s after the last request";
  // No goal uses this photo, so the publish removes it. The cleanup must leave files that are not
  // widget photos alone, as the folder is shared.
  EXPECT_FALSE(std::filesystem::exists(shared() / "widget-photo-0000.jpg"));
  EXPECT_TRUE(std::filesystem::exists(shared() / "other.txt"));
}

}  // namespace
}  // namespace quelto::test

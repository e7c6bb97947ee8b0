/*
 * Checks the editor that puts a goal into maintenance: load() fills its fields from the goal, a
 * test changes them, and save() writes them back. Results are read through reopen(), so they show
 * what was stored and not what the editor still holds. load() has to come before the fields are
 * set.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "store/goal.h"
#include "support/services_fixture.h"
#include "ui/goals/maintenance/maintenance_editor_model.h"

namespace quelto {
namespace {

class MaintenanceEditorTest : public test::StoreTest {
 protected:
  // The goal starts in progress, so the achieved status found after saving must come from the
  // editor.
  std::shared_ptr<Goal> saveGoal(const std::string& kind) {
    auto goal = std::make_shared<Goal>(Uuid::generate(), "Вес", clock.now());
    goal->setKindRaw(kind);
    goal->setStatusRaw("inProgress");
    context->insert(goal);
    context->save();
    return goal;
  }
  std::shared_ptr<Goal> stored(const Goal& goal) const {
    return reopen()->fetch<Goal>([&](const Goal& g) { return g.id() == goal.id(); }).front();
  }
};

TEST_F(MaintenanceEditorTest, SavingSwitchesMaintenanceOn) {
  const struct {
    const char* name;
    const char* kind;
    // Minutes since midnight: 600 is 10:00, and 7 * 60 + 5 is 425, or 07:05.
    std::int64_t minutes;
    const char* low;
    const char* high;
    std::optional<std::int64_t> storedLow, storedHigh;
  } kCases[] = {
      {"defaults", "change", 600, "", "", std::nullopt, std::nullopt},
      {"seven past seven", "target", 7 * 60 + 5, "", "76", std::nullopt, 76000},
      {"a fraction", "change", 600, "", "75,5", std::nullopt, 75500},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto goal = saveGoal(c.kind);
    MaintenanceEditorModel editor(goal);
    editor.load(0);
    EXPECT_TRUE(editor.showsRange());
    EXPECT_EQ(editor.timeMinutes, 600);
    editor.timeMinutes = c.minutes;
    editor.lowText = c.low;
    editor.highText = c.high;
    // Blank space around the rule is trimmed on saving, while the line break inside it stays.
    editor.rule = " \nДержать вес\n74–76 кг \n";
    // False does not mean a failed save, as the values read back below are stored. The reminder is
    // off here; with it on, the next test expects true.
    EXPECT_FALSE(editor.save(day(20250611), *context, services));
    const auto saved = stored(*goal);
    EXPECT_EQ(saved->statusRaw(), "achieved");
    EXPECT_TRUE(saved->achievedAt().has_value());
    EXPECT_TRUE(saved->maintenanceOn());
    EXPECT_EQ(saved->maintStartKey(), 20250611);
    EXPECT_EQ(saved->maintEveryDays(), 7);
    EXPECT_FALSE(saved->maintReminder());
    EXPECT_EQ(saved->maintReminderMinutes(), c.minutes);
    EXPECT_EQ(saved->maintRule(), "Держать вес\n74–76 кг");
    // An empty bound is stored as no value and not as 0. Text is read with a decimal comma into
    // thousandths, so 75,5 becomes 75500.
    EXPECT_EQ(saved->maintLowMilli(), c.storedLow);
    EXPECT_EQ(saved->maintHighMilli(), c.storedHigh);
  }
}

TEST_F(MaintenanceEditorTest, ReopeningKeepsTheStartAndReadsStoredValues) {
  auto goal = saveGoal("steps");
  goal->setMaintStartKey(20250101);
  goal->setMaintLowMilli(1000);
  // A day has 1440 minutes, so the stored 5000 is rejected and the field takes the 123 handed to
  // load(). An interval of 400 is cut to the largest one allowed.
  goal->setMaintReminderMinutes(5000);  // no time of day
  goal->setMaintEveryDays(400);
  context->save();
  MaintenanceEditorModel editor(goal);
  editor.load(123);
  EXPECT_FALSE(editor.showsRange());
  EXPECT_EQ(editor.timeMinutes, 123);
  EXPECT_EQ(editor.every, MaintenanceEditorModel::kMaxEvery);
  EXPECT_EQ(editor.lowText, "1");
  editor.reminder = true;
  EXPECT_TRUE(editor.save(day(20250611), *context, services));
  const auto saved = stored(*goal);
  // An existing start is kept instead of being replaced by the day of this save. The lower bound
  // also survives, although this kind of goal does not show the range.
  EXPECT_EQ(saved->maintStartKey(), 20250101);
  EXPECT_EQ(saved->maintLowMilli(), 1000);
  EXPECT_EQ(saved->maintReminderMinutes(), 123);
}

}  // namespace
}  // namespace quelto

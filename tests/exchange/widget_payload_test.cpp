/*
 * Checks which mascot pose wins when several conditions hold, when progress counts as crossing a
 * milestone, and how a payload is written as JSON. The encoding test fills a payload by hand,
 * encodes it, and looks both at the raw text and at the parsed document, since some rules, such as
 * dates without a fraction, show in the text itself.
 */
#include "exchange/widget_payload.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "exchange/widget_tovi_pose.h"

namespace quelto {
namespace {

TEST(WidgetToviPoseTest, PriorityAndMilestones) {
  EXPECT_EQ(pickWidgetToviPose(false, false, false, false, false, false), WidgetToviPose::idle);
  EXPECT_EQ(pickWidgetToviPose(false, false, false, false, false, true), WidgetToviPose::nextStep);
  // With every flag set the first argument decides. The next cases clear flags from the left, so
  // the second is shown to beat the third, and the third to beat the ones after it.
  EXPECT_EQ(pickWidgetToviPose(true, true, true, true, true, true), WidgetToviPose::paused);
  EXPECT_EQ(pickWidgetToviPose(false, true, true, false, false, false), WidgetToviPose::achieved);
  EXPECT_EQ(pickWidgetToviPose(false, false, true, true, true, true), WidgetToviPose::hatTrick);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A mark counts as reached from a millionth below it, so 0.2 to 0.249999 crosses the quarter and
  // 0.249999 to 0.4 does not cross it again. A missing earlier value acts as a start below the
  // first mark; a missing or NaN current value crosses nothing.
  const struct {
    const char* name;
    std::optional<double> earlier;
    std::optional<double> current;
    bool crossed;
  } kCases[] = {
      {"none to 0.3", std::nullopt, 0.3, true},     {"none to 0.2", std::nullopt, 0.2, false},
      {"0.2 to 0.249999", 0.2, 0.249999, true},     {"0.249999 to 0.4", 0.249999, 0.4, false},
      {"0.74 to 1", 0.74, 1.0, true},               {"0.999999 to 1", 0.999999, 1.0, false},
      {"0.1 to none", 0.1, std::nullopt, false},    {"down across a mark", 0.6, 0.4, false},
      {"not a number", 0.1, nan, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(crossedMilestone(c.earlier, c.current), c.crossed);
  }
  for (const WidgetToviPose pose : kAllWidgetToviPoses) EXPECT_EQ(widgetToviPoseFromRawValue(rawValue(pose)), pose);
  EXPECT_FALSE(widgetToviPoseFromRawValue("dancing"));
}

TEST(WidgetPayloadTest, EncodingConventions) {
  WidgetPayload payload;
  payload.generatedAt = Instant(86400);
  payload.dayKey = 20250310;
  payload.timeZoneID = "Europe/Moscow";
  payload.toviEnabled = false;
  payload.language = "ru_RU";
  payload.processed = {*Uuid::parse("8c1f6a52-0b9e-4f3e-9a57-3c2d1e0f4b6a")};
  WidgetGoal goal;
  goal.id = Uuid::generate();
  goal.title = "Марафон";
  goal.headline = "0 из 42 км";
  goal.current = WidgetGoalState{std::nullopt, "0 из 42 км", std::nullopt, WidgetToviPose::idle, false, std::nullopt};
  payload.goals.push_back(goal);
  WidgetDayHabit habit{Uuid::generate(), "Зарядка", "figure.walk", "gold"};
  habit.stamp = MarkVersion{Instant(0), "mac-A"};
  payload.days.push_back({20250310, {habit}, 0, 1});

  const auto text = encodeWidgetPayload(payload);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->find("null"), std::string::npos);
  // Both dates set above would show up here: 86400 as 86400.0 and 0 as 0.0.
  EXPECT_EQ(text->find("0.0"), std::string::npos) << "whole dates carry no fraction";
  const nlohmann::json json = nlohmann::json::parse(*text);
  EXPECT_EQ(json["generatedAt"], 86400);
  EXPECT_TRUE(json["days"][0]["habits"][0]["stamp"]["timestamp"].is_number_integer());
  EXPECT_EQ(json["processed"][0], "8C1F6A52-0B9E-4F3E-9A57-3C2D1E0F4B6A");
  EXPECT_EQ(json["toviEnabled"], false);
  // The goal was given none of these, so their keys must be left out altogether, unlike
  // toviEnabled, which is written even when false.
  for (const char* absent : {"fraction", "paused", "achieved", "sport", "value", "caption", "action"}) {
    EXPECT_FALSE(json["goals"][0].contains(absent)) << absent;
  }
  EXPECT_FALSE(json.contains("demo"));
  for (const char* absent : {"measure", "target", "amount", "measureUnit", "step", "timed", "auto", "span"}) {
    EXPECT_FALSE(json["days"][0]["habits"][0].contains(absent)) << absent;
  }

  // nlohmann::json writes infinity as null, which would break the rule that no null appears, so
  // the encoder has to give no text instead.
  payload.goals[0].fraction = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(encodeWidgetPayload(payload)) << "a fraction JSON cannot hold fails the encoding";
}

}  // namespace
}  // namespace quelto

#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quelto {

// The mascot's pose on a goal widget, summing up the goal's state. The last
// three are never chosen by the application, but readers accept them.
enum class WidgetToviPose { idle, nextStep, planDone, milestone, achieved, paused, hatTrick, sleeping, justWoke, tired };

inline constexpr std::array<WidgetToviPose, 10> kAllWidgetToviPoses{
    WidgetToviPose::idle,     WidgetToviPose::nextStep, WidgetToviPose::planDone, WidgetToviPose::milestone,
    WidgetToviPose::achieved, WidgetToviPose::paused,   WidgetToviPose::hatTrick, WidgetToviPose::sleeping,
    WidgetToviPose::justWoke, WidgetToviPose::tired};

// The raw string, equal to the case name ("idle", "nextStep", …).
std::string_view rawValue(WidgetToviPose pose);
std::optional<WidgetToviPose> widgetToviPoseFromRawValue(std::string_view text);

// The first pose whose condition holds, in the order paused, achieved,
// hatTrick, milestone, planDone, nextStep; idle when none does.
WidgetToviPose pickWidgetToviPose(bool paused, bool achieved, bool hatTrick, bool milestone, bool planDone,
                                  bool nextStep);

// Whether progress went from `earlier` (none: 0) up across a quarter mark:
// for some t of 0.249999, 0.499999, 0.749999, 0.999999, earlier < t ≤
// current. False without a current fraction and for values that are no
// number.
bool crossedMilestone(std::optional<double> earlier, std::optional<double> current);

}  // namespace quelto

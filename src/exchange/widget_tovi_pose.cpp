/*
 * Maps poses to and from their strings, picks a pose from the goal's flags and detects progress
 * passing a quarter mark. The functions keep no state, and reading a string goes through the same
 * table that writes it.
 */
#include "exchange/widget_tovi_pose.h"

namespace quelto {

std::string_view rawValue(WidgetToviPose pose) {
  switch (pose) {
    case WidgetToviPose::idle:
      return "idle";
    case WidgetToviPose::nextStep:
      return "nextStep";
    case WidgetToviPose::planDone:
      return "planDone";
    case WidgetToviPose::milestone:
      return "milestone";
    case WidgetToviPose::achieved:
      return "achieved";
    case WidgetToviPose::paused:
      return "paused";
    case WidgetToviPose::hatTrick:
      return "hatTrick";
    case WidgetToviPose::sleeping:
      return "sleeping";
    case WidgetToviPose::justWoke:
      return "justWoke";
    case WidgetToviPose::tired:
      return "tired";
  }
  // Reached only by a value outside the enumerators, since each case returns.
  return "idle";
}

std::optional<WidgetToviPose> widgetToviPoseFromRawValue(std::string_view text) {
  // Matching is exact and case-sensitive; a new pose must also join kAllWidgetToviPoses, or its
  // string would not be read back.
  for (const WidgetToviPose pose : kAllWidgetToviPoses) {
    if (rawValue(pose) == text) return pose;
  }
  return std::nullopt;
}

WidgetToviPose pickWidgetToviPose(bool paused, bool achieved, bool hatTrick, bool milestone, bool planDone,
                                  bool nextStep) {
  if (paused) return WidgetToviPose::paused;
  if (achieved) return WidgetToviPose::achieved;
  if (hatTrick) return WidgetToviPose::hatTrick;
  if (milestone) return WidgetToviPose::milestone;
  if (planDone) return WidgetToviPose::planDone;
  if (nextStep) return WidgetToviPose::nextStep;
  return WidgetToviPose::idle;
}

bool crossedMilestone(std::optional<double> earlier, std::optional<double> current) {
  if (!current) return false;
  const double before = earlier.value_or(0);
  // Going from 0.2 to 0.6 succeeds at the first threshold; 0.5 to 0.6 crosses none, and falling
  // progress never counts.
  for (const double threshold : {0.249999, 0.499999, 0.749999, 0.999999}) {
    // Written so that a NaN on either side makes both comparisons false.
    if (before < threshold && *current >= threshold) return true;
  }
  return false;
}

}  // namespace quelto

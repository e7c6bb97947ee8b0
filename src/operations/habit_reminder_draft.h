#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/uuid.h"

namespace quelto {

class Habit;

// The reminder settings of a habit while its editor is open: the switch,
// the times and the place fields, which this program only keeps (it makes
// no place of its own). A plain value; only `apply` writes a habit.
struct HabitReminderDraft {
  bool enabled = false;
  std::vector<std::int64_t> times = {540};  // minutes after midnight
  bool placeOn = false;
  std::string placeName;
  double latitude = 0;
  double longitude = 0;
  double radius = 150;
  bool onArrive = true;
  std::optional<Uuid> habitID;

  HabitReminderDraft() = default;
  // The habit's settings; its times as stored (neither clamped nor cut).
  explicit HabitReminderDraft(const Habit& habit);

  // Writes the draft into `habit` (not saved): the switch; the normalised
  // times (09:00 alone when none remain), also while the switch is off; the
  // place switch only for a valid place; the other place fields as they are.
  void apply(Habit& habit) const;
  // A named place (blanks count) with a finite latitude within ±90 and a
  // longitude within ±180, not both 0.
  bool placeIsValid() const;

  friend bool operator==(const HabitReminderDraft&, const HabitReminderDraft&) = default;
};

}  // namespace quelto

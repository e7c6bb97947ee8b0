/*
 * Copies a habit's reminder settings into an editable draft and writes them back, normalising the
 * times and enabling the place reminder only for a usable place.
 */
#include "operations/habit_reminder_draft.h"

#include <cmath>

#include "operations/reminder_times.h"
#include "store/habit.h"

namespace quelto {

HabitReminderDraft::HabitReminderDraft(const Habit& habit)
    : enabled(habit.reminderEnabled()),
      times(habit.reminderTimes()),
      placeOn(habit.placeOn()),
      placeName(habit.placeName()),
      latitude(habit.placeLatitude()),
      longitude(habit.placeLongitude()),
      radius(habit.placeRadius()),
      onArrive(habit.placeOnArrive()),
      habitID(habit.id()) {}

void HabitReminderDraft::apply(Habit& habit) const {
  std::vector<std::int64_t> normalized = normalizeReminderTimes(times);
  habit.setReminderEnabled(enabled);
  // A habit is never left without a time, even when reminders are disabled.
  if (normalized.empty()) normalized = {540};
  habit.setReminderTimes(normalized);
  // An invalid place only switches the flag off; the name and coordinates below are stored as they
  // are.
  habit.setPlaceOn(placeOn && placeIsValid());
  habit.setPlaceName(placeName);
  habit.setPlaceLatitude(latitude);
  habit.setPlaceLongitude(longitude);
  habit.setPlaceRadius(radius);
  habit.setPlaceOnArrive(onArrive);
}

// Latitude and longitude both 0 count as no place; a single 0 is accepted.
bool HabitReminderDraft::placeIsValid() const {
  // NaN fails every comparison, so `<=` rejects it as well as infinities.
  return !placeName.empty() && std::isfinite(latitude) && std::abs(latitude) <= 90 && std::abs(longitude) <= 180 &&
         !(latitude == 0 && longitude == 0);
}

}  // namespace quelto

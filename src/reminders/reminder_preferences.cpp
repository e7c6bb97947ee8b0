/*
 * Builds the optional quiet hours and evening minute from the settings, leaving each empty while
 * its switch is off.
 */
#include "reminders/reminder_preferences.h"

namespace quelto {

ReminderPreferences reminderPreferences(const Settings& settings) {
  ReminderPreferences preferences;
  if (settings.get(kQuietEnabled)) preferences.quietHours = QuietHours{settings.get(kQuietStart), settings.get(kQuietEnd)};
  if (settings.get(kEveningEnabled)) preferences.eveningMinutes = settings.get(kEveningMinutes);
  return preferences;
}

}  // namespace quelto

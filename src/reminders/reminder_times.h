#pragma once

// The reminder-time rules (normalizeReminderTimes, suggestReminderTime) are
// declared and defined once, with the day plan.
#include "reminders/reminder_day_plan.h"

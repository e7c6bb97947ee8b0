#pragma once

// Reminder time normalising and suggestion live with the habit reminder day
// plan; this header stays for the code that includes it.
#include "reminders/reminder_day_plan.h"

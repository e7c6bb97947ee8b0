#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "domain/instant.h"
#include "domain/local_date.h"

namespace quelto {

class Habit;
class HabitTimerCenter;
class ModelContext;
class Settings;
class StoreProvider;
class WidgetPublisher;

// What every command reads the store through. Commands always work on the
// main store, whatever demo mode says. Main thread only.

// The main context of the main store, opened on first use (an empty store
// in memory when it cannot be opened; the failure stays recorded).
ModelContext& intentModelContext(StoreProvider& stores);

// Applies the widgets' queued actions to `context` before a command reads
// it; false at once in demo mode (the queue stays) and for a store that
// failed to open. Returns whether any entry was applied.
bool applyPendingWidgetActions(ModelContext& context, const StoreProvider& stores, WidgetPublisher& publisher,
                               const std::optional<std::filesystem::path>& sharedFolder, bool demoMode);

// Today in the "timeZoneID" zone (the system's when it names none).
LocalDate intentToday(const Settings& settings, Instant now);
// "firstWeekday" when it holds 1…7 (another whole number: 1; absent: the
// interface locale's first weekday).
std::int64_t intentCalendar(const Settings& settings);

// The active habits whose norm on `day` is a time and which are not fed by
// health data, by sort order.
std::vector<std::shared_ptr<Habit>> timedIntentHabits(const ModelContext& context, LocalDate day);
// Every habit (archived ones too) that holds a timer, running or paused.
std::vector<std::shared_ptr<Habit>> runningTimerHabits(const ModelContext& context, const HabitTimerCenter& timers);

}  // namespace quelto

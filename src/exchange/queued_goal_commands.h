#pragma once

namespace quelto {

class DataServices;
class ModelContext;
struct WatchCommand;

// Applies one queued goal command; returns true exactly when it changed the
// store and the save succeeded. After such a save the mascot is told the
// action time (the save path's override, which the queue applier sets to
// the command's `createdAt`, else now).
//
//   logAdd    adds entry `logID` of plan action `trackerID` on `date` with
//             `value`, created at `createdAt`; refused when the plan action
//             does not exist, the entry exists, or its removal is stamped
//             (whatever the stamp's time).
//   logRemove stamps the removal of `logID` (now, this device) and deletes
//             the entry when it exists; without the entry the stamp alone is
//             saved, so a later addition is refused, and the mascot is not
//             told.
//   stepSet   sets step `stepID` done on `date` (today in the system zone
//             when none) or open; refused when the step does not exist or
//             its stamp is later than `createdAt`. The stamp then carries
//             `createdAt` and this device. The goal's status is not changed.
//
// The command comes from outside: one that lacks a field its kind needs,
// whose moment is no finite number, whose day is not a day of 1900–9999, or
// whose value's magnitude exceeds kHabitAmountCap is refused whole (false,
// nothing stored, not counted as a failure). A failed save is rolled back
// (stamp included), counted and reported by the save path. Main thread
// only, inside the queue applier's save batch.
bool applyWatchCommand(const WatchCommand& command, ModelContext& context, DataServices& services);

}  // namespace quelto

#pragma once

#include "domain/local_date.h"

namespace quelto {

class DataServices;
class ModelContext;
class StoreProvider;
struct SyncOperation;

// Applies one queued habit-day operation: when its stamp is newer than the
// day's stored one (last writer wins), the habit's rows of that day are
// replaced by the completion the requested state and amount give (the
// amount cut to kHabitAmountCap), the day is stamped with the operation's
// own version, the context is saved and the mascot is told the version's
// moment. Returns true exactly when that happened.
//
// Refused without a change (false; the entry counts as processed): no such
// habit, a stamp not older than the operation (equal stamps included), a
// health-fed habit. For a day after `today` (no mark is ever written for a
// future day), and when the context's store failed to open (`stores`),
// nothing is written and the refusal is counted as a save failure, so the
// entry stays queued (the day's entry applies once that day has begun); a failed save is rolled back, counted and reported by
// the save path. Main thread only, inside the queue applier's save batch.
bool applySyncOperation(const SyncOperation& operation, LocalDate today, ModelContext& context,
                        const StoreProvider& stores, DataServices& services);

}  // namespace quelto

#pragma once

namespace quelto {

class DataServices;
class ModelContext;

// Keeps the newest `Completion` row of each habit day (by `createdAt`) and
// the newest `MarkClock` row of each key (by `updatedAt`) and deletes the
// others; rows with equal times keep the store's order, the first stays.
// Rows whose day key is no valid day count as 1970-01-01. Saves once
// through the save path when something was deleted; otherwise saves and
// posts nothing. Main thread only.
void removeDuplicateRows(ModelContext& context, DataServices& services);

// Deletes every record of every type from the store of `context` and saves.
// Outside demo mode (the "demoMode" setting, not the store) it then drops a
// pending reminder refresh and withdraws every pending local notification;
// in any mode it drops the timers of the deleted habits. Returns false when
// a deletion or the save failed: then the context is rolled back, the
// failure counted and "progressSaveFailed" posted, and notifications and
// timers are left alone. The device identifier and the settings stay.
// Main thread only.
bool deleteAllData(ModelContext& context, DataServices& services);

}  // namespace quelto

#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include "backup/backup_file.h"
#include "store/model_context.h"

namespace quelto {

class DataServices;
class StoreProvider;

// Replaces every record of `context`'s store with the records of `file`
// (already checked by loadBackup) as one change saved once through the save
// path. For the main store it first writes a safety copy into
// `backupsFolder`; when a copy is due (the store holds a habit or a goal)
// but cannot be written, nothing changes and the result is false, so no data
// is replaced that no copy holds.
//
// Kept: health-fed marks of habits the backup holds with the same health
// metric, on or after the record's start, where the backup has no mark of
// its own; the change stamps of goal logs and steps and of the habits the
// backup holds. Stamps of marks of the last 30 days (and later) are renewed
// with now and this device's identifier. The four "healthUpdated." settings
// are removed.
//
// Returns false, with nothing changed, when the store failed to open; false
// after a failed fetch or deletion (rolled back, "progressSaveFailed"
// posted) or a failed save (the save path has rolled back and posted).
// After a good save of the main store the former habits' timers are dropped
// and a permission request and reminder refresh are started for the next
// turn of the main loop. Main thread only.
bool restoreBackup(const BackupFile& file, ModelContext& context, const StoreProvider& stores,
                   DataServices& services, const std::filesystem::path& backupsFolder);

// Deletes every row of T (no save). Throws what the store throws when T is
// not part of it.
template <class T>
void deleteAllRows(ModelContext& context) {
  context.removeWhere<T>([](const T&) { return true; });
}

// Renews the change stamps of the marks among `pairs` dated 30 days before
// today (in the system's zone) or later: one stamp, now and this device's
// identifier, on every such key's existing row (the first, when repeated) or
// on a new row. No save. Never fails.
void stampRestoredMarks(const std::vector<std::pair<Uuid, LocalDate>>& pairs, ModelContext& context,
                        DataServices& services);

}  // namespace quelto

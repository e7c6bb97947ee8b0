#pragma once

#include <memory>

#include "domain/uuid.h"
#include "store/model_context.h"

namespace quelto {

class DataServices;

// Rows, pages, sheets and undo entries outlive a reload of the store (a
// restore or a deletion of everything replaces every record object), so
// they keep identifiers and look their record up when they act.

// The record of type T whose identifier is `id` in `context` now (the first
// when several share it), or null. Sees unsaved rows. Main thread only.
template <class T>
std::shared_ptr<T> currentRecord(const Uuid& id, const ModelContext& context) {
  const auto rows = context.fetch<T>([&](const T& row) { return row.id() == id; });
  return rows.empty() ? nullptr : rows.front();
}

// Says that a change failed because the store no longer holds its record:
// rolls `context` back, counts the failure and posts "progressSaveFailed",
// as a failed save does. Main thread only.
void failChangeOfGoneRecord(ModelContext& context, DataServices& services);

// `currentRecord` for an action about to change the record: when the store
// no longer holds one, the change fails aloud (failChangeOfGoneRecord) and
// null is returned.
//
// Example:
//   const auto habit = recordToChange<Habit>(habitID, context, services);
//   if (!habit) return false;  // the failure was said
template <class T>
std::shared_ptr<T> recordToChange(const Uuid& id, ModelContext& context, DataServices& services) {
  auto record = currentRecord<T>(id, context);
  if (!record) failChangeOfGoneRecord(context, services);
  return record;
}

// Brings a sheet's `owner` (a goal, a plan action) and, when the sheet edits
// one, its `entry` to the records the store holds now; when the store no
// longer holds one of them, the change fails aloud and neither is touched.
template <class Owner, class Entry>
bool followRecords(std::shared_ptr<Owner>& owner, std::shared_ptr<Entry>& entry, ModelContext& context,
                   DataServices& services) {
  auto current = recordToChange<Owner>(owner->id(), context, services);
  if (!current) return false;
  if (entry) {
    auto currentEntry = recordToChange<Entry>(entry->id(), context, services);
    if (!currentEntry) return false;
    entry = std::move(currentEntry);
  }
  owner = std::move(current);
  return true;
}

}  // namespace quelto

/*
 * Tells a record's table of an edit beforehand.
 */
#include "store/record.h"

#include "store/table.h"

namespace quelto {

void Record::willChange() {
  if (tableId_ == 0) return;
  // Once the table is gone, edits go unreported.
  if (TableBase* table = TableBase::withId(tableId_)) table->recordWillChange(*this);
}

}  // namespace quelto

/*
 * Reports a change whose record is gone through the save path's failure route, giving no message,
 * so lastFailure becomes empty.
 */
#include "operations/held_record.h"

#include "operations/data_services.h"
#include "operations/save_path.h"

namespace quelto {

void failChangeOfGoneRecord(ModelContext& context, DataServices& services) {
  services.savePath().failUnsavedChange(context);
}

}  // namespace quelto

#pragma once

#include <memory>
#include <string>

#include "domain/local_date.h"

namespace quelto {

class DataServices;
class DayNote;
class ModelContext;

// The note of `day` (the first when several exist), or null. Main thread only.
std::shared_ptr<DayNote> fetchDayNote(LocalDate day, const ModelContext& context);

// Stores `text` as the note of `day`, exactly as typed; a text of nothing
// but white space and line breaks removes the note instead. Always saves
// through the save path, also when nothing changed; a failed save leaves
// the note as it was. Main thread only.
void saveDayNote(const std::string& text, LocalDate day, ModelContext& context, DataServices& services);

}  // namespace quelto

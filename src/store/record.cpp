#include "store/record.h"

#include "store/table.h"

namespace quelto {

void Record::willChange() {
  if (const std::shared_ptr<TableBase> table = table_.lock()) table->recordWillChange(*this);
}

}  // namespace quelto

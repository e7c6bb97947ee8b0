#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "domain/local_date.h"
#include "domain/uuid.h"
#include "store/completion.h"
#include "store/model_context.h"
#include "store/sql_error.h"

namespace quelto::test {

// One random change of the marks of `context`, as the screens and the
// widget queue make them: a new row, an edit of a row's day, state, amount
// or habit, a deletion, a save, or a save that fails and is rolled back.
// Days fall from 20 days before `today` to 3 days after it; `habitIDs` may
// name habits that do not exist.
inline void randomMarkChange(ModelContext& context, const std::vector<Uuid>& habitIDs, LocalDate today,
                             std::mt19937& random) {
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  const auto someDay = [&] {
    return LocalDate::fromDayNumber(today.dayNumber() - 20 + static_cast<std::int64_t>(pick(24)));
  };
  const std::int64_t amounts[] = {0, 500, 1000, 3000};
  const auto rows = context.fetchAll<Completion>();
  switch (pick(10)) {
    case 0: case 1: case 2: case 3: {
      auto row = std::make_shared<Completion>(Uuid::generate(), habitIDs[pick(habitIDs.size())], someDay(), Instant());
      row->setIsDone(pick(2) == 0);
      row->setAmountMilli(amounts[pick(4)]);
      context.insert(row);
      break;
    }
    case 4: case 5: {
      if (rows.empty()) break;
      const auto& row = rows[pick(rows.size())];
      switch (pick(4)) {
        case 0: row->setDateKey(someDay().dayKey()); break;
        case 1: row->setIsDone(!row->isDone()); break;
        case 2: row->setAmountMilli(amounts[pick(4)]); break;
        default: row->setHabitID(habitIDs[pick(habitIDs.size())]); break;
      }
      break;
    }
    case 6:
      if (!rows.empty()) context.remove(rows[pick(rows.size())]);
      break;
    case 7: case 8: context.save(); break;
    default:
      // A save that fails is rolled back.
      context.setStatementHook([](std::string_view sql) { return sql.rfind("SELECT", 0) == 0; });
      try {
        context.save();
      } catch (const SqlError&) {
        context.rollback();
      }
      context.setStatementHook({});
      break;
  }
}

}  // namespace quelto::test

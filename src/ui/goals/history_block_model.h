#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "domain/uuid.h"
#include "ui/goals/goal_card_model.h"

namespace quelto {

class GoalDetailModel;
class UndoCenter;

// One record row of a history.
struct LogRowContent {
  Uuid id;
  std::string dayText;                // "Пятница, 7 марта"
  bool fromHealth = false;            // shows "из «Здоровья»", cannot be opened or deleted
  std::optional<std::string> note;    // the stored note when not empty
  std::string valueText;
  std::optional<GoalInk> valueInk;    // none: the primary colour

  friend bool operator==(const LogRowContent&, const LogRowContent&) = default;
};

// What a goal's history block shows.
struct HistoryContent {
  bool shown = false;  // savings, change and target goals only
  std::string header;
  std::vector<std::pair<std::string, std::string>> lines;  // (title, value)
  std::optional<std::string> emptyText;
  std::vector<LogRowContent> rows;
  std::optional<std::string> footer;

  friend bool operator==(const HistoryContent&, const HistoryContent&) = default;
};

// The savings or measurement history of the page's goal, and deleting one
// of its records by identity with an undo that brings it back. `page` and
// `undo` must outlive the model. Main thread only.
class HistoryBlockModel {
 public:
  HistoryBlockModel(GoalDetailModel& page, UndoCenter& undo);

  HistoryContent content() const;
  // Whether the block shows at all (savings, change and target goals),
  // without working out its rows.
  bool shown() const;
  // Deletes the record and saves; a good save offers "Запись удалена" to
  // undo. Records from health data are never deleted.
  void deleteLog(const Uuid& logID);
  // Opens the record's correction sheet (not for health records).
  void openLog(const Uuid& logID);

 private:
  // A record's row as last worked out, with what it was worked out from.
  struct CachedRow {
    std::int64_t dateKey = 0;
    std::int64_t value = 0;
    std::string note;
    std::string source;
    LogRowContent row;
  };
  // The rows of the records, reusing the texts of records unchanged since
  // the last call: dates and amounts are formatted once per record, not on
  // every refresh of the page. `textKey` names what the texts depend on
  // (locale, kind, currency or unit); a new key formats every row anew.
  std::vector<LogRowContent> rows(const std::string& textKey, bool savings, const std::string& currencyOrUnit) const;

  GoalDetailModel& page_;
  UndoCenter& undo_;
  mutable std::string cachedTextKey_;
  mutable std::unordered_map<Uuid, CachedRow> cachedRows_;
};

}  // namespace quelto

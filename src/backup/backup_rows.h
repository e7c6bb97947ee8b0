#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "backup/backup_file.h"

namespace quelto {

class ModelContext;

// Amounts and day targets taken from a backup are kept within 0 … 10^12
// thousandths.
inline constexpr std::int64_t kMaxRestoredAmount = 1'000'000'000'000;

// The rules with every present `dayTarget` clamped to 0 … 10^12.
std::vector<ScheduleRule> clampRuleDayTargets(std::vector<ScheduleRule> rules);

// Inserts one new row per record of `file` into `context` (no save), in the
// order habits, completions, day notes, goals (each before its steps), goal
// logs, trackers, tracker logs, health links, trophies; absent optional
// fields get the defaults older files rely on. Skipped: a completion whose
// habit and day an earlier completion of the file already gave, and a health
// link whose metric is no metric word. Texts are stored as read, but the
// ones shown on one line (titles, names, units, notes of logs) keep no line
// break or tab (oneLineText), as the records' setters keep them; texts
// never become paths, SQL or format strings. Never fails.
void insertBackupRows(const BackupFile& file, ModelContext& context);

// The habit and day of every completion record, in order, repeats included;
// with `from`, only of the records of that day and later.
std::vector<std::pair<Uuid, LocalDate>> completionDayPairs(const std::vector<BackupFile::CompletionRecord>& records,
                                                           std::optional<LocalDate> from = std::nullopt);

}  // namespace quelto

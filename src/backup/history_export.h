#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "domain/local_date.h"
#include "domain/obligation.h"

namespace quelto {

class Habit;
class StatsEngine;

// The history of every habit as a table for a spreadsheet: the UTF-8 byte
// order mark, then a header of 12 cells and one row per scheduled day of a
// daily or weekday rule and per week or month of a weekly or monthly rule,
// from each habit's start through the engine's today, habits by sortOrder.
// Rows of tick habits have 9 cells, of amount habits 12. Every cell is
// quoted (quotes doubled), cells are joined by `csvFieldSeparator`, lines by
// CR LF with none after the last. `engine` must hold these habits and their
// marks. Never fails.
std::string makeHistoryCSV(const std::vector<std::shared_ptr<Habit>>& habits, const StatsEngine& engine);

// Sorts by sortOrder, ascending and stable.
void sortHabitsForExport(std::vector<std::shared_ptr<Habit>>& habits);

// ";" when the decimal separator of appLocale is ",", else ",".
std::string csvFieldSeparator();

// Thousandths as a decimal without grouping or trailing zeros: 1500 → "1.5"
// ("1,5" when the separator is ";"), 1000 → "1", -500 → "-0.5". Exact for
// every 64-bit value.
std::string csvNumberText(std::int64_t milli);

// The status's word in the interface language ("Выполнено", "Нет отметки",
// "Не выполнено", "Пока не отмечено", "Впереди").
std::string csvStatusWord(ObligationStatus status);

// The base name of an export file: for the interface language "ru"
// "tovi-istoriya" (kind "history") or "tovi-kopiya" (any other kind);
// otherwise "tovi-history" or "tovi-backup".
std::string exportFileBaseName(std::string_view kind);

// base + "-" + "yyyy-mm-dd" + "." + extension.
std::string exportFileName(std::string_view base, std::string_view extension, LocalDate day);

}  // namespace quelto

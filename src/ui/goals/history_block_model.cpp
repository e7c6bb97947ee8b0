/*
 * Builds what the history block shows from a goal's records, along one path for savings and
 * another for measures, and opens or deletes a record by its id. Finished rows are cached per
 * record between calls, so a refresh formats only records that are new or changed. The cache holds
 * while the locale, the path and the currency or unit stay the same. Records from the health
 * source can be neither opened nor deleted here.
 */
#include "ui/goals/history_block_model.h"

#include <algorithm>

#include "domain/date_texts.h"
#include "domain/decimal.h"
#include "domain/goal_kind.h"
#include "domain/goal_log_item.h"
#include "domain/localization.h"
#include "domain/measure_summary.h"
#include "domain/money.h"
#include "operations/data_services.h"
#include "operations/log_snapshot.h"
#include "operations/save_path.h"
#include "operations/undo_center.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/model_context.h"
#include "ui/goals/goal_detail_model.h"

namespace quelto {

namespace {

// A key that is not a valid day becomes 1 January 1970, so the row still gets a day text. The
// inner dereference relies on 19700101 being valid.
LocalDate dayOrEpoch(std::int64_t key) { return LocalDate::fromDayKey(key).value_or(*LocalDate::fromDayKey(19700101)); }

LogRowContent rowOf(const GoalLog& log) {
  LogRowContent row;
  row.id = log.id();
  row.dayText = weekdayDayMonthText(dayOrEpoch(log.dateKey()));
  row.fromHealth = log.sourceRaw() == GoalLog::kHealthSource;
  // An empty note stays unset, which lets the row hide its detail line.
  if (!row.fromHealth && !log.note().empty()) row.note = log.note();
  return row;
}

}  // namespace

HistoryBlockModel::HistoryBlockModel(GoalDetailModel& page, UndoCenter& undo) : page_(page), undo_(undo) {}

bool HistoryBlockModel::shown() const {
  const auto kind = GoalKind::fromRawValue(page_.goal()->kindRaw());
  // An unknown raw kind also hides the block. The test at the start of content() has to agree with
  // this one.
  return kind && *kind != GoalKind::steps && *kind != GoalKind::manual;
}

std::vector<LogRowContent> HistoryBlockModel::rows(const std::string& textKey, bool savings,
                                                   const std::string& currencyOrUnit) const {
  // Cached rows hold finished texts, so a change from "savings|EUR" to "savings|USD", or of the
  // locale, makes all of them stale at once.
  if (textKey != cachedTextKey_) {
    cachedRows_.clear();
    cachedTextKey_ = textKey;
  }
  const auto logs = page_.goalLogs();
  std::vector<LogRowContent> rows;
  rows.reserve(logs.size());
  // Collects only the records met in this pass, so entries of deleted records disappear when it
  // replaces the cache.
  std::unordered_map<Uuid, CachedRow> kept;
  kept.reserve(logs.size());
  for (const auto& log : logs) {
    const auto found = cachedRows_.find(log->id());
    // Compares the record fields that a row is built from. A field newly used in a row must be
    // added here and to CachedRow, or edits to it would keep showing the old text.
    if (found != cachedRows_.end() && found->second.dateKey == log->dateKey() &&
        found->second.value == log->value() && found->second.note == log->note() &&
        found->second.source == log->sourceRaw()) {
      rows.push_back(found->second.row);
      // The node is moved over without copying the entry. The row is copied to the result first,
      // because extracting takes the entry out of the cache.
      kept.insert(cachedRows_.extract(found));
      continue;
    }
    LogRowContent row = rowOf(*log);
    if (savings) {
      row.valueText = Money::text(log->value(), currencyOrUnit, true);
      // Zero gets the positive ink. Measures set no ink, and the row then uses the primary text
      // color.
      row.valueInk = log->value() < 0 ? GoalInk::negative : GoalInk::positive;
    } else {
      row.valueText = milliValueText(log->value(), currencyOrUnit);
    }
    rows.push_back(row);
    // The row was copied into the result just above, so it can be moved into the cache now.
    kept[log->id()] = CachedRow{log->dateKey(), log->value(), log->note(), log->sourceRaw(), std::move(row)};
  }
  cachedRows_ = std::move(kept);
  return rows;
}

HistoryContent HistoryBlockModel::content() const {
  HistoryContent content;
  const Goal& goal = *page_.goal();
  const auto kind = GoalKind::fromRawValue(goal.kindRaw());
  if (!kind || *kind == GoalKind::steps || *kind == GoalKind::manual) return content;
  content.shown = true;
  const auto logs = page_.goalLogs();
  std::vector<GoalLogItem> items;
  items.reserve(logs.size());
  for (const auto& log : logs) items.push_back(log->item());
  const LocalDate today = page_.today();

  if (*kind == GoalKind::savings) {
    const std::string& currency = goal.currencyCode();
    const auto spec = goal.spec();
    content.header = localized("Взносы и списания");
    const LocalDate monthStart = LocalDate::firstOfMonth(today.year(), today.month());
    const LocalDate monthEnd = LocalDate::lastOfMonth(today.year(), today.month());
    content.lines.emplace_back(localized("За эту неделю"),
                               Money::text(savedInRange(page_.calendar().weekRange(today), items), currency, true));
    content.lines.emplace_back(localized("За этот месяц"),
                               Money::text(savedInRange(DayRange(monthStart, monthEnd), items), currency, true));
    // This line comes and goes with the starting balance, which shifts the lines after it by one
    // position.
    if (goal.startMinor() != 0) content.lines.emplace_back(localized("Стартовый остаток"), Money::text(goal.startMinor(), currency));
    const std::int64_t total = savedTotal(spec.startMinor, items);
    content.lines.emplace_back(localized("Всего собрано"), Money::text(total, currency));
    // The difference is taken in Decimal, not in 64-bit integers, where amounts far apart could
    // overflow.
    const std::int64_t remaining = clampedInteger(Decimal(spec.targetMinor) - Decimal(total));
    // A target of 1000 with 1200 saved leaves -200, shown as 0; the footer below then explains the
    // surplus.
    content.lines.emplace_back(localized("Осталось"), Money::text(remaining < 1 ? 0 : remaining, currency));
    if (logs.empty()) content.emptyText = localized("Записей пока нет. Первая запись — кнопка «Добавить взнос».");
    content.rows = rows(interfaceLocaleIdentifier() + "|savings|" + currency, true, currency);
    // Reaching the target exactly is not a surplus, and a goal with no positive target never gets
    // this text. The surplus text takes precedence over the hint about editing.
    if (spec.targetMinor > 0 && total > spec.targetMinor) {
      content.footer = localized("Собрано больше плана: шкала заполнена, фактическая сумма сохранена.");
    } else if (!logs.empty()) {
      content.footer = localized(
          "Нажмите на запись, чтобы исправить. Удалить её можно из меню правой кнопки мыши или клавишей Delete — "
          "удаление можно отменить.");
    }
    return content;
  }

  const std::string& unit = goal.unit();
  content.header = goal.metricName().empty() ? localized("Замеры") : localized("Замеры: ") + goal.metricName();
  content.lines.emplace_back(localized("Старт"), milliValueText(goal.startMilli(), unit));
  const MeasureSummary summary = MeasureSummary::fromSpec(goal.spec(), items);
  // Without a latest item the step and week lines are left out, and one line says there is no
  // data.
  if (const auto latest = summary.latestItem()) {
    content.lines.emplace_back(localized("Последний замер"),
                               milliValueText(latest->value, unit) + " · " + cachedDateText(latest->date, "dMMMM"));
    // With a single measurement there is nothing to compare with, so a text stands in for the
    // number.
    const auto step = summary.lastStepChange();
    content.lines.emplace_back(localized("От предыдущего"),
                               step ? signedMilliValueText(*step, unit) : localized("Это первый замер"));
    const auto week = summary.weekChange(today);
    content.lines.emplace_back(localized("За последние 7 дней"),
                               week ? signedMilliValueText(*week, unit) : localized("Недостаточно данных"));
  } else {
    content.lines.emplace_back(localized("Последний замер"), localized("Нет данных"));
  }
  // The word in the middle keeps these rows apart from savings rows even if a unit and a currency
  // code are spelled the same.
  content.rows = rows(interfaceLocaleIdentifier() + "|measure|" + unit, false, unit);
  return content;
}

void HistoryBlockModel::deleteLog(const Uuid& logID) {
  const auto logs = page_.goalLogs();
  const auto found = std::find_if(logs.begin(), logs.end(), [&logID](const auto& log) { return log->id() == logID; });
  // This check is what stops the Delete key on a health record, since the row passes the key on
  // unchecked. An id that is no longer among the records is ignored too.
  if (found == logs.end() || (*found)->sourceRaw() == GoalLog::kHealthSource) return;
  // Taken before the removal, while the record's values can still be read; undo restores from this
  // copy.
  const LogSnapshot snapshot = LogSnapshot::fromGoalLog(**found);
  page_.context().remove(*found);
  // After a failed save no undo is offered, as there is no stored deletion to take back.
  if (!page_.services().savePath().saveOrRollback(page_.context())) return;
  undo_.show(UndoCenter::RestoreGoalLog{snapshot}, localized("Запись удалена"));
}

// An unknown id or a health record opens nothing, so rows may call this without checking first.
void HistoryBlockModel::openLog(const Uuid& logID) {
  for (const auto& log : page_.goalLogs()) {
    if (log->id() == logID && log->sourceRaw() != GoalLog::kHealthSource) {
      page_.updateSheets([&log](auto& sheets) { sheets.editingLog = log; });
      return;
    }
  }
}

}  // namespace quelto

/*
 * Keeps reminder times on two levels: rows with an identity, which may stand out of order or
 * repeat a time while being edited, and the draft's times, which take the normalised form. Adding,
 * deleting and setting a time change the rows first and then write through pushRows; syncRows
 * carries changes the other way. The footer is worked out anew on each call from the rows, the
 * switch and the refusal flag. The answer to the permission request comes back through a callback
 * that reaches the model by way of a shared cell.
 */
#include "ui/habits/habit_reminder_section_model.h"

#include <algorithm>
#include <set>

#include "domain/list_text.h"
#include "domain/localization.h"
#include "operations/local_notification_center.h"
#include "reminders/reminder_day_plan.h"

namespace quelto {
namespace {

std::vector<ReminderTimeRow> rowsOf(const std::vector<std::int64_t>& times) {
  std::vector<ReminderTimeRow> rows;
  for (const std::int64_t time : times) rows.push_back({Uuid::generate(), time});
  // An empty list still yields one row to edit. The draft is not touched here, so this default
  // reaches it only with a later pushRows.
  if (rows.empty()) rows.push_back({Uuid::generate(), 540});
  return rows;
}

std::vector<std::int64_t> minutesOf(const std::vector<ReminderTimeRow>& rows) {
  std::vector<std::int64_t> minutes;
  for (const ReminderTimeRow& row : rows) minutes.push_back(row.minutes);
  return minutes;
}

}  // namespace

HabitReminderSectionModel::HabitReminderSectionModel(HabitReminderDraft& draft)
    : draft_(draft),
      rows_(rowsOf(normalizeReminderTimes(draft.times))),
      alive_(std::make_shared<HabitReminderSectionModel*>(this)) {}

// Pending permission callbacks hold their own copy of the shared pointer, so the cell outlives the
// model and the null in it tells them to do nothing.
HabitReminderSectionModel::~HabitReminderSectionModel() { *alive_ = nullptr; }

void HabitReminderSectionModel::syncRows() {
  const std::vector<std::int64_t> times = normalizeReminderTimes(draft_.times);
  // Both sides are compared in normalised form, so rows that come to the draft's times keep their
  // ids. Past this line every row gets a new id, and anything keyed by the old ids no longer
  // matches.
  if (!rows_.empty() && times == normalizeReminderTimes(minutesOf(rows_))) return;
  rows_ = rowsOf(times);
}

void HabitReminderSectionModel::pushRows() {
  const std::vector<std::int64_t> times = normalizeReminderTimes(minutesOf(rows_));
  if (!times.empty() && times != draft_.times) draft_.times = times;
}

void HabitReminderSectionModel::sortRows() {
  // The stable sort keeps rows with equal times in their present order, so duplicates do not swap
  // places.
  std::stable_sort(rows_.begin(), rows_.end(), [](const auto& a, const auto& b) { return a.minutes < b.minutes; });
}

void HabitReminderSectionModel::addTime() {
  const std::optional<std::int64_t> next = suggestReminderTime(minutesOf(rows_));
  if (!next) return;
  rows_.push_back({Uuid::generate(), *next});
  sortRows();
  pushRows();
}

void HabitReminderSectionModel::deleteTime(const Uuid& id) {
  if (rows_.size() < 2) return;
  std::erase_if(rows_, [&](const ReminderTimeRow& row) { return row.id == id; });
  sortRows();
  pushRows();
}

std::int64_t HabitReminderSectionModel::minutes(const Uuid& id) const {
  const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const auto& row) { return row.id == id; });
  return found == rows_.end() ? 540 : found->minutes;
}

void HabitReminderSectionModel::setMinutes(const Uuid& id, std::int64_t value) {
  const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const auto& row) { return row.id == id; });
  if (found == rows_.end()) return;
  // No sorting here: the order catches up at the next add or delete.
  found->minutes = value;
  pushRows();
}

bool HabitReminderSectionModel::hasDuplicateTimes() const {
  const std::vector<std::int64_t> minutes = minutesOf(rows_);
  // A set holds each time once: 540, 540 and 600 give two entries for three rows, so the answer is
  // true.
  return std::set<std::int64_t>(minutes.begin(), minutes.end()).size() < rows_.size();
}

std::string HabitReminderSectionModel::footerText(Cadence cadence, std::int64_t weeklyTarget) const {
  std::vector<std::string> sentences;
  switch (cadence) {
    case Cadence::monthly:
      sentences.push_back(
          localized("Напоминание придёт в ближайшее выбранное время, если привычка ещё не выполнена за месяц."));
      break;
    case Cadence::weekly:
      sentences.push_back(weeklyTarget < 2
                              ? localized("Напоминание придёт в ближайшее выбранное время, если привычка ещё не "
                                          "выполнена за неделю.")
                              : localized("Напоминания приходят в каждое выбранное время в дни без отметки, пока не "
                                          "набрано нужное число выполнений за неделю."));
      break;
    case Cadence::daily:
    case Cadence::weekdays:
      if (rows_.size() >= 2) {
        sentences.push_back(localized("Напоминания приходят в каждое выбранное время, пока день не отмечен."));
      }
      break;
  }
  // The duplicate note takes precedence, so six rows with two equal times show it and not the
  // limit note.
  if (hasDuplicateTimes()) {
    sentences.push_back(localized("Одинаковое время считается один раз."));
  } else if (rows_.size() >= 6) {
    sentences.push_back(localized("Больше шести времён в день добавить нельзя."));
  }
  return joinedSentences(sentences);
}

std::string HabitReminderSectionModel::footer(Cadence cadence, std::int64_t weeklyTarget) const {
  // Tested before the switch because a refusal also turns the switch off; the other order would
  // hide the notice.
  if (permissionDenied_) {
    return localized(
        "Уведомления выключены в настройках системы. Их можно включить в настройках уведомлений рабочего стола для "
        "«Квелто».");
  }
  return draft_.enabled ? footerText(cadence, weeklyTarget) : std::string();
}

void HabitReminderSectionModel::setEnabled(bool enabled, LocalNotificationCenter& center) {
  // Read before the assignment below overwrites the old state. Setting an enabled switch to on
  // again therefore asks for nothing.
  const bool turnedOn = enabled && !draft_.enabled;
  draft_.enabled = enabled;
  if (!turnedOn) return;
  center.requestAuthorization([alive = alive_](bool granted) {
    HabitReminderSectionModel* section = *alive;
    if (granted || section == nullptr) return;
    section->draft_.enabled = false;
    section->permissionDenied_ = true;
  });
}

}  // namespace quelto

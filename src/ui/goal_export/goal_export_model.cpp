#include "ui/goal_export/goal_export_model.h"

#include <string_view>

#include "domain/list_text.h"
#include "domain/localization.h"
#include "domain/white_space.h"
#include "domain/zoned_time.h"
#include "store/goal.h"

namespace quelto {

namespace {

std::string trimmed(std::string_view text) { return trimmedWhiteSpace(text); }

}  // namespace

GoalExportSectionTexts goalExportSectionTexts() {
  return {localized("Не забыть"),
          localized("Создаёт напоминание или событие с названием цели. Дату, время и повтор выберете сами — например, "
                    "платёж по кредитке каждый месяц."),
          // The file goes to whatever calendar application the desktop opens it
          // with: a to-do lands among its tasks, an event in its calendar.
          {{EventExport::Target::reminders, localized("Добавить в задачи"), "checklist"},
           {EventExport::Target::calendar, localized("Добавить в календарь"), "calendar.badge.plus"},
           {EventExport::Target::both, localized("В задачи и календарь"), "plus.circle"}}};
}

GoalExportSheetModel::Moment GoalExportSheetModel::defaultMoment(const std::optional<std::int64_t>& deadlineKey,
                                                                 LocalDate today) {
  const std::optional<LocalDate> deadline = deadlineKey ? LocalDate::fromDayKey(*deadlineKey) : std::nullopt;
  if (deadline && *deadline >= today) return {*deadline, 540};
  return {LocalDate::fromDayNumber(today.dayNumber() + 1), 540};
}

GoalExportSheetModel::GoalExportSheetModel(const Goal& goal, LocalDate today, EventExport::Target target)
    : target(target), title(goal.title()), moment(defaultMoment(goal.deadlineKey(), today)), notes_(goal.details()) {}

bool GoalExportSheetModel::canAdd() const { return !working_ && !trimmed(title).empty(); }

EventExport::Item GoalExportSheetModel::item(std::string_view timeZoneId) const {
  // A day without the chosen minute (a clock change) falls back to its start.
  const Instant date = instantAtMinute(moment.day, moment.minutes, timeZoneId)
                           .value_or(moment.day.date(timeZoneId));
  // The event's name is one line, as its field shows it.
  return {trimmed(oneLineText(title)), trimmed(notes_), date, hasTime, repeats,
          EventExport::WallTime{moment.day, moment.minutes}};
}

std::optional<GoalExportSheetModel::Alert> GoalExportSheetModel::add(EventExport& exporter,
                                                                    std::string_view timeZoneId, Instant now) {
  if (working_ || !canAdd()) return std::nullopt;
  // The same days as every stored date: an event in 1800 is a typing slip.
  if (moment.day.year() < 1900 || moment.day.year() > 9999) {
    return Alert{localized("Дата должна быть между 1900 и 9999 годами."), false};
  }
  working_ = true;
  const EventExport::Item exported = item(timeZoneId);
  const EventExport::Outcome outcome = exporter.exportItem(exported, target, timeZoneId, now);
  working_ = false;
  if (outcome.failure) return Alert{EventExport::message(*outcome.failure), false};
  std::string text = outcome.opened ? EventExport::successText(target) : EventExport::savedNotOpenedText(*outcome.file);
  // The calendar shows the first day at another time than the one typed.
  if (const auto skipped = EventExport::skippedTimeText(exported, timeZoneId)) text = joinedSentences({text, *skipped});
  return Alert{text, true};
}

std::string GoalExportSheetModel::sheetTitle() { return localized("Не забыть"); }

std::string GoalExportSheetModel::targetHeader() { return localized("Куда добавить"); }

std::string GoalExportSheetModel::footer() {
  return localized(
      "Запись откроется в вашем приложении календаря как файл iCalendar. Изменить или удалить её можно там же.");
}

}  // namespace quelto

/*
 * Turns cadences, rules, day intervals and cell states into interface strings by handing Russian
 * source texts to the localization calls. The switches have no default case, so a compiler can
 * warn about an enumerator left out; the empty string after them is reached only by a value
 * outside the listed ones. The functions keep no state between calls.
 */
#include "domain/schedule_texts.h"

#include <algorithm>

#include "domain/date_texts.h"
#include "domain/list_text.h"
#include "domain/localization.h"

namespace quelto {

std::string everyDaysText(std::int64_t days) {
  if (days == 1) return localized("Каждый день");
  // Zero and negative intervals come here too, since only exactly 1 has its own text.
  return localizedFormat("Каждые %lld дней", {days});
}

std::string title(Cadence cadence) {
  switch (cadence) {
    case Cadence::daily:
      return localized("Каждый день");
    case Cadence::weekdays:
      return localized("Выбранные дни недели");
    case Cadence::weekly:
      return localized("Несколько раз в неделю");
    case Cadence::monthly:
      return localized("Раз в месяц, в любой день");
  }
  return {};
}

std::string summary(const ScheduleRule& rule) {
  switch (rule.cadence) {
    case Cadence::daily:
      return localized("Каждый день");
    case Cadence::weekdays: {
      // The labels keep the order the user stored; the joined text is not a
      // source text of its own, but the separator is the language's ("、"
      // in Japanese, "، " in Arabic).
      const std::string separator = listSeparator();
      std::string text;
      for (std::size_t i = 0; i < rule.weekdays.size(); ++i) {
        // The separator precedes each label but the first, so a single weekday gets none.
        if (i > 0) text += separator;
        text += weekdayLabel(rule.weekdays[i]);
      }
      return text;
    }
    case Cadence::weekly:
      // A missing target, 0 and 1 read as once a week; a target of 9 passes this line and is shown
      // as 7.
      if (!rule.weeklyTarget || *rule.weeklyTarget < 2) return localized("Раз в неделю");
      return localizedFormat("%lld раз в неделю", {std::min<std::int64_t>(*rule.weeklyTarget, 7)});
    case Cadence::monthly:
      return localized("Раз в месяц");
  }
  return {};
}

std::string title(DayCellState state) {
  switch (state) {
    case DayCellState::done:
      return localized("Выполнено");
    case DayCellState::missed:
      return localized("Нет отметки");
    case DayCellState::skipped:
      return localized("Не выполнено");
    case DayCellState::pending:
      return localized("Пока не отмечено");
    case DayCellState::future:
      return localized("Будущий день");
    case DayCellState::notScheduled:
      return localized("Не запланировано");
    case DayCellState::inactive:
      return localized("Привычки ещё или уже нет");
  }
  return {};
}

}  // namespace quelto

#include "backup/history_export.h"

#include <algorithm>

#include "domain/decimal_symbol.h"
#include "domain/habit_plan.h"
#include "domain/interface_language.h"
#include "domain/localization.h"
#include "domain/period_kind.h"
#include "domain/stats_engine.h"
#include "store/habit.h"

namespace quelto {
namespace {

using Row = std::vector<std::string>;


void appendLine(std::string& out, const Row& row, const std::string& separator) {
  if (!out.empty()) out += "\r\n";
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i > 0) out += separator;
    out += '"';
    for (const char c : row[i]) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
}

LocalDate nextDay(LocalDate day) { return LocalDate::fromDayNumber(day.dayNumber() + 1); }

// The period of `kind` (week or month) that holds `day`.
DayRange periodOf(PeriodKind kind, LocalDate day, const StatsEngine& engine) {
  if (kind == PeriodKind::week) return engine.calendar().weekRange(day);
  return DayRange(LocalDate::firstOfMonth(day.year(), day.month()), LocalDate::lastOfMonth(day.year(), day.month()));
}

}  // namespace

void sortHabitsForExport(std::vector<std::shared_ptr<Habit>>& habits) {
  std::stable_sort(habits.begin(), habits.end(),
                   [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
}

std::string csvFieldSeparator() { return localeDecimalSeparator(appLocale()) == "," ? ";" : ","; }

std::string csvNumberText(std::int64_t milli) {
  // The magnitude as unsigned, so the most negative value has one too.
  const std::uint64_t magnitude =
      milli < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(milli) : static_cast<std::uint64_t>(milli);
  std::string text = std::to_string(magnitude / 1000);
  std::string fraction = std::to_string(magnitude % 1000 + 1000).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += (csvFieldSeparator() == ";" ? "," : ".") + fraction;
  return milli < 0 ? "-" + text : text;
}

std::string csvStatusWord(ObligationStatus status) {
  switch (status) {
    case ObligationStatus::done:
      return localized("Выполнено");
    case ObligationStatus::missed:
      return localized("Нет отметки");
    case ObligationStatus::skipped:
      return localized("Не выполнено");
    case ObligationStatus::pending:
      return localized("Пока не отмечено");
    case ObligationStatus::future:
      break;
  }
  return localized("Впереди");
}

std::string exportFileBaseName(std::string_view kind) {
  const bool history = kind == "history";
  if (interfaceLanguage() == "ru") return history ? "tovi-istoriya" : "tovi-kopiya";
  return history ? "tovi-history" : "tovi-backup";
}

std::string exportFileName(std::string_view base, std::string_view extension, LocalDate day) {
  return std::string(base) + "-" + day.text() + "." + std::string(extension);
}

std::string makeHistoryCSV(const std::vector<std::shared_ptr<Habit>>& habits, const StatsEngine& engine) {
  const std::string separator = csvFieldSeparator();
  std::string out;
  appendLine(out,
             {localized("Начало периода"), localized("Конец периода"), localized("Тип"), localized("Привычка"),
              localized("Категория"), localized("Статус"), localized("Дата выполнения"), localized("Выполнено"),
              localized("План"), localized("Количество"), localized("Норма"), localized("Единица")},
             separator);
  const LocalDate today = engine.today();
  const std::string dayType = localized("День");
  const std::string statusWords[] = {csvStatusWord(ObligationStatus::done), csvStatusWord(ObligationStatus::missed),
                                     csvStatusWord(ObligationStatus::skipped),
                                     csvStatusWord(ObligationStatus::pending), csvStatusWord(ObligationStatus::future)};
  auto word = [&](ObligationStatus status) { return statusWords[static_cast<int>(status)]; };

  auto sorted = habits;
  sortHabitsForExport(sorted);
  for (const auto& habit : sorted) {
    const HabitPlan plan = habit->plan();
    if (plan.startDate() > today) continue;
    const bool amounts = plan.measure() != HabitMeasure::check;
    std::string unit = habit->unit().empty() ? localized("раз") : habit->unit();
    if (habit->timed() && plan.measure() == HabitMeasure::atLeast) unit = localized("мин");

    for (LocalDate d = plan.startDate(); d <= today; d = nextDay(d)) {
      const ScheduleRule* rule = plan.rule(d);
      if (!plan.isActive(d) || rule == nullptr || !rule->isScheduled(d)) continue;
      ObligationStatus status = today == d ? ObligationStatus::pending : ObligationStatus::missed;
      if (engine.isDoneByPlan(plan, d)) {
        status = ObligationStatus::done;
      } else if (engine.isLapse(plan, d)) {
        status = ObligationStatus::skipped;
      }
      const bool done = status == ObligationStatus::done;
      Row row{d.text(),     d.text(),       dayType,         habit->title(), habit->category(),
              word(status), done ? d.text() : "", done ? "1" : "0", "1"};
      if (amounts) {
        row.push_back(csvNumberText(engine.amount(plan.id(), d)));
        row.push_back(csvNumberText(plan.dayTarget(d)));
        row.push_back(unit);
      }
      appendLine(out, row, separator);
    }

    for (const PeriodKind kind : {PeriodKind::week, PeriodKind::month}) {
      const std::string type = localized(kind == PeriodKind::week ? "Неделя" : "Месяц");
      for (DayRange period = periodOf(kind, plan.startDate(), engine); period.start() <= today;
           period = periodOf(kind, nextDay(period.end()), engine)) {
        const auto obligation = engine.obligation(plan, kind, period);
        if (!obligation) continue;
        std::string doneDays;
        for (LocalDate d = period.start(); d <= period.end(); d = nextDay(d)) {
          if (!engine.isDoneByPlan(plan, d)) continue;
          if (!doneDays.empty()) doneDays += "; ";
          doneDays += d.text();
        }
        Row row{period.start().text(), period.end().text(), type, habit->title(), habit->category(),
                word(obligation->status), doneDays, std::to_string(obligation->completed),
                std::to_string(obligation->target)};
        if (amounts) {
          row.push_back(csvNumberText(engine.amountTotal(plan.id(), period).total));
          row.push_back(csvNumberText(plan.dayTarget(plan.firstActiveDay(period).value_or(period.start()))));
          row.push_back(unit);
        }
        appendLine(out, row, separator);
      }
    }
  }
  return "\xEF\xBB\xBF" + out;
}

}  // namespace quelto

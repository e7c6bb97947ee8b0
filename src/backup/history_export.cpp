/*
 * Writes the habits' history as CSV text and supplies the words, separators and file names an
 * export uses. For each habit in sort order the table holds a line per scheduled day up to today,
 * then its weeks, then its months. StatsEngine and the habit's plan decide what was due and done,
 * while CsvWriter handles quoting, separators and line breaks in a single buffer. The field
 * separator and the decimal mark are chosen as a pair from the app's locale, so they must be
 * changed together.
 */
#include "backup/history_export.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>
#include <utility>

#include "domain/decimal.h"
#include "domain/decimal_symbol.h"
#include "domain/habit_plan.h"
#include "domain/interface_language.h"
#include "domain/localization.h"
#include "domain/period_kind.h"
#include "domain/stats_engine.h"
#include "store/habit.h"

namespace quelto {
namespace {

// The longest number text: "-", 20 digits, the mark and three digits.
constexpr std::size_t kNumberBuffer = 32;

// Writes thousandths as `csvNumberText` describes, with `mark` before the
// fraction; returns the length.
std::size_t putNumber(char* out, std::int64_t milli, char mark) {
  // The magnitude as unsigned, so the most negative value has one too.
  const std::uint64_t magnitude =
      milli < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(milli) : static_cast<std::uint64_t>(milli);
  // The sign is written apart from the digits because whole thousands may be 0: -250 must give
  // "-0.25", and a zero quotient alone would lose the minus.
  char* p = out;
  if (milli < 0) *p++ = '-';
  p = std::to_chars(p, out + kNumberBuffer, magnitude / 1000).ptr;
  auto fraction = static_cast<unsigned>(magnitude % 1000);
  if (fraction != 0) {
    *p++ = mark;
    // Trailing zeros are dropped while counting the places that remain, and the digits are then
    // filled from the right so that leading zeros survive. For 1050 the fraction 50 shrinks to 5
    // with two places, which gives "1.05"; 1500 gives "1.5".
    int digits = 3;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --digits;
    }
    for (int i = digits - 1; i >= 0; --i) {
      p[i] = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    p += digits;
  }
  return static_cast<std::size_t>(p - out);
}

// Keeps the decimal mark different from the field separator: a comma goes with ";", a point with
// anything else.
char decimalMarkFor(std::string_view separator) { return separator == ";" ? ',' : '.'; }

// The cell as written: in double quotes, inner quotes doubled.
std::string csvQuoted(std::string_view cell) {
  std::string out;
  out.reserve(cell.size() + 2);
  out += '"';
  // Copies whole stretches up to and including each inner quote, then adds the second one, so a"b
  // becomes "a""b". When the text ends in a quote, run equals its length and the last stretch is
  // empty.
  for (std::size_t run = 0;;) {
    const std::size_t quote = cell.find('"', run);
    if (quote == std::string_view::npos) {
      out.append(cell.substr(run));
      break;
    }
    out.append(cell.substr(run, quote + 1 - run));
    out += '"';
    run = quote + 1;
  }
  out += '"';
  return out;
}

// Writes the table line by line straight into one buffer; cells that repeat
// on every row of a habit are quoted once and copied.
class CsvWriter {
 public:
  // The buffer opens with the UTF-8 byte order mark, which lets spreadsheet programs recognise the
  // encoding of non-Latin text. It must stay ahead of the first line.
  CsvWriter(std::string separator, char decimalMark) : separator_(std::move(separator)), mark_(decimalMark) {
    out_ = "\xEF\xBB\xBF";
  }

  // Has to come before the cells of each line. The break is written ahead of every line but the
  // first, so the text does not end with one.
  void beginLine() {
    if (lines_++ > 0) out_ += "\r\n";
    firstCell_ = true;
  }
  // A cell already quoted.
  void quotedCell(std::string_view cell) {
    nextCell();
    out_ += cell;
  }
  // For raw text. Handing raw text to quotedCell instead would let a separator or quote inside a
  // title break the columns.
  void cell(std::string_view text) { quotedCell(csvQuoted(text)); }
  void dateCell(LocalDate day) {
    nextCell();
    // The fixed layout has room for four year digits and no sign, so other years go through the
    // day's own text.
    if (day.year() < 0 || day.year() > 9999) {
      out_ += csvQuoted(day.text());
      return;
    }
    char buffer[12];
    putQuotedDate(buffer, day);
    out_.append(buffer, sizeof buffer);
  }
  // The done days of a period: "yyyy-mm-dd" joined by "; ", or an empty cell.
  void dateListCell(const std::vector<LocalDate>& days) {
    // The whole list is a single cell: the quotes open and close around the loop, so the "; "
    // between days does not split the line even when the field separator is ";".
    nextCell();
    out_ += '"';
    for (std::size_t i = 0; i < days.size(); ++i) {
      if (i > 0) out_ += "; ";
      if (days[i].year() < 0 || days[i].year() > 9999) {
        out_ += days[i].text();
        continue;
      }
      char buffer[12];
      putQuotedDate(buffer, days[i]);
      // Skips the quotes that putQuotedDate adds at both ends and takes the ten characters of the
      // date.
      out_.append(buffer + 1, 10);
    }
    out_ += '"';
  }
  void integerCell(std::int64_t value) {
    nextCell();
    // The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run out
    // of room.
    char buffer[24];
    out_ += '"';
    out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    out_ += '"';
  }
  void numberCell(std::int64_t milli) {
    nextCell();
    char buffer[kNumberBuffer];
    out_ += '"';
    out_.append(buffer, putNumber(buffer, milli, mark_));
    out_ += '"';
  }

  void reserve(std::size_t bytes) { out_.reserve(bytes); }
  // Moves the text out without copying it, so this is the last call on a writer.
  std::string take() { return std::move(out_); }

 private:
  // Each cell method calls this once before writing. The separator goes in front of every cell
  // except the first, so a line has none at its end.
  void nextCell() {
    if (!firstCell_) out_ += separator_;
    firstCell_ = false;
  }
  // `"yyyy-mm-dd"` of a day whose year has at most four digits.
  static void putQuotedDate(char* out, LocalDate day) {
    // Fills a fixed width from the right and pads with zeros: month 3 becomes "03" and year 987
    // becomes "0987".
    const auto put = [](char* at, std::int64_t value, int width) {
      for (int i = width - 1; i >= 0; --i) {
        at[i] = static_cast<char>('0' + value % 10);
        value /= 10;
      }
    };
    out[0] = '"';
    put(out + 1, day.year(), 4);
    out[5] = '-';
    put(out + 6, day.month(), 2);
    out[8] = '-';
    put(out + 9, day.day(), 2);
    out[11] = '"';
  }

  std::string out_;
  std::string separator_;
  char mark_;
  std::size_t lines_ = 0;
  bool firstCell_ = true;
};

// The day after `day`, without the day-number arithmetic except at a year's end.
LocalDate nextDay(LocalDate day) {
  // 30 April becomes 1 May without any day numbers; 31 December is the one case that falls through
  // to the last line.
  if (day.day() < LocalDate::daysInMonth(day.year(), day.month())) {
    return LocalDate(day.year(), day.month(), day.day() + 1);
  }
  if (day.month() < 12) return LocalDate(day.year(), day.month() + 1, 1);
  return LocalDate::fromDayNumber(day.dayNumber() + 1);
}

// The period of `kind` (week or month) that holds `day`.
DayRange periodOf(PeriodKind kind, LocalDate day, const StatsEngine& engine) {
  // Where a week begins is up to the engine's calendar; a month runs from its first to its last
  // day.
  if (kind == PeriodKind::week) return engine.calendar().weekRange(day);
  return DayRange(LocalDate::firstOfMonth(day.year(), day.month()), LocalDate::lastOfMonth(day.year(), day.month()));
}

// The sum of the habit's amounts of 1 or more on the days of `period`,
// clamped to 64 bits: the engine's total for the period, read day by day
// instead of over every mark of the habit.
std::int64_t periodAmount(const Uuid& habitID, const DayRange& period, const StatsEngine& engine) {
  // Summed in 128 bits because a few very large amounts could overflow 64; the total is cut to the
  // 64-bit maximum at the end.
  Int128 sum = 0;
  // The end is tested after its day has been added, so the last day counts and no day past the
  // period is computed.
  for (LocalDate d = period.start();; d = nextDay(d)) {
    const std::int64_t amount = engine.amount(habitID, d);
    if (amount >= 1) sum += amount;
    if (!(d < period.end())) break;
  }
  return sum > std::numeric_limits<std::int64_t>::max() ? std::numeric_limits<std::int64_t>::max()
                                                       : static_cast<std::int64_t>(sum);
}

}  // namespace

void sortHabitsForExport(std::vector<std::shared_ptr<Habit>>& habits) {
  // The stable sort keeps habits with equal sortOrder in the order the caller gave them.
  std::stable_sort(habits.begin(), habits.end(),
                   [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
}

// Where the locale writes decimals with a comma, fields are parted by ";" so that a number such as
// 1,5 is not taken for two fields.
std::string csvFieldSeparator() { return localeDecimalSeparator(appLocale()) == "," ? ";" : ","; }

std::string csvNumberText(std::int64_t milli) {
  char buffer[kNumberBuffer];
  return std::string(buffer, putNumber(buffer, milli, decimalMarkFor(csvFieldSeparator())));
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
      // Future leaves the switch and gets its word from the final return, which also covers a
      // value outside the listed ones.
      break;
  }
  return localized("Впереди");
}

std::string exportFileBaseName(std::string_view kind) {
  // Any kind other than "history" gets the backup name, and any interface language other than "ru"
  // the English one.
  const bool history = kind == "history";
  if (interfaceLanguage() == "ru") return history ? "tovi-istoriya" : "tovi-kopiya";
  return history ? "tovi-history" : "tovi-backup";
}

// The extension is passed without its dot, which is added here.
std::string exportFileName(std::string_view base, std::string_view extension, LocalDate day) {
  return std::string(base) + "-" + day.text() + "." + std::string(extension);
}

std::string makeHistoryCSV(const std::vector<std::shared_ptr<Habit>>& habits, const StatsEngine& engine) {
  std::string separator = csvFieldSeparator();
  // Must be read before the separator is moved into the writer on the next line.
  const char mark = decimalMarkFor(separator);
  CsvWriter csv(std::move(separator), mark);
  csv.beginLine();
  for (const char* header : {"Начало периода", "Конец периода", "Тип", "Привычка", "Категория", "Статус",
                             "Дата выполнения", "Выполнено", "План", "Количество", "Норма", "Единица"}) {
    csv.cell(localized(header));
  }
  const LocalDate today = engine.today();
  const std::string dayType = csvQuoted(localized("День"));
  // Looked up by the status's integer value, so this order has to match the order of
  // ObligationStatus; a status added there needs its word here too.
  const std::string statusWords[] = {
      csvQuoted(csvStatusWord(ObligationStatus::done)), csvQuoted(csvStatusWord(ObligationStatus::missed)),
      csvQuoted(csvStatusWord(ObligationStatus::skipped)), csvQuoted(csvStatusWord(ObligationStatus::pending)),
      csvQuoted(csvStatusWord(ObligationStatus::future))};
  auto word = [&](ObligationStatus status) -> const std::string& { return statusWords[static_cast<int>(status)]; };
  const std::string periodTypes[] = {csvQuoted(localized("Неделя")), csvQuoted(localized("Месяц"))};
  const std::string emptyCell = "\"\"";
  const std::string oneCell = "\"1\"";
  const std::string zeroCell = "\"0\"";

  // Sorts a copy of the list, so the caller's order is untouched.
  auto sorted = habits;
  sortHabitsForExport(sorted);
  // About one line a day of each habit's span, so the buffer grows rarely.
  std::size_t expected = 512;
  for (const auto& habit : sorted) {
    const std::int64_t days = today.dayNumber() - habit->plan().startDate().dayNumber() + 1;
    // A habit that starts after today has a count of zero or less and adds nothing; converting a
    // negative count to an unsigned size would give an enormous reserve. For 365 days, a 10-byte
    // title and a 5-byte category the estimate grows by 365 × 135 = 49,275 bytes.
    if (days > 0) {
      expected += static_cast<std::size_t>(days) * (120 + habit->title().size() + habit->category().size());
    }
  }
  csv.reserve(expected);

  std::vector<LocalDate> doneDays;
  for (const auto& habit : sorted) {
    const HabitPlan plan = habit->plan();
    if (plan.startDate() > today) continue;
    const bool amounts = plan.measure() != HabitMeasure::check;
    std::string unit = habit->unit().empty() ? localized("раз") : habit->unit();
    // A timed "at least" habit is labelled in minutes even when it has a unit of its own.
    if (habit->timed() && plan.measure() == HabitMeasure::atLeast) unit = localized("мин");
    const std::string title = csvQuoted(habit->title());
    const std::string category = csvQuoted(habit->category());
    const std::string unitCell = csvQuoted(unit);

    for (LocalDate d = plan.startDate(); d <= today; d = nextDay(d)) {
      const ScheduleRule* rule = plan.rule(d);
      // Days outside the active time, without a rule or not scheduled get no line at all. The null
      // test has to come before the rule is used.
      if (!plan.isActive(d) || rule == nullptr || !rule->isScheduled(d)) continue;
      // An unmarked today is still pending, while an earlier day counts as missed. A day done by
      // plan is settled first, so a lapse is looked for only on days that are not done.
      ObligationStatus status = today == d ? ObligationStatus::pending : ObligationStatus::missed;
      if (engine.isDoneByPlan(plan, d)) {
        status = ObligationStatus::done;
      } else if (engine.isLapse(plan, d)) {
        status = ObligationStatus::skipped;
      }
      const bool done = status == ObligationStatus::done;
      csv.beginLine();
      csv.dateCell(d);
      csv.dateCell(d);
      csv.quotedCell(dayType);
      csv.quotedCell(title);
      csv.quotedCell(category);
      csv.quotedCell(word(status));
      if (done) {
        csv.dateCell(d);
      } else {
        csv.quotedCell(emptyCell);
      }
      csv.quotedCell(done ? oneCell : zeroCell);
      csv.quotedCell(oneCell);
      // Habits measured by a plain check end their line here after nine cells; the amount, target
      // and unit columns are filled for the other measures.
      if (amounts) {
        csv.numberCell(engine.amount(plan.id(), d));
        csv.numberCell(plan.dayTarget(d));
        csv.quotedCell(unitCell);
      }
    }

    for (const PeriodKind kind : {PeriodKind::week, PeriodKind::month}) {
      const std::string& type = periodTypes[kind == PeriodKind::week ? 0 : 1];
      // Starts with the period holding the start date, which may begin before it, and steps on
      // from the day after each period's end. The current period is included although it may end
      // after today: a start on 20 March with today at 5 May gives March, April and May.
      for (DayRange period = periodOf(kind, plan.startDate(), engine); period.start() <= today;
           period = periodOf(kind, nextDay(period.end()), engine)) {
        const auto obligation = engine.obligation(plan, kind, period);
        // A period for which the engine reports no obligation gets no line.
        if (!obligation) continue;
        doneDays.clear();
        for (LocalDate d = period.start(); d <= period.end(); d = nextDay(d)) {
          if (engine.isDoneByPlan(plan, d)) doneDays.push_back(d);
        }
        csv.beginLine();
        csv.dateCell(period.start());
        csv.dateCell(period.end());
        csv.quotedCell(type);
        csv.quotedCell(title);
        csv.quotedCell(category);
        csv.quotedCell(word(obligation->status));
        csv.dateListCell(doneDays);
        // The counts come from the engine's obligation and not from the length of the date list
        // beside them.
        csv.integerCell(obligation->completed);
        csv.integerCell(obligation->target);
        if (amounts) {
          csv.numberCell(periodAmount(plan.id(), period, engine));
          // The target can differ between days, so the line shows that of the period's first
          // active day, or of its first day when none is active.
          csv.numberCell(plan.dayTarget(plan.firstActiveDay(period).value_or(period.start())));
          csv.quotedCell(unitCell);
        }
      }
    }
  }
  return csv.take();
}

}  // namespace quelto

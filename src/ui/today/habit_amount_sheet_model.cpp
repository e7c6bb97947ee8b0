/*
 * Keeps the state behind a one-day amount field: the text, the recorded amount it was last
 * compared with, and whether the person has touched it. Filling from the store leaves the field
 * untouched, while typing, the step buttons and the norm all pass through setText, which marks it
 * and ends the following. Amounts are thousandths in 64-bit integers, and the footer, the step
 * buttons and save all read the text through reading. A save fetches the record again and looks
 * for a change made elsewhere before it records the undo entry and writes.
 */
#include "ui/today/habit_amount_sheet_model.h"

#include <algorithm>

#include <QLocale>
#include <QString>

#include "domain/date_texts.h"
#include "domain/habit_plan.h"
#include "domain/localization.h"
#include "domain/money.h"
#include "domain/white_space.h"
#include "operations/data_services.h"
#include "operations/habit_day_marking.h"
#include "operations/held_record.h"
#include "operations/undo_center.h"
#include "store/habit.h"
#include "ui/today/habit_day_actions.h"

namespace quelto {

std::int64_t shownAmount(std::int64_t recorded, const HabitQuantity& quantity) {
  if (!quantity.timed || recorded % 1000 == 0) return recorded;
  const std::int64_t whole = recorded / 1000 * 1000;
  // With a target of 20000, 12500 shows as 12000 and 20400 as 20000. With a target of 2500, 2700
  // would be cut to 2000 and look unmet, so the larger value, 2500, is shown.
  return recorded < quantity.target ? whole : std::max(whole, quantity.target);
}

// quantity_ is read through habit_ because the parameter has already been moved from; this relies
// on habit_ being declared before quantity_ in the class.
HabitAmountSheetModel::HabitAmountSheetModel(std::shared_ptr<Habit> habit, LocalDate date, LocalDate today)
    : habit_(std::move(habit)), date_(date), today_(today), quantity_(habit_->quantity(date)) {}

void HabitAmountSheetModel::setText(std::string text) {
  text_ = std::move(text);
  edited_ = true;
}

bool HabitAmountSheetModel::load(const ModelContext& context) {
  if (loaded_) return false;
  loaded_ = true;
  recorded_ = shownAmount(fetchDayAmount(*habit_, date_, context), quantity_);
  // text_ is assigned directly, since setText would set edited_ and stop follow from updating the
  // field.
  text_ = recorded_ > 0 ? milliNumberText(recorded_, 3) : std::string();
  return true;
}

bool HabitAmountSheetModel::follow(const ModelContext& context) {
  if (!loaded_ || edited_) return false;
  const std::int64_t current = shownAmount(fetchDayAmount(*habit_, date_, context), quantity_);
  // Shown amounts are compared, so for a timed habit with a target of 20000 a move from 12500 to
  // 12700 stays 12000 and leaves the text alone.
  if (current == recorded_) return false;
  recorded_ = current;
  text_ = recorded_ > 0 ? milliNumberText(recorded_, 3) : std::string();
  return true;
}

AmountReading HabitAmountSheetModel::reading() const {
  // Blank text is a readable 0, so an emptied field is valid and can be saved to clear the day.
  if (isBlankText(text_)) return {AmountReading::Fault::none, 0};
  return readTypedAmount(text_, 3);
}

std::optional<std::int64_t> HabitAmountSheetModel::value() const {
  const AmountReading read = reading();
  if (!read) return std::nullopt;
  return read.value;
}

bool HabitAmountSheetModel::isValid() const {
  const auto parsed = value();
  return parsed && *parsed >= 0;
}

std::string HabitAmountSheetModel::title() const { return habit_->title(); }

std::string HabitAmountSheetModel::header() const { return weekdayDayMonthText(date_); }

std::string HabitAmountSheetModel::unitText() const {
  return quantity_.unit.empty() ? localized("раз") : quantity_.unit;
}

std::int64_t HabitAmountSheetModel::step() const {
  return HabitQuantity::defaultStep(quantity_.target, quantity_.step, quantity_.timed);
}

std::string HabitAmountSheetModel::minusLabel() const {
  return signedMilliValueText(-step(), "");
}

std::string HabitAmountSheetModel::plusLabel() const { return signedMilliValueText(step(), ""); }

bool HabitAmountSheetModel::showsNorm() const { return quantity_.measure == HabitMeasure::atLeast; }

void HabitAmountSheetModel::stepDown() {
  const std::int64_t base = value().value_or(0);
  // Text that gives no number counts as 0. From 3000 with a step of 5000, the result of -2000 is
  // raised to 0.
  setText(milliNumberText(std::max<std::int64_t>(base - step(), 0), 3));
}

void HabitAmountSheetModel::stepUp() {
  const std::int64_t base = value().value_or(0);
  // A typed number near the 64-bit limit stays put rather than wrapping.
  const std::int64_t next = base > INT64_MAX - step() ? base : base + step();
  setText(milliNumberText(std::max<std::int64_t>(next, 0), 3));
}

void HabitAmountSheetModel::setNorm() { setText(milliNumberText(quantity_.target, 3)); }

std::string HabitAmountSheetModel::footer() const {
  // Tested first, because a number that is too large also fails isValid and would get the general
  // hint instead.
  if (reading().fault == AmountReading::Fault::tooLarge) return amountTooLargeText();
  if (!isValid()) return localized("Количество — число, например 3 или 2,5.");
  std::string rule = localized("Пустое поле или ноль снимают запись за этот день.");
  const std::string target = quantity_.targetText();
  if (target.empty()) return rule;
  // The norm ("не больше 2 чашек в день") opens the sentence here.
  QString sentence = QString::fromStdString(target);
  // sentence is not empty here, so front exists. A letter outside the basic plane takes two UTF-16
  // units, and upper-casing only the first would split the pair.
  const qsizetype first = sentence.front().isHighSurrogate() ? 2 : 1;
  sentence = QLocale(QString::fromStdString(appLocale())).toUpper(sentence.left(first)) + sentence.mid(first);
  return sentence.toStdString().append(". ").append(rule);
}

std::string HabitAmountSheetModel::refusalFor(std::int64_t amount) const {
  // The amount operation's own refusals, told before anything is claimed.
  if (date_ > today_) return localized("Будущий день нельзя отметить заранее.");
  if (habit_->isHealthFed()) return localized("Значение этой привычки приходит из «Здоровья».");
  if (habit_->measure() == HabitMeasure::check) return localized("У этой привычки нет количества.");
  // Zero passes on an inactive day, so a record left there can still be removed.
  if (amount > 0 && !habit_->plan().isActive(date_)) {
    return localized("В этот день привычка не действует: она на паузе, в архиве или ещё не началась.");
  }
  return {};
}

HabitAmountSheetModel::SaveOutcome HabitAmountSheetModel::save(ModelContext& context, DataServices& services,
                                                               UndoCenter& undo) {
  refusal_.clear();
  const auto parsed = value();
  if (!parsed || *parsed < 0) return SaveOutcome::refused;
  // The sheet may stay open across a reload of the store: it writes into
  // the habit the store holds now, and fails aloud when it holds none.
  auto stored = recordToChange<Habit>(habit_->id(), context, services);
  if (!stored) return SaveOutcome::failed;
  habit_ = std::move(stored);
  const std::int64_t current = shownAmount(fetchDayAmount(*habit_, date_, context), quantity_);
  // This comes before the conflict check: if the field was filled from 3000, the record became
  // 5000 elsewhere and 5000 is typed, both agree and nothing needs writing.
  if (*parsed == current) return SaveOutcome::unchanged;
  // Typing 4000 in that case is refused once; recorded_ is then 5000, so a second save gets past
  // this check unless the record has moved again.
  if (loaded_ && current != recorded_) {
    // Written over silently, the other change would be lost.
    recorded_ = current;
    refusal_ = localizedFormat("Пока форма была открыта, запись изменилась: теперь %@. Сохраните ещё раз, чтобы "
                               "записать введённое.",
                               {milliValueText(current, quantity_.unit)});
    return SaveOutcome::refused;
  }
  if (std::string why = refusalFor(*parsed); !why.empty()) {
    refusal_ = std::move(why);
    return SaveOutcome::refused;
  }
  undo.showHabitMarks(*habit_, DayRange(date_), localizedFormat("Записано: %@", {habit_->title()}), context);
  // setHabitAmount reports only true or false, so the failure counter is compared before and after
  // to tell a failed save from a refusal.
  const std::int64_t failuresBefore = services.savePath().saveFailureCount();
  if (setHabitAmount(*habit_, *parsed, date_, today_, "", context, services)) return SaveOutcome::saved;
  if (services.savePath().saveFailureCount() != failuresBefore) return SaveOutcome::failed;
  // Refused for a reason not foreseen above: nothing was written, so the
  // entry must not claim it was.
  undo.clear();
  refusal_ = localized("Запись не сохранена.");
  return SaveOutcome::refused;
}

}  // namespace quelto

/*
 * Keeps what is typed about one goal value and turns it into a stored record. parsedAmount is the
 * one reading of the text that canSave, footer and save rely on, so the button, the hint and the
 * write follow the same number. save and remove first move onto the records the store holds now,
 * then change them, save, and offer an undo only once the save went through. An existing log is
 * corrected in place; without one, save inserts a new record.
 */
#include "ui/goals/logs/goal_log_form.h"

#include <cstdlib>
#include <limits>

#include "domain/amount_reading.h"
#include "domain/decimal.h"
#include "domain/goal_kind.h"
#include "domain/goal_status.h"
#include "domain/localization.h"
#include "domain/money.h"
#include "operations/data_services.h"
#include "operations/held_record.h"
#include "operations/log_snapshot.h"
#include "operations/save_path.h"
#include "operations/undo_center.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/model_context.h"

namespace quelto {

GoalLogForm::GoalLogForm(std::shared_ptr<Goal> goal, std::shared_ptr<GoalLog> log, LocalDate today)
    : date(today), goal_(std::move(goal)), log_(std::move(log)), today_(today) {}

bool GoalLogForm::isSavings() const { return GoalKind::fromRawValue(goal_->kindRaw()) == GoalKind::savings; }

// The scale of the stored integer: in a currency with 2 digits "12,50" is 1250, while a
// measurement of "79,5" is 79500.
std::int64_t GoalLogForm::digits() const {
  return isSavings() ? Money::currency(goal_->currencyCode()).digits : 3;
}

std::optional<std::int64_t> GoalLogForm::parsedAmount() const { return Money::parseMinor(amountText, digits()); }

std::string GoalLogForm::title() const {
  if (log_) return localized(isSavings() ? "Запись" : "Замер");
  return localized(isSavings() ? "Новый взнос" : "Новый замер");
}

std::string GoalLogForm::amountLabel() const {
  if (isSavings()) return localized("Сумма");
  return goal_->metricName().empty() ? localized("Значение") : goal_->metricName();
}

std::string GoalLogForm::unitText() const {
  return isSavings() ? Money::currency(goal_->currencyCode()).symbol : goal_->unit();
}

bool GoalLogForm::canSave() const {
  const auto amount = parsedAmount();
  // The savings amount is typed without its sign, which isWithdrawal supplies, so it must be above
  // zero; a measurement may also be 0.
  return amount.has_value() && (!isSavings() || *amount > 0);
}

std::string GoalLogForm::footer() const {
  if (!amountText.empty() && !parsedAmount()) {
    // The text is read a second time to learn why it failed, since parsedAmount tells only that it
    // did.
    if (readTypedAmount(amountText, digits()).fault == AmountReading::Fault::tooLarge) return amountTooLargeText();
    return localized(isSavings() ? "Сумма — число, например 150 или 12,50." : "Значение — число, например 79,5.");
  }
  if (isSavings()) {
    return localized("Списание уменьшает собранную сумму. Ошибочную запись можно исправить или удалить.");
  }
  return {};
}

bool GoalLogForm::load() {
  // A second call would overwrite what has been typed since the first.
  if (loaded_) return false;
  loaded_ = true;
  date = today_;
  if (!log_) return true;
  // A stored day key that cannot be read as a date gives 1 January 1970.
  date = LocalDate::fromDayKey(log_->dateKey()).value_or(LocalDate(1970, 1, 1));
  note = log_->note();
  if (isSavings()) {
    // The stored sign becomes the switch and the field gets the magnitude: -1250 in a 2-digit
    // currency is a write-off of 12.50. save puts the sign back.
    isWithdrawal = log_->value() < 0;
    // The magnitude of the smallest value does not fit: it stays one unit short.
    amountText = milliNumberText(saturatingAbs(log_->value()), digits());
  } else {
    amountText = milliNumberText(log_->value(), 3);
  }
  return true;
}

std::string GoalLogForm::valueText(std::int64_t amount) const {
  return isSavings() ? Money::text(amount, goal_->currencyCode(), true) : milliValueText(amount, goal_->unit());
}

bool GoalLogForm::followStore(ModelContext& context, DataServices& services) {
  // The sheet may stay open across a reload of the store: it writes into
  // the records the store holds now, and fails aloud when it holds none.
  return followRecords(goal_, log_, context, services);
}

bool GoalLogForm::save(ModelContext& context, DataServices& services, UndoCenter& undo) {
  auto amount = parsedAmount();
  // Repeats the rule of canSave, so a direct call with a refused amount writes nothing.
  if (!amount || (isSavings() && *amount <= 0)) return false;
  // Comes before any write, because the records held since the form opened may no longer be the
  // store's.
  if (!followStore(context, services)) return false;
  if (isSavings() && isWithdrawal) *amount = -*amount;
  // A day after today is held to today.
  const LocalDate day = date > today_ ? today_ : date;
  const std::string text = valueText(*amount);
  if (log_) {
    // Taken before the setters run; later it would hold the corrected values and the undo would
    // bring back nothing.
    const LogSnapshot snapshot = LogSnapshot::fromGoalLog(*log_);
    log_->setDateKey(day.dayKey());
    log_->setValue(*amount);
    log_->setNote(Goal::trimmed(note));
    if (!services.savePath().saveOrRollback(context)) return false;
    undo.show(UndoCenter::RestoreGoalLog{snapshot}, localizedFormat("Запись исправлена: %@", {text}));
    return true;
  }
  auto log = std::make_shared<GoalLog>(Uuid::generate(), goal_->id(), day, *amount, Goal::trimmed(note), services.now());
  context.insert(log);
  const auto status = GoalStatus::fromRawValue(goal_->statusRaw());
  // The first record starts the goal: a not started or unreadable status becomes in progress, any
  // other stays. It is set before the save so that it is stored along with the record.
  if (!status || *status == GoalStatus::notStarted) goal_->setStatus(GoalStatus::inProgress, services.now());
  if (!services.savePath().saveOrRollback(context)) return false;
  // Reported for new records only, not for corrections or deletions.
  services.reportAction();
  // Undoing an addition needs just the id of the record to remove, so no snapshot is taken.
  undo.show(UndoCenter::RemoveGoalLog{log->id()},
            localizedFormat(isSavings() ? "Записано: %@" : "Замер: %@", {text}));
  return true;
}

bool GoalLogForm::remove(ModelContext& context, DataServices& services, UndoCenter& undo) {
  if (!log_ || !followStore(context, services)) return false;
  // The snapshot must precede the removal, as it is all the undo has to rebuild the record from.
  const LogSnapshot snapshot = LogSnapshot::fromGoalLog(*log_);
  context.remove(log_);
  if (!services.savePath().saveOrRollback(context)) return false;
  undo.show(UndoCenter::RestoreGoalLog{snapshot}, localized("Запись удалена"));
  return true;
}

}  // namespace quelto

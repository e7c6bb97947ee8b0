#include "ui/goals/maintenance/maintenance_editor_model.h"

#include <algorithm>

#include "domain/amount_reading.h"
#include "domain/goal_kind.h"
#include "domain/localization.h"
#include "domain/money.h"
#include "domain/schedule_texts.h"
#include "domain/white_space.h"
#include "operations/goal_maintenance.h"
#include "operations/held_record.h"
#include "store/goal.h"

namespace quelto {

MaintenanceEditorModel::MaintenanceEditorModel(std::shared_ptr<Goal> goal) : goal_(std::move(goal)) {}

bool MaintenanceEditorModel::showsRange() const {
  const auto kind = GoalKind::fromRawValue(goal_->kindRaw());
  return kind && kind->isMeasured();
}

std::string MaintenanceEditorModel::unitText() const { return goal_->unit(); }

std::string MaintenanceEditorModel::everyText() const { return everyDaysText(every); }

std::optional<std::string> MaintenanceEditorModel::validationMessage() const {
  // A hidden range line holds the bounds as loaded, and a stored bound that
  // no longer reads could not be mended there.
  if (!showsRange()) return std::nullopt;
  for (const std::string* text : {&lowText, &highText}) {
    if (isBlankText(*text)) continue;
    switch (readTypedAmount(*text, 3).fault) {
      case AmountReading::Fault::none: break;
      case AmountReading::Fault::notANumber: return localized("Значение — число, например 79,5.");
      case AmountReading::Fault::tooLarge: return amountTooLargeText();
    }
  }
  return std::nullopt;
}

bool MaintenanceEditorModel::load(std::int64_t nowMinutes) {
  if (loaded_) return false;
  loaded_ = true;
  rule = goal_->maintRule();
  lowText = goal_->maintLowMilli() ? milliNumberText(*goal_->maintLowMilli(), 3) : std::string();
  highText = goal_->maintHighMilli() ? milliNumberText(*goal_->maintHighMilli(), 3) : std::string();
  every = std::clamp<std::int64_t>(goal_->maintEveryDays(), kMinEvery, kMaxEvery);
  reminder = goal_->maintReminder();
  const std::int64_t minutes = goal_->maintReminderMinutes();
  timeMinutes = minutes >= 0 && minutes < 24 * 60 ? minutes : nowMinutes;
  return true;
}

bool MaintenanceEditorModel::save(LocalDate today, ModelContext& context, DataServices& services) const {
  if (validationMessage()) return false;
  // The sheet may stay open across a reload of the store: it writes into
  // the goal the store holds now, and fails aloud when it holds none.
  const auto stored = recordToChange<Goal>(goal_->id(), context, services);
  if (!stored) return false;
  Goal& goal = *stored;
  goal.setMaintRule(Goal::trimmed(rule));
  // Bounds are read even when the range line is hidden: they then hold
  // what was loaded.
  goal.setMaintLowMilli(Money::parseMinor(lowText, 3));
  goal.setMaintHighMilli(Money::parseMinor(highText, 3));
  goal.setMaintEveryDays(std::clamp<std::int64_t>(every, kMinEvery, kMaxEvery));
  goal.setMaintReminder(reminder);
  goal.setMaintReminderMinutes(std::clamp<std::int64_t>(timeMinutes, 0, 24 * 60 - 1));
  startGoalMaintenance(goal, today, context, services);
  return reminder;
}

}  // namespace quelto

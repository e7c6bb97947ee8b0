/*
 * Evaluates a plan action for the period around today and performs the row's one-click writes. The
 * constructor computes the status once from the entries it is given, while the title, style and
 * caption are read from the tracker on each call. toggleToday() and addValue() write through the
 * operations layer and then show an undo entry, but leave this object's entries and status as they
 * were. A new model is therefore needed to see the result of a write.
 */
#include "ui/goals/plan/plan_tracker_row_model.h"

#include <algorithm>

#include "domain/localization.h"
#include "domain/money.h"
#include "domain/number_pieces.h"
#include "domain/tracker_spec.h"
#include "operations/data_services.h"
#include "operations/goal_trackers.h"
#include "operations/save_path.h"
#include "operations/undo_center.h"
#include "store/goal_tracker.h"
#include "store/model_context.h"
#include "store/tracker_log.h"
#include "domain/period.h"

namespace quelto {

namespace {

// Appends in place: GCC 12 misreports chains of `+` on strings at -O3.
std::string joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) text.append(part);
  return text;
}

}  // namespace

PlanTrackerRowModel::PlanTrackerRowModel(std::shared_ptr<GoalTracker> tracker, std::vector<TrackerEntry> entries,
                                         LocalDate today, PeriodCalendar calendar)
    : tracker_(std::move(tracker)), entries_(std::move(entries)), today_(today), calendar_(calendar) {
  // The parameters have been moved from by now, so the body reads the members instead.
  const TrackerSpec spec = tracker_->spec();
  // The range is the whole day, week or other period of the spec that holds today, not a span
  // ending today.
  const TrackerPeriodResult result = spec.evaluate(entries_, periodKindRange(spec.period, today_, calendar_), today_);
  statusText_ = result.statusText(spec);
  status_ = result.status;
}

TrackerStyle PlanTrackerRowModel::style() const { return tracker_->spec().style; }

std::string PlanTrackerRowModel::title() const { return tracker_->title(); }

std::string PlanTrackerRowModel::statusText() const { return statusText_; }

PlanTrackerRowModel::StatusInk PlanTrackerRowModel::statusInk() const {
  switch (status_) {
    case PlanStatus::met: return StatusInk::green;
    case PlanStatus::noData:
    case PlanStatus::notMet: return StatusInk::secondary;
    // Any status not named above gets the ordinary text colour.
    default: return StatusInk::primary;
  }
}

std::string PlanTrackerRowModel::caption() const {
  const TrackerSpec spec = tracker_->spec();
  std::string caption = spec.aggregationCaption();
  if (spec.threshold != TrackerThreshold::none) {
    // A threshold without a text of its own leaves the aggregation caption alone, with no dangling
    // separator.
    if (const auto bound = spec.thresholdText()) caption = joined({caption, " · ", *bound});
  }
  return caption;
}

bool PlanTrackerRowModel::markedToday() const {
  // One entry dated today is enough, whatever its value; several count the same as one.
  return std::any_of(entries_.begin(), entries_.end(), [this](const TrackerEntry& e) { return e.date == today_; });
}

std::string PlanTrackerRowModel::controlAccessibleName() const {
  switch (style()) {
    case TrackerStyle::check:
      return joined({title(), ": ", localized(markedToday() ? "отмечено сегодня" : "не отмечено сегодня")});
    case TrackerStyle::counter: return quickValueAccessibleName(counterButton());
    case TrackerStyle::number: return localizedFormat("Записать своё значение: %@", {title()});
  }
  return {};
}

std::vector<QuickValueButton> PlanTrackerRowModel::quickValueButtons() const {
  const TrackerSpec spec = tracker_->spec();
  // For an aggregation that is not additive, one more click would not add to a total, so no
  // buttons are offered.
  if (spec.style != TrackerStyle::number || !spec.isAdditive()) return {};
  std::vector<QuickValueButton> buttons;
  for (const std::int64_t value : tracker_->quickValues()) {
    if (buttons.size() == 2) break;
    buttons.push_back({unitValueText(value, spec.unit, true), value});
  }
  return buttons;
}

// Values are kept in thousandths, so 1000 is one event and is labelled "+1".
QuickValueButton PlanTrackerRowModel::counterButton() { return {signedMilliValueText(1000, ""), 1000}; }

std::string PlanTrackerRowModel::quickValueAccessibleName(const QuickValueButton& button) const {
  return joined({title(), localized(": добавить "), button.label});
}

void PlanTrackerRowModel::toggleToday(ModelContext& context, DataServices& services, UndoCenter& undo) const {
  const TrackerDayToggle toggled = toggleTrackerDay(*tracker_, today_, context, services);
  if (toggled.added) {
    // The undo is the opposite of what happened: a new mark is undone by removing its log by id, a
    // cleared one by restoring the removed logs. If the toggle reports neither, nothing was
    // changed and no undo is shown.
    undo.show(UndoCenter::RemoveTrackerLogs{{toggled.added->id()}}, joined({localized("Отмечено: "), title()}));
  } else if (!toggled.removed.empty()) {
    undo.show(UndoCenter::RestoreTrackerLogs{toggled.removed}, joined({localized("Отметка снята: "), title()}));
  }
}

bool PlanTrackerRowModel::addValue(std::int64_t value, const std::string& label, ModelContext& context,
                                   DataServices& services, UndoCenter& undo) const {
  const auto log = addTrackerLog(*tracker_, today_, value, std::string(), context, services);
  // Without a log there is nothing to take back, so the undo centre is left untouched and the
  // caller gets false.
  if (!log) return false;
  undo.show(UndoCenter::RemoveTrackerLogs{{log->id()}}, localizedFormat("%@: %@", {title(), label}));
  return true;
}

}  // namespace quelto

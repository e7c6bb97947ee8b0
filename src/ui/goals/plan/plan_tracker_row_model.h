#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "domain/plan_status.h"
#include "domain/tracker_entry.h"
#include "domain/tracker_kinds.h"

namespace quelto {

class DataServices;
class GoalTracker;
class ModelContext;
class UndoCenter;

// One one-click button of a plan action's row.
struct QuickValueButton {
  std::string label;  // "+1", "+30 мин"
  std::int64_t value = 0;

  friend bool operator==(const QuickValueButton&, const QuickValueButton&) = default;
};

// What a plan action's row shows and does for the period containing today:
// the status, the caption, the control at the right end (check box, "+1",
// or the own-value button) and up to two quick values; a tick, "+1" and a
// quick value write and save at once and leave an undo entry. The period is
// evaluated once, when the model is made (after every save): its status and
// ink are read at every paint. Main thread only.
class PlanTrackerRowModel {
 public:
  enum class StatusInk { green, primary, secondary };

  PlanTrackerRowModel(std::shared_ptr<GoalTracker> tracker, std::vector<TrackerEntry> entries, LocalDate today,
                      PeriodCalendar calendar);

  const std::shared_ptr<GoalTracker>& tracker() const { return tracker_; }
  TrackerStyle style() const;
  std::string title() const;
  std::string statusText() const;
  StatusInk statusInk() const;
  // The aggregation caption and, with a threshold, " · " and the bound.
  std::string caption() const;
  bool markedToday() const;
  // Accessibility of the control: for a check, "<title>: отмечено сегодня"…
  std::string controlAccessibleName() const;
  // Only for the number style with an additive aggregation: the first two
  // quick values.
  std::vector<QuickValueButton> quickValueButtons() const;
  // The "+1" of a counter.
  static QuickValueButton counterButton();
  std::string quickValueAccessibleName(const QuickValueButton& button) const;

  // Marks or unmarks today; records "Отмечено: …" or "Отметка снята: …".
  void toggleToday(ModelContext& context, DataServices& services, UndoCenter& undo) const;
  // Adds one entry of `value` for today; records "<title>: <label>".
  bool addValue(std::int64_t value, const std::string& label, ModelContext& context, DataServices& services,
                UndoCenter& undo) const;

 private:
  std::shared_ptr<GoalTracker> tracker_;
  std::vector<TrackerEntry> entries_;
  LocalDate today_;
  PeriodCalendar calendar_;
  std::string statusText_;
  PlanStatus status_ = PlanStatus::noData;
};

}  // namespace quelto

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/period_kind.h"
#include "domain/tracker_kinds.h"

namespace quelto {

class DataServices;
class Goal;
class GoalTracker;
class ModelContext;

// The decisions of the plan action editor: the typed settings of a new or
// edited action, which rows and cards show, the first problem of the input,
// and saving or deleting the action. Everything stays typed text until
// `save`; `load` fills the state once. No undo entry is recorded. The
// records must outlive the model. Main thread only.
class TrackerEditorModel {
 public:
  TrackerEditorModel(std::shared_ptr<Goal> goal, std::shared_ptr<GoalTracker> tracker);

  const std::shared_ptr<GoalTracker>& tracker() const { return tracker_; }
  // "Действие" or "Новое действие".
  std::string title() const;

  // Fills the state from the edited action the first time; returns whether
  // it did anything.
  bool load();
  bool loaded() const { return loaded_; }

  // The pieces of a quick-values text: cut at every space and ";", empty
  // pieces dropped, nothing else trimmed ("2 5;10" → "2", "5", "10"; a tab
  // stays inside its piece).
  static std::vector<std::string> splitQuickValues(std::string_view text);
  // The readable quick values in thousandths, in order (zero, negative and
  // repeated values kept; the store keeps only those above zero).
  std::vector<std::int64_t> quickValues() const;
  // The localized first problem of the input, or none: a missing name, a
  // shown quick value that is no number, not above zero or too large, a shown
  // bound too large, missing or below the other.
  std::optional<std::string> validationMessage() const;
  // The fields that take typed numbers.
  enum class NumberField { quickValues, low, high };
  static constexpr NumberField kNumberFields[] = {NumberField::quickValues, NumberField::low, NumberField::high};
  // Why the text typed into `field` is refused; none while it reads, while
  // it is left empty (the bar asks for what is missing) and while the field
  // is not shown. A reversed range is the upper bound's.
  std::optional<std::string> refusal(NumberField field) const;
  // The message the bar shows: a typed number refused at once, any other
  // problem only once something is typed as the name.
  std::optional<std::string> shownValidationMessage() const;

  // What is shown.
  bool showsUnitAndAggregation() const { return style == TrackerStyle::number; }
  bool showsQuickValues() const;
  bool showsLowBound() const { return threshold == TrackerThreshold::min || threshold == TrackerThreshold::range; }
  bool showsHighBound() const { return threshold == TrackerThreshold::max || threshold == TrackerThreshold::range; }
  std::string lowBoundLabel() const;
  std::string highBoundLabel() const;
  // The unit after a bound: the typed unit for numbers, "раз" otherwise.
  std::string boundUnit() const;
  std::string styleFooter() const;

  // Stores the action and saves; true when the store saved (the sheet
  // closes). Does nothing (false) while the input has a problem.
  bool save(ModelContext& context, DataServices& services);
  // Deletes the edited action with all its entries and saves; true on success.
  bool remove(ModelContext& context, DataServices& services);

  std::string name;
  std::string unit;
  TrackerStyle style = TrackerStyle::number;
  TrackerAggregation aggregation = TrackerAggregation::sum;
  PeriodKind period = PeriodKind::week;
  TrackerThreshold threshold = TrackerThreshold::none;
  std::string lowText;
  std::string highText;
  std::string quickText;

 private:
  std::shared_ptr<Goal> goal_;
  std::shared_ptr<GoalTracker> tracker_;
  bool loaded_ = false;
};

}  // namespace quelto

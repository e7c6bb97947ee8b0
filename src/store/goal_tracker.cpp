/*
 * Keeps one goal action as a flat row and translates between that row and the values callers work
 * with. Getters read the row through fields() and setters write it through setField, so settings
 * stay raw texts and bytes until spec() or quickValues() interprets them. spec() turns the four
 * raw texts into enum values, and setSpec() writes the same fields back. quickValues() and
 * quickActionTitle() both take the style from spec(), so an unknown style text acts as a number in
 * both.
 */
#include "store/goal_tracker.h"

#include <utility>

#include "domain/localization.h"
#include "domain/period_kind.h"
#include "domain/text_length.h"
#include "domain/tracker_kinds.h"
#include "domain/unit_words.h"
#include "domain/white_space.h"
#include "store/json_fields.h"

namespace quelto {

GoalTracker::GoalTracker(const Uuid& id, const Uuid& goalID, std::string title, std::string unit,
                         std::int64_t sortOrder, Instant createdAt) {
  // Going through the setters puts title and unit through oneLineText. The settings not named here
  // keep the initial values of GoalTrackerFields.
  setCreatedAt(createdAt);
  setId(id);
  setGoalID(goalID);
  setTitle(std::move(title));
  setUnit(std::move(unit));
  setSortOrder(sortOrder);
}

const Uuid& GoalTracker::id() const { return fields().id; }
const Uuid& GoalTracker::goalID() const { return fields().goalID; }
const std::string& GoalTracker::title() const { return fields().title; }
const std::string& GoalTracker::unit() const { return fields().unit; }
std::int64_t GoalTracker::sortOrder() const { return fields().sortOrder; }
Instant GoalTracker::createdAt() const { return fields().createdAt; }
const std::string& GoalTracker::styleRaw() const { return fields().styleRaw; }
const std::string& GoalTracker::aggregationRaw() const { return fields().aggregationRaw; }
const std::string& GoalTracker::periodRaw() const { return fields().periodRaw; }
const std::string& GoalTracker::thresholdRaw() const { return fields().thresholdRaw; }
std::int64_t GoalTracker::lowMilli() const { return fields().lowMilli; }
std::int64_t GoalTracker::highMilli() const { return fields().highMilli; }
const Bytes& GoalTracker::quickValuesData() const { return fields().quickValuesData; }

void GoalTracker::setId(const Uuid& value) { setField(&Fields::id, value); }
void GoalTracker::setGoalID(const Uuid& value) { setField(&Fields::goalID, value); }
void GoalTracker::setTitle(std::string value) { setField(&Fields::title, oneLineText(value)); }
void GoalTracker::setUnit(std::string value) { setField(&Fields::unit, oneLineText(value)); }
void GoalTracker::setSortOrder(std::int64_t value) { setField(&Fields::sortOrder, value); }
void GoalTracker::setCreatedAt(Instant value) { setField(&Fields::createdAt, value); }
// The raw texts are stored unchecked; an unknown one is replaced only in what spec() returns.
void GoalTracker::setStyleRaw(std::string value) { setField(&Fields::styleRaw, std::move(value)); }
void GoalTracker::setAggregationRaw(std::string value) { setField(&Fields::aggregationRaw, std::move(value)); }
void GoalTracker::setPeriodRaw(std::string value) { setField(&Fields::periodRaw, std::move(value)); }
void GoalTracker::setThresholdRaw(std::string value) { setField(&Fields::thresholdRaw, std::move(value)); }
void GoalTracker::setLowMilli(std::int64_t value) { setField(&Fields::lowMilli, value); }
void GoalTracker::setHighMilli(std::int64_t value) { setField(&Fields::highMilli, value); }
void GoalTracker::setQuickValuesData(Bytes value) { setField(&Fields::quickValuesData, std::move(value)); }

TrackerSpec GoalTracker::spec() const {
  TrackerSpec spec;
  // Only check and counter are read; "number" and every other text is number.
  const std::optional<TrackerStyle> style = trackerStyleFromRawValue(styleRaw());
  spec.style = style.value_or(TrackerStyle::number);
  // The fallbacks equal the initial values in GoalTrackerFields. The row itself is not corrected,
  // but passing the result to setSpec() is: a periodRaw of "xyz" reads as week and is then written
  // back as week's raw text.
  spec.aggregation = trackerAggregationFromRawValue(aggregationRaw()).value_or(TrackerAggregation::sum);
  spec.period = periodKindFromRawValue(periodRaw()).value_or(PeriodKind::week);
  spec.threshold = trackerThresholdFromRawValue(thresholdRaw()).value_or(TrackerThreshold::none);
  spec.low = lowMilli();
  spec.high = highMilli();
  spec.unit = unit();
  return spec;
}

void GoalTracker::setSpec(const TrackerSpec& spec) {
  setStyleRaw(std::string(rawValue(spec.style)));
  setAggregationRaw(std::string(rawValue(spec.aggregation)));
  setPeriodRaw(std::string(rawValue(spec.period)));
  setThresholdRaw(std::string(rawValue(spec.threshold)));
  setLowMilli(spec.low);
  setHighMilli(spec.high);
  // The unit passes through oneLineText here, so spec() may return it in a different form than it
  // was given.
  setUnit(spec.unit);
}

std::vector<std::int64_t> GoalTracker::quickValues() const {
  // A stored list wins for every style; the style matters only once the list turns out empty.
  std::vector<std::int64_t> stored = json_fields::decodeIntegers(quickValuesData());
  if (!stored.empty()) return stored;
  // The qualification is needed because the member function of the same name hides the free one.
  if (spec().style == TrackerStyle::number) return quelto::quickValues(unit());
  return {};
}

void GoalTracker::setQuickValues(const std::vector<std::int64_t>& values) {
  std::vector<std::int64_t> kept;
  for (const std::int64_t value : values) {
    // For example {5000, 0, -1, 5000} is kept as {5000, 5000}. If nothing is left, a number action
    // reads back its unit's defaults, not an empty list.
    if (value > 0) kept.push_back(value);
  }
  setQuickValuesData(json_fields::encodeIntegers(kept));
}

std::string GoalTracker::quickActionTitle() const {
  // Check and counter return before the unit is looked at, so a counter in minutes still gets the
  // "+1" caption.
  switch (spec().style) {
    case TrackerStyle::check:
      return localizedFormat("Отметить: %@", {title()});
    case TrackerStyle::counter:
      return localizedFormat("+1: %@", {title()});
    case TrackerStyle::number:
      break;
  }
  if (minuteUnitWords().contains(normalizedUnitWord(unit())) || isTimeUnit(unit())) return localized("Добавить время");
  return localizedFormat("Записать: %@", {title()});
}

// Works on the bare fields, without the setters. The title uses the default limit of
// elideLongName, while the unit passes its own.
void GoalTracker::fitStored(GoalTrackerFields& fields) {
  elideLongName(fields.title);
  elideLongName(fields.unit, kMaxUnitLength);
}

}  // namespace quelto

/*
 * Turns a habit's stored JSON bytes, day keys and raw texts into the schedule, amounts and
 * reminders callers ask for, and writes such values back. rules() and pauses() parse their bytes
 * on each call, while plan() asks the shared HabitPlanCache first and builds a HabitPlan only on a
 * miss. quantity() takes the day's target from that plan. On the way in, setRules(), setPauses()
 * and setStartKey() check the days before storing anything; setRulesData() and setPausesData()
 * take bytes as they come.
 */
#include "store/habit.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "domain/day_range.h"
#include "domain/habit_plan.h"
#include "domain/local_date.h"
#include "domain/localization.h"
#include "domain/schedule_rule.h"
#include "domain/text_length.h"
#include "domain/white_space.h"
#include "platform/domain_json.h"
#include "platform/json_text.h"
#include "store/habit_plan_cache.h"
#include "store/json_fields.h"

namespace quelto {
namespace {

// A JSON list from a "Data" field; empty when the bytes do not decode as a
// whole (one bad element empties the list).
template <class T>
std::vector<T> decodeList(const Bytes& data) {
  // Covers both the parsing and the conversion of the elements. Callers cannot tell undecodable
  // bytes from a stored empty list, since both come back empty.
  try {
    const nlohmann::json json = parseJsonText(data);
    if (!json.is_array()) return {};
    return json.get<std::vector<T>>();
  } catch (const std::exception&) {
    return {};
  }
}

template <class T>
Bytes encodeList(const std::vector<T>& values) {
  // A failed encoding, such as a text that is not valid UTF-8, gives empty bytes in place of an
  // exception.
  try {
    const std::string text = nlohmann::json(values).dump();
    return Bytes(text.begin(), text.end());
  } catch (const std::exception&) {
    return {};
  }
}

// Gives plan() and latestRule() a start day even when the stored key names none.
LocalDate dayOrEpoch(std::int64_t key) { return LocalDate::fromDayKey(key).value_or(LocalDate()); }

}  // namespace

Habit::Habit(const Uuid& id, std::string title, LocalDate start, const ScheduleRule& rule, std::int64_t sortOrder,
             Instant createdAt) {
  setCreatedAt(createdAt);
  setId(id);
  setTitle(std::move(title));
  // The setter reports a refusal by its result, which a constructor cannot pass on, so it becomes
  // an exception and no half-filled habit reaches the caller.
  if (!setStartKey(start.dayKey())) throw std::invalid_argument("habit start outside 1900–9999: " + start.text());
  setSortOrder(sortOrder);
  if (!setRules({rule})) throw std::invalid_argument("rule outside 1900–9999: " + rule.effectiveFrom.text());
}

// Both end years count: the last day of 1899 is refused, the first of 1900 accepted.
bool Habit::isStorableDay(LocalDate day) { return day.year() >= 1900 && day.year() <= 9999; }

const Uuid& Habit::id() const { return fields().id; }
const std::string& Habit::title() const { return fields().title; }
const std::string& Habit::details() const { return fields().details; }
const std::string& Habit::category() const { return fields().category; }
const std::string& Habit::colorName() const { return fields().colorName; }
const std::string& Habit::iconName() const { return fields().iconName; }
std::int64_t Habit::startKey() const { return fields().startKey; }
const Bytes& Habit::rulesData() const { return fields().rulesData; }
const Bytes& Habit::pausesData() const { return fields().pausesData; }
const std::optional<std::int64_t>& Habit::archivedFromKey() const { return fields().archivedFromKey; }
std::int64_t Habit::sortOrder() const { return fields().sortOrder; }
bool Habit::reminderEnabled() const { return fields().reminderEnabled; }
std::int64_t Habit::reminderMinutes() const { return fields().reminderMinutes; }
const std::optional<Uuid>& Habit::goalID() const { return fields().goalID; }
Instant Habit::createdAt() const { return fields().createdAt; }
const std::string& Habit::measureRaw() const { return fields().measureRaw; }
const std::string& Habit::unit() const { return fields().unit; }
std::int64_t Habit::stepMilli() const { return fields().stepMilli; }
bool Habit::timed() const { return fields().timed; }
const std::string& Habit::healthMetricRaw() const { return fields().healthMetricRaw; }
const Bytes& Habit::extraRemindersData() const { return fields().extraRemindersData; }
bool Habit::placeOn() const { return fields().placeOn; }
const std::string& Habit::placeName() const { return fields().placeName; }
double Habit::placeLatitude() const { return fields().placeLatitude; }
double Habit::placeLongitude() const { return fields().placeLongitude; }
double Habit::placeRadius() const { return fields().placeRadius; }
bool Habit::placeOnArrive() const { return fields().placeOnArrive; }

void Habit::setId(const Uuid& value) { setField(&Fields::id, value); }
void Habit::setTitle(std::string value) { setField(&Fields::title, oneLineText(value)); }
void Habit::setDetails(std::string value) { setField(&Fields::details, std::move(value)); }
void Habit::setCategory(std::string value) { setField(&Fields::category, oneLineText(value)); }
void Habit::setColorName(std::string value) { setField(&Fields::colorName, std::move(value)); }
void Habit::setIconName(std::string value) { setField(&Fields::iconName, std::move(value)); }
bool Habit::setStartKey(std::int64_t value) {
  // fromDayKey accepts exactly the real days of the years 1900–9999.
  if (!LocalDate::fromDayKey(value)) return false;
  setField(&Fields::startKey, value);
  return true;
}
void Habit::setRulesData(Bytes value) { setField(&Fields::rulesData, std::move(value)); }
void Habit::setPausesData(Bytes value) { setField(&Fields::pausesData, std::move(value)); }
void Habit::setArchivedFromKey(std::optional<std::int64_t> value) { setField(&Fields::archivedFromKey, value); }
void Habit::setSortOrder(std::int64_t value) { setField(&Fields::sortOrder, value); }
void Habit::setReminderEnabled(bool value) { setField(&Fields::reminderEnabled, value); }
// Stored as given; the clamp to the minutes of a day is in setReminderTimes().
void Habit::setReminderMinutes(std::int64_t value) { setField(&Fields::reminderMinutes, value); }
void Habit::setGoalID(std::optional<Uuid> value) { setField(&Fields::goalID, value); }
void Habit::setCreatedAt(Instant value) { setField(&Fields::createdAt, value); }
void Habit::setMeasureRaw(std::string value) { setField(&Fields::measureRaw, std::move(value)); }
void Habit::setUnit(std::string value) { setField(&Fields::unit, oneLineText(value)); }
void Habit::setStepMilli(std::int64_t value) { setField(&Fields::stepMilli, value); }
void Habit::setTimed(bool value) { setField(&Fields::timed, value); }
void Habit::setHealthMetricRaw(std::string value) { setField(&Fields::healthMetricRaw, std::move(value)); }
void Habit::setExtraRemindersData(Bytes value) { setField(&Fields::extraRemindersData, std::move(value)); }
void Habit::setPlaceOn(bool value) { setField(&Fields::placeOn, value); }
void Habit::setPlaceName(std::string value) { setField(&Fields::placeName, oneLineText(value)); }
void Habit::setPlaceLatitude(double value) { setField(&Fields::placeLatitude, value); }
void Habit::setPlaceLongitude(double value) { setField(&Fields::placeLongitude, value); }
void Habit::setPlaceRadius(double value) { setField(&Fields::placeRadius, value); }
void Habit::setPlaceOnArrive(bool value) { setField(&Fields::placeOnArrive, value); }

// Decoded anew on each call, so keep the result when it is needed more than once.
std::vector<ScheduleRule> Habit::rules() const { return decodeList<ScheduleRule>(rulesData()); }

std::vector<DayRange> Habit::pauses() const { return decodeList<DayRange>(pausesData()); }

std::optional<LocalDate> Habit::archivedFrom() const {
  if (!archivedFromKey()) return std::nullopt;
  // A key that names no day makes the habit read as not archived, although archivedFromKey() still
  // holds a value.
  return LocalDate::fromDayKey(*archivedFromKey());
}

HabitMeasure Habit::measure() const {
  const std::optional<HabitMeasure> measure = habitMeasureFromRawValue(measureRaw());
  return measure.value_or(HabitMeasure::check);
}

std::vector<std::int64_t> Habit::reminderTimes() const {
  std::vector<std::int64_t> times = json_fields::decodeIntegers(extraRemindersData());
  // The main time is always added, so the result is never empty, and reminderEnabled is not
  // consulted. With reminderMinutes 540 and extra times {1200, 540} the result is {540, 1200}.
  times.push_back(reminderMinutes());
  // Sorting must come first, because std::unique drops only neighbouring duplicates.
  std::sort(times.begin(), times.end());
  times.erase(std::unique(times.begin(), times.end()), times.end());
  return times;
}

ScheduleRule Habit::latestRule() const {
  std::vector<ScheduleRule> stored = rules();
  // The last rule is the latest because setRules() stores them sorted; bytes given to
  // setRulesData() keep whatever order they have.
  if (!stored.empty()) return stored.back();
  ScheduleRule fallback;
  fallback.cadence = Cadence::daily;
  fallback.effectiveFrom = dayOrEpoch(startKey());
  return fallback;
}

// Uses measure() and not the raw text, so an unknown measure counts as check and the habit is not
// health fed even with a metric named.
bool Habit::isHealthFed() const { return !healthMetricRaw().empty() && measure() != HabitMeasure::check; }

HabitPlan Habit::plan() const {
  HabitPlanCache& cache = HabitPlanCache::shared();
  // Every stored field the plan is built from must be in this key; one left out could change and
  // the old plan would still be returned. The order must follow KeyView: rules and pauses have the
  // same type, so swapping them would compile.
  const HabitPlanCache::KeyView stored{rulesData(), pausesData(), archivedFromKey(), measureRaw(), startKey()};
  if (std::optional<HabitPlan> cached = cache.cachedPlan(id(), stored)) return *std::move(cached);
  // Built outside the cache's lock; the plan sorts the rules stably itself.
  HabitPlan plan(id(), dayOrEpoch(startKey()), rules(), pauses(), archivedFrom(), measure());
  // The key is copied here because the cache entry can outlive this record. Two threads that miss
  // together may both build a plan; the later one stored replaces the other.
  cache.storePlan(id(), {stored.rules, stored.pauses, stored.archived, stored.measure, stored.start}, plan);
  return plan;
}

HabitQuantity Habit::quantity(LocalDate day) const {
  HabitQuantity quantity;
  const HabitMeasure habitMeasure = measure();
  // A check habit returns the default quantity without building or looking up a plan.
  if (habitMeasure == HabitMeasure::check) return quantity;
  quantity.measure = habitMeasure;
  quantity.target = plan().dayTarget(day);
  // An atMost habit is never timed, even when the flag is stored. The unit below depends on this
  // result, so it is set afterwards: with unit "km" and the flag on, atLeast shows minutes and
  // atMost shows "km".
  quantity.timed = timed() && habitMeasure == HabitMeasure::atLeast;
  quantity.unit = quantity.timed ? localized("мин") : unit();
  quantity.step = stepMilli();
  return quantity;
}

bool Habit::setRules(const std::vector<ScheduleRule>& rules) {
  // All rules are checked before anything is written, so one bad day leaves the stored list
  // untouched. An empty list passes, and latestRule() then falls back to its daily rule.
  for (const ScheduleRule& rule : rules) {
    if (!isStorableDay(rule.effectiveFrom)) return false;
  }
  std::vector<ScheduleRule> sorted = rules;
  // Rules with the same first day keep their given order, so latestRule() picks the one given
  // last. Rules A, B, C starting on days 5, 3, 5 are stored as B, A, C.
  std::stable_sort(sorted.begin(), sorted.end(), [](const ScheduleRule& a, const ScheduleRule& b) {
    return a.effectiveFrom.dayKey() < b.effectiveFrom.dayKey();
  });
  setRulesData(encodeList(sorted));
  return true;
}

bool Habit::setPauses(const std::vector<DayRange>& pauses) {
  for (const DayRange& pause : pauses) {
    // Both ends are tested, as either one alone could make the stored list undecodable.
    if (!isStorableDay(pause.start()) || !isStorableDay(pause.end())) return false;
  }
  setPausesData(encodeList(pauses));
  return true;
}

void Habit::setArchivedFrom(const std::optional<LocalDate>& day) {
  // The optional is spelled out because a plain integer and std::nullopt have no common type in a
  // conditional expression.
  setArchivedFromKey(day ? std::optional<std::int64_t>(day->dayKey()) : std::nullopt);
}

void Habit::setReminderTimes(const std::vector<std::int64_t>& times) {
  std::vector<std::int64_t> clamped;
  clamped.reserve(times.size());
  // Clamping comes before duplicates are dropped, so 1500 and 1439 become one time. For example
  // {1500, 480, 480, -5} ends as {0, 480, 1439}: 0 becomes the main time, 480 and 1439 the extra
  // ones.
  for (const std::int64_t time : times) clamped.push_back(std::clamp<std::int64_t>(time, 0, 1439));
  std::sort(clamped.begin(), clamped.end());
  clamped.erase(std::unique(clamped.begin(), clamped.end()), clamped.end());
  if (!clamped.empty()) setReminderMinutes(clamped.front());
  // An empty list clears the extra times while the main time stays. The offset is 0 then, since
  // stepping past the start of an empty vector is undefined.
  setExtraRemindersData(encodeList(std::vector<std::int64_t>(clamped.begin() + (clamped.empty() ? 0 : 1), clamped.end())));
}

void Habit::fitStored(HabitFields& fields) {
  // Title and category share the default limit, the unit has its own, and the details are left at
  // full length.
  elideLongName(fields.title);
  elideLongName(fields.category);
  elideLongName(fields.unit, kMaxUnitLength);
}

}  // namespace quelto

/*
 * Turns the raw stored fields of a goal into typed values and back, and manages its links to
 * steps. Plain getters and setters work on the record's fields; the typed readers further down
 * interpret those fields and fall back to a default when a raw text or number is unknown. `steps_`
 * may hold stale entries, so the calculations go through `steps()`, which filters them. Progress
 * is not computed here: `spec()` gathers the inputs and `progressSummary` passes them on together
 * with this goal's log entries.
 */
#include "store/goal.h"

#include <algorithm>
#include <utility>

#include "domain/change_direction.h"
#include "domain/decimal.h"
#include "domain/local_date.h"
#include "domain/localization.h"
#include "domain/text_length.h"
#include "domain/white_space.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/json_fields.h"
#include "store/model_context.h"

namespace quelto {
namespace {

// None covers two cases: no key is stored, or the stored key is not a valid day.
std::optional<LocalDate> dayOf(const std::optional<std::int64_t>& key) {
  if (!key) return std::nullopt;
  return LocalDate::fromDayKey(*key);
}

}  // namespace

// The title goes through `setTitle` and so gets the same one-line treatment as a later edit.
// Fields not set here keep the defaults of the field struct.
Goal::Goal(const Uuid& id, std::string title, Instant createdAt) {
  setCreatedAt(createdAt);
  setId(id);
  setTitle(std::move(title));
}

// These getters return what is stored without judging it, so `statusRaw()` may hold a text that
// `status()` does not know.
const Uuid& Goal::id() const { return fields().id; }
const std::string& Goal::title() const { return fields().title; }
const std::string& Goal::details() const { return fields().details; }
const std::string& Goal::sphereRaw() const { return fields().sphereRaw; }
const std::string& Goal::customSphere() const { return fields().customSphere; }
const std::optional<Bytes>& Goal::imageData() const { return fields().imageData; }
const std::optional<std::int64_t>& Goal::deadlineKey() const { return fields().deadlineKey; }
std::int64_t Goal::priorityRaw() const { return fields().priorityRaw; }
const std::string& Goal::reward() const { return fields().reward; }
const std::string& Goal::statusRaw() const { return fields().statusRaw; }
const std::string& Goal::notes() const { return fields().notes; }
std::int64_t Goal::sortOrder() const { return fields().sortOrder; }
Instant Goal::createdAt() const { return fields().createdAt; }
const std::optional<Instant>& Goal::achievedAt() const { return fields().achievedAt; }
const std::string& Goal::kindRaw() const { return fields().kindRaw; }
const std::string& Goal::currencyCode() const { return fields().currencyCode; }
std::int64_t Goal::targetMinor() const { return fields().targetMinor; }
std::int64_t Goal::startMinor() const { return fields().startMinor; }
const std::string& Goal::metricName() const { return fields().metricName; }
const std::string& Goal::unit() const { return fields().unit; }
std::int64_t Goal::startMilli() const { return fields().startMilli; }
std::int64_t Goal::goalMilli() const { return fields().goalMilli; }
const std::string& Goal::directionRaw() const { return fields().directionRaw; }
const std::string& Goal::caption() const { return fields().caption; }
bool Goal::captionEnabled() const { return fields().captionEnabled; }
const std::optional<std::int64_t>& Goal::pinnedOrder() const { return fields().pinnedOrder; }
bool Goal::widgetPhoto() const { return fields().widgetPhoto; }
const std::optional<Bytes>& Goal::celebratedData() const { return fields().celebratedData; }
const Bytes& Goal::reviewNotesData() const { return fields().reviewNotesData; }
const std::string& Goal::quickActionRaw() const { return fields().quickActionRaw; }
bool Goal::isSport() const { return fields().isSport; }
bool Goal::maintenanceOn() const { return fields().maintenanceOn; }
const std::string& Goal::maintRule() const { return fields().maintRule; }
const std::optional<std::int64_t>& Goal::maintLowMilli() const { return fields().maintLowMilli; }
const std::optional<std::int64_t>& Goal::maintHighMilli() const { return fields().maintHighMilli; }
std::int64_t Goal::maintEveryDays() const { return fields().maintEveryDays; }
bool Goal::maintReminder() const { return fields().maintReminder; }
std::int64_t Goal::maintReminderMinutes() const { return fields().maintReminderMinutes; }
const std::optional<std::int64_t>& Goal::maintStartKey() const { return fields().maintStartKey; }
const std::optional<std::int64_t>& Goal::maintLastCheckKey() const { return fields().maintLastCheckKey; }

void Goal::setId(const Uuid& value) { setField(&Fields::id, value); }
// Names, captions and other short texts pass through `oneLineText` before they are stored, so
// reading one back may give a different text than was set. The raw codes and `notes` are stored
// exactly as passed.
void Goal::setTitle(std::string value) { setField(&Fields::title, oneLineText(value)); }
void Goal::setDetails(std::string value) { setField(&Fields::details, oneLineText(value)); }
void Goal::setSphereRaw(std::string value) { setField(&Fields::sphereRaw, std::move(value)); }
void Goal::setCustomSphere(std::string value) { setField(&Fields::customSphere, oneLineText(value)); }
void Goal::setImageData(std::optional<Bytes> value) { setField(&Fields::imageData, std::move(value)); }
void Goal::setDeadlineKey(std::optional<std::int64_t> value) { setField(&Fields::deadlineKey, value); }
void Goal::setPriorityRaw(std::int64_t value) { setField(&Fields::priorityRaw, value); }
void Goal::setReward(std::string value) { setField(&Fields::reward, oneLineText(value)); }
void Goal::setStatusRaw(std::string value) { setField(&Fields::statusRaw, std::move(value)); }
void Goal::setNotes(std::string value) { setField(&Fields::notes, std::move(value)); }
void Goal::setSortOrder(std::int64_t value) { setField(&Fields::sortOrder, value); }
void Goal::setCreatedAt(Instant value) { setField(&Fields::createdAt, value); }
void Goal::setAchievedAt(std::optional<Instant> value) { setField(&Fields::achievedAt, value); }
void Goal::setKindRaw(std::string value) { setField(&Fields::kindRaw, std::move(value)); }
void Goal::setCurrencyCode(std::string value) { setField(&Fields::currencyCode, std::move(value)); }
void Goal::setTargetMinor(std::int64_t value) { setField(&Fields::targetMinor, value); }
void Goal::setStartMinor(std::int64_t value) { setField(&Fields::startMinor, value); }
void Goal::setMetricName(std::string value) { setField(&Fields::metricName, oneLineText(value)); }
void Goal::setUnit(std::string value) { setField(&Fields::unit, oneLineText(value)); }
void Goal::setStartMilli(std::int64_t value) { setField(&Fields::startMilli, value); }
void Goal::setGoalMilli(std::int64_t value) { setField(&Fields::goalMilli, value); }
void Goal::setDirectionRaw(std::string value) { setField(&Fields::directionRaw, std::move(value)); }
void Goal::setCaption(std::string value) { setField(&Fields::caption, oneLineText(value)); }
void Goal::setCaptionEnabled(bool value) { setField(&Fields::captionEnabled, value); }
void Goal::setPinnedOrder(std::optional<std::int64_t> value) { setField(&Fields::pinnedOrder, value); }
void Goal::setWidgetPhoto(bool value) { setField(&Fields::widgetPhoto, value); }
void Goal::setCelebratedData(std::optional<Bytes> value) { setField(&Fields::celebratedData, std::move(value)); }
void Goal::setReviewNotesData(Bytes value) { setField(&Fields::reviewNotesData, std::move(value)); }
void Goal::setQuickActionRaw(std::string value) { setField(&Fields::quickActionRaw, std::move(value)); }
void Goal::setIsSport(bool value) { setField(&Fields::isSport, value); }
void Goal::setMaintenanceOn(bool value) { setField(&Fields::maintenanceOn, value); }
void Goal::setMaintRule(std::string value) { setField(&Fields::maintRule, std::move(value)); }
void Goal::setMaintLowMilli(std::optional<std::int64_t> value) { setField(&Fields::maintLowMilli, value); }
void Goal::setMaintHighMilli(std::optional<std::int64_t> value) { setField(&Fields::maintHighMilli, value); }
void Goal::setMaintEveryDays(std::int64_t value) { setField(&Fields::maintEveryDays, value); }
void Goal::setMaintReminder(bool value) { setField(&Fields::maintReminder, value); }
void Goal::setMaintReminderMinutes(std::int64_t value) { setField(&Fields::maintReminderMinutes, value); }
void Goal::setMaintStartKey(std::optional<std::int64_t> value) { setField(&Fields::maintStartKey, value); }
void Goal::setMaintLastCheckKey(std::optional<std::int64_t> value) { setField(&Fields::maintLastCheckKey, value); }

std::string Goal::trimmed(std::string_view text) { return trimmedWhiteSpace(text); }

std::vector<std::shared_ptr<GoalStep>> Goal::steps() const {
  std::vector<std::shared_ptr<GoalStep>> live;
  live.reserve(steps_.size());
  // Filters at reading instead of erasing, so `steps_` itself stays unchanged and may be longer
  // than the result. The caller gets its own vector and can change links while walking it.
  for (const std::shared_ptr<GoalStep>& step : steps_) {
    // A deleted step is gone; a step moved to another goal, or whose insert
    // was rolled back, no longer links here.
    if (!step->isDeleted() && step->goal_.lock().get() == this) live.push_back(step);
  }
  return live;
}

void Goal::addStep(const std::shared_ptr<GoalStep>& step) {
  // Needs a goal already owned by a shared_ptr; on any other goal `shared_from_this` throws
  // std::bad_weak_ptr. For that reason a constructor cannot call this.
  const std::shared_ptr<Goal> self = std::static_pointer_cast<Goal>(shared_from_this());
  if (step->goal_.lock() == self) return;
  // A step that went from this goal to another and now returns may still be in `steps_` from the
  // first time. Without the search it would be listed twice and counted twice in `spec()`.
  if (std::find(steps_.begin(), steps_.end(), step) == steps_.end()) steps_.push_back(step);
  // The back link is what makes the step visible: `steps()` skips an entry whose `goal_` does not
  // point here.
  step->linkTo(self);
}

void Goal::removeOwned(ModelContext& context) {
  // Walks the copy that `steps()` returns, so removals do not disturb the loop.
  for (const std::shared_ptr<GoalStep>& step : steps()) {
    // Steps in other states are passed over; just those inserted or saved are handed to the
    // context for removal.
    if (step->state() == State::inserted || step->state() == State::saved) context.remove(step);
  }
}

// An unknown raw status reads as not started, and the stored text stays as it is until a setter
// replaces it.
GoalStatus Goal::status() const { return GoalStatus::fromRawValue(statusRaw()).value_or(GoalStatus::notStarted); }

GoalPriority Goal::priority() const {
  return GoalPriority::fromRawValue(priorityRaw()).value_or(GoalPriority::medium);
}

GoalKind Goal::kind() const { return GoalKind::fromRawValue(kindRaw()).value_or(GoalKind::steps); }

// An unknown sphere reads as custom, so `sphereTitle` then shows the user's own name for it or the
// general label.
LifeSphere Goal::sphere() const { return LifeSphere::fromRawValue(sphereRaw()).value_or(LifeSphere::custom); }

// Tries three sources in order: the title of a built-in sphere, the user's own text, then a
// localized label. A leftover `customSphere` is therefore ignored while a built-in sphere is
// chosen.
std::string Goal::sphereTitle() const {
  const LifeSphere goalSphere = sphere();
  if (goalSphere != LifeSphere::custom) return goalSphere.title();
  if (!customSphere().empty()) return customSphere();
  return localized("Своя сфера");
}

std::optional<LocalDate> Goal::deadline() const { return dayOf(deadlineKey()); }

GoalSpec Goal::spec() const {
  GoalSpec spec;
  spec.kind = kind();
  spec.currencyCode = currencyCode();
  spec.targetMinor = targetMinor();
  spec.startMinor = startMinor();
  spec.metricName = metricName();
  spec.unit = unit();
  spec.startMilli = startMilli();
  spec.goalMilli = goalMilli();
  // Every text other than "increase", the empty one included, means decrease.
  spec.direction = directionRaw() == "increase" ? ChangeDirection::increase : ChangeDirection::decrease;
  for (const std::shared_ptr<GoalStep>& step : steps()) {
    // Optional steps count in neither number. With five steps, two of them optional and one
    // required step done, the totals grow by 3 and 1.
    if (!step->isRequired()) continue;
    ++spec.stepsTotal;
    if (step->isDone()) ++spec.stepsDone;
  }
  // Compares the raw text directly, so an unknown status counts as not achieved.
  spec.isAchieved = statusRaw() == "achieved";
  return spec;
}

// `logs` may hold the entries of several goals; those of other goals are dropped here, so a caller
// can pass one shared list.
GoalProgressSummary Goal::progressSummary(const std::vector<std::shared_ptr<GoalLog>>& logs) const {
  std::vector<GoalLogItem> items;
  for (const std::shared_ptr<GoalLog>& log : logs) {
    if (log->goalID() == id()) items.push_back(log->item());
  }
  return GoalProgressSummary::make(spec(), items);
}

std::vector<std::shared_ptr<GoalStep>> Goal::orderedSteps() const {
  std::vector<std::shared_ptr<GoalStep>> ordered = steps();
  // The sort is stable, so steps with equal `sortOrder` keep their order in the list: A, B, C with
  // orders 2, 1, 1 come out as B, C, A.
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
    return a->sortOrder() < b->sortOrder();
  });
  return ordered;
}

// Looks at optional steps too, unlike the counts in `spec()`, so one open optional step makes this
// false. The emptiness test is needed because `all_of` is true for an empty range, and a goal
// without steps would pass as finished.
bool Goal::allStepsDone() const {
  const std::vector<std::shared_ptr<GoalStep>> all = steps();
  return !all.empty() && std::all_of(all.begin(), all.end(), [](const auto& step) { return step->isDone(); });
}

// A caption of nothing but white space counts as none, even when captions are enabled.
std::optional<std::string> Goal::visibleCaption() const {
  std::string shown = trimmed(caption());
  if (!captionEnabled() || shown.empty()) return std::nullopt;
  return shown;
}

// Absent data and an empty set look the same to the caller.
std::set<std::string> Goal::celebrated() const {
  if (!celebratedData()) return {};
  return json_fields::decodeTextSet(*celebratedData());
}

std::map<std::string, std::string> Goal::reviewNotes() const { return json_fields::decodeTextMap(reviewNotesData()); }

// The map's keys are day keys written as decimal text, the same form `setReviewNote` writes. A day
// without a note gives an empty string, not an error.
std::string Goal::reviewNote(LocalDate day) const {
  const std::map<std::string, std::string> notes = reviewNotes();
  const auto found = notes.find(std::to_string(day.dayKey()));
  return found == notes.end() ? std::string() : found->second;
}

// Counts the interval from the latest of three days: the last check, the latest log entry and the
// start. With the start on day number 100, a check on 107, a log entry on 110 and an interval of
// 7, the base is 110 and the next check falls on 117.
std::optional<LocalDate> Goal::nextMaintenanceCheck(const std::optional<LocalDate>& latestLogDay) const {
  if (!maintenanceOn()) return std::nullopt;
  const std::optional<LocalDate> lastCheck = dayOf(maintLastCheckKey());
  const std::optional<LocalDate> start = dayOf(maintStartKey());
  std::optional<LocalDate> fromLog;
  // A log entry from before the start is lifted to the start, so older entries cannot pull the
  // base back. Without a valid start day the log is not used at all.
  if (latestLogDay && start) fromLog = std::max(*latestLogDay, *start);
  std::optional<LocalDate> base;
  for (const std::optional<LocalDate>& day : {lastCheck, fromLog, start}) {
    // Missing days are skipped, and the first present one becomes the base until a later day
    // replaces it.
    if (day && (!base || *base < *day)) base = day;
  }
  // Maintenance can be on with neither a valid start nor a valid last check; then no day can be
  // named.
  if (!base) return std::nullopt;
  // Any stored interval is allowed; far beyond the calendar the day saturates.
  const std::int64_t every = std::max<std::int64_t>(maintEveryDays(), 1);
  // An interval of 0 or less counts as 1, so the next check lies after the base day unless the
  // calendar's end is reached.
  return LocalDate::fromDayNumber(saturatingAdd(base->dayNumber(), every));
}

// Sets status and achievement time together; `setStatusRaw` alone would leave the time as it was.
void Goal::setStatus(GoalStatus status, Instant now) {
  setStatusRaw(std::string(status.rawValue()));
  if (status == GoalStatus::achieved) {
    // Keeps a time already stored, so marking an achieved goal as achieved again does not move its
    // date. Leaving the status clears the time, and a later return takes the new `now`.
    setAchievedAt(achievedAt().value_or(now));
  } else {
    setAchievedAt(std::nullopt);
  }
}

void Goal::setKind(GoalKind kind) { setKindRaw(std::string(kind.rawValue())); }

void Goal::setSphere(LifeSphere sphere) { setSphereRaw(std::string(sphere.rawValue())); }

// None clears the stored key, which removes the deadline.
void Goal::setDeadline(const std::optional<LocalDate>& day) {
  setDeadlineKey(day ? std::optional<std::int64_t>(day->dayKey()) : std::nullopt);
}

void Goal::setCelebrated(const std::set<std::string>& keys) { setCelebratedData(json_fields::encodeTextSet(keys)); }

void Goal::setReviewNotes(const std::map<std::string, std::string>& notes) {
  // The field is not optional, so empty bytes are stored when the encoder returns nothing.
  setReviewNotesData(json_fields::encodeTextMap(notes).value_or(Bytes()));
}

// The notes of all days share one field, so this decodes the whole map, changes one entry and
// writes everything back. A text that is blank after trimming erases the day's entry, so no empty
// notes are kept.
void Goal::setReviewNote(const std::string& text, LocalDate day) {
  std::map<std::string, std::string> notes = reviewNotes();
  const std::string key = std::to_string(day.dayKey());
  std::string note = trimmed(text);
  if (note.empty()) {
    notes.erase(key);
  } else {
    notes[key] = std::move(note);
  }
  setReviewNotes(notes);
}

// Works on a bare field struct and shortens the texts in place, without going through the setters.
// The unit has its own limit, `kMaxUnitLength`, while the other two use the default of
// `elideLongName`.
void Goal::fitStored(GoalFields& fields) {
  elideLongName(fields.title);
  elideLongName(fields.customSphere);
  elideLongName(fields.unit, kMaxUnitLength);
}

}  // namespace quelto

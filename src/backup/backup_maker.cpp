/*
 * Turns the store's rows into backup records, and those into the text of a backup file. Everything
 * but the marks is gathered into a document first; the marks travel separately through
 * `visitBackupMark`, which filters and converts them one by one. They end up copied into the
 * document, encoded straight from the store, or held for encoding later, and since all three ways
 * share that filter, they carry the same marks.
 */
#include "backup/backup_maker.h"

#include <cmath>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/json_integer.h"
#include "store/completion.h"
#include "store/day_note.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/health_link.h"
#include "store/model_context.h"
#include "store/tracker_log.h"
#include "store/trophy_record.h"

namespace quelto {
namespace {

// A missing key and a key that names no day both come out as no day, so the backup does not tell
// them apart.
std::optional<LocalDate> dayOfKey(const std::optional<std::int64_t>& key) {
  return key ? LocalDate::fromDayKey(*key) : std::nullopt;
}

LocalDate dayOrEpoch(std::int64_t key) { return LocalDate::fromDayKey(key).value_or(LocalDate()); }

// A NaN coordinate counts as a place: it differs from 0.
bool differsFromZero(double value) { return !(value == 0); }

std::vector<std::int64_t> decodeIntegers(const Bytes& data) {
  // The last argument turns exceptions off: text that is not JSON, empty data included, gives a
  // discarded value, which is no array.
  const auto j = nlohmann::json::parse(data.begin(), data.end(), nullptr, false);
  if (!j.is_array()) return {};
  std::vector<std::int64_t> values;
  for (const auto& element : j) {
    const auto value = jsonInteger(element);
    // One element that is no integer empties the whole list: [5, "x", 10] gives nothing, not 5 and
    // 10.
    if (!value) return {};
    values.push_back(*value);
  }
  return values;
}

}  // namespace

// Optional record fields stay unset where the habit holds only a default, so in the file an absent
// key stands for that default. Fields the reader requires are set whatever they hold.
BackupFile::HabitRecord makeHabitRecord(const Habit& habit) {
  const HabitFields& h = habit.fields();
  BackupFile::HabitRecord r;
  r.id = h.id;
  r.title = h.title;
  r.details = h.details;
  r.category = h.category;
  r.colorName = h.colorName;
  r.iconName = h.iconName;
  r.startDate = dayOrEpoch(h.startKey);
  r.rules = habit.rules();
  r.pauses = habit.pauses();
  r.archivedFrom = dayOfKey(h.archivedFromKey);
  r.sortOrder = h.sortOrder;
  r.reminderEnabled = h.reminderEnabled;
  r.reminderMinutes = h.reminderMinutes;
  r.goalID = h.goalID;
  r.createdAt = h.createdAt;
  if (h.measureRaw == "atLeast" || h.measureRaw == "atMost") r.measure = h.measureRaw;
  if (!h.unit.empty()) r.unit = h.unit;
  if (h.stepMilli != 0) r.step = h.stepMilli;
  if (h.timed) r.timed = true;
  if (!h.healthMetricRaw.empty()) r.healthMetric = h.healthMetricRaw;
  // With fewer than two times, only `reminderMinutes` above carries the reminder's time.
  if (auto times = habit.reminderTimes(); times.size() >= 2) r.reminderTimes = std::move(times);
  // Radius and arrival alone make no place: with the switch off, no name and both coordinates 0,
  // they are not written whatever they hold. A coordinate of -0.0 equals 0 and counts as none.
  if (h.placeOn || !h.placeName.empty() || differsFromZero(h.placeLatitude) || differsFromZero(h.placeLongitude)) {
    r.placeOn = h.placeOn;
    r.placeName = h.placeName;
    r.placeLatitude = h.placeLatitude;
    r.placeLongitude = h.placeLongitude;
    r.placeRadius = h.placeRadius;
    r.placeOnArrive = h.placeOnArrive;
  }
  return r;
}

// Unlike a habit's, a goal's optional fields are copied even when empty or zero; only a false
// `isSport` is left unset.
BackupFile::GoalRecord makeGoalRecord(const Goal& goal) {
  const GoalFields& g = goal.fields();
  BackupFile::GoalRecord r;
  r.id = g.id;
  r.title = g.title;
  r.details = g.details;
  r.sphere = g.sphereRaw;
  r.customSphere = g.customSphere;
  r.image = g.imageData;
  r.deadline = dayOfKey(g.deadlineKey);
  r.priority = g.priorityRaw;
  r.reward = g.reward;
  r.status = g.statusRaw;
  r.notes = g.notes;
  r.sortOrder = g.sortOrder;
  r.createdAt = g.createdAt;
  r.achievedAt = g.achievedAt;
  for (const auto& step : goal.orderedSteps()) {
    const GoalStepFields& s = step->fields();
    // Filled by position, so the order must follow the declaration of the step record. The planned
    // and the done day have the same type: swapping them would still compile.
    r.steps.push_back({s.id, s.title, s.isDone, s.sortOrder, dayOfKey(s.plannedDayKey), dayOfKey(s.doneDayKey),
                       s.isRequired});
  }
  r.kind = g.kindRaw;
  r.currencyCode = g.currencyCode;
  r.targetMinor = g.targetMinor;
  r.startMinor = g.startMinor;
  r.metricName = g.metricName;
  r.unit = g.unit;
  r.startMilli = g.startMilli;
  r.goalMilli = g.goalMilli;
  r.direction = g.directionRaw;
  r.caption = g.caption;
  r.captionEnabled = g.captionEnabled;
  r.pinnedOrder = g.pinnedOrder;
  r.widgetPhoto = g.widgetPhoto;
  r.celebrated = g.celebratedData;
  r.reviewNotes = g.reviewNotesData;
  r.quickAction = g.quickActionRaw;
  if (g.isSport) r.isSport = true;
  r.maintenanceOn = g.maintenanceOn;
  r.maintRule = g.maintRule;
  r.maintLow = g.maintLowMilli;
  r.maintHigh = g.maintHighMilli;
  r.maintEveryDays = g.maintEveryDays;
  r.maintReminder = g.maintReminder;
  r.maintReminderMinutes = g.maintReminderMinutes;
  // These two go out as raw day keys, which the reader takes as integers, so a key that names no
  // day is kept here, while the deadline's would be lost.
  r.maintStart = g.maintStartKey;
  r.maintLastCheck = g.maintLastCheckKey;
  return r;
}

BackupFile::TrackerRecord makeTrackerRecord(const GoalTracker& tracker) {
  const GoalTrackerFields& t = tracker.fields();
  // Also filled by position: neighbours such as the style, aggregation, period and threshold texts
  // could be swapped without a compile error.
  return {t.id,           t.goalID,         t.title,        t.unit,     t.sortOrder, t.createdAt,
          t.styleRaw,     t.aggregationRaw, t.periodRaw,    t.thresholdRaw, t.lowMilli, t.highMilli,
          decodeIntegers(t.quickValuesData)};
}

namespace {

// Every mark a backup carries, in the store's order, as its record. The one
// statement of which marks go, for the document and for the writer that
// takes them straight from the store.
template <class Visit>
void visitBackupMark(const CompletionFields& c, Visit&& visit) {
  if (c.sourceRaw == Completion::kHealthSource) return;
  const auto day = LocalDate::fromDayKey(c.dateKey);
  if (!day) return;
  // The record is a temporary that lasts only for this call, so a visitor that wants to keep it
  // must copy it. An amount of 0 is written as absent.
  visit(BackupFile::CompletionRecord{c.isDone, c.id, c.habitID, *day, c.createdAt,
                                     c.amountMilli != 0 ? std::optional(c.amountMilli) : std::nullopt});
}

template <class Visit>
void forEachBackupMark(const ModelContext& context, Visit&& visit) {
  context.forEach<Completion>([&](const Completion& row) { visitBackupMark(row.fields(), visit); });
}

// The document without its marks.
BackupFile makeBackupFileWithoutMarks(const ModelContext& context, Instant now) {
  // Leaves `completions` empty; the callers supply the marks. Rows with a key that names no day
  // fare differently by type: a note is dropped, a log is kept under the epoch day.
  BackupFile file;
  file.app = std::string(BackupFile::kAppName);
  file.version = BackupFile::kVersion;
  file.exportedAt = now;

  for (const auto& habit : context.fetchAll<Habit>()) file.habits.push_back(makeHabitRecord(*habit));
  for (const auto& row : context.fetchAll<DayNote>()) {
    const DayNoteFields& n = row->fields();
    if (const auto day = LocalDate::fromDayKey(n.dateKey)) file.notes.push_back({*day, n.text, n.updatedAt});
  }
  for (const auto& goal : context.fetchAll<Goal>()) file.goals.push_back(makeGoalRecord(*goal));
  for (const auto& row : context.fetchAll<GoalLog>()) {
    const GoalLogFields& l = row->fields();
    if (l.sourceRaw == GoalLog::kHealthSource) continue;
    file.goalLogs.push_back({l.id, l.goalID, dayOrEpoch(l.dateKey), l.value, l.note, l.createdAt});
  }
  for (const auto& tracker : context.fetchAll<GoalTracker>()) file.trackers.push_back(makeTrackerRecord(*tracker));
  for (const auto& row : context.fetchAll<TrackerLog>()) {
    const TrackerLogFields& l = row->fields();
    file.trackerLogs.push_back({l.id, l.trackerID, dayOrEpoch(l.dateKey), l.valueMilli, l.note, l.createdAt});
  }
  for (const auto& row : context.fetchAll<TrophyRecord>()) {
    const TrophyRecordFields& t = row->fields();
    // The trophy's day and the start of its run stay integer keys, with no check that they name a
    // day.
    file.trophies.push_back(
        {t.key, t.kindRaw, t.title, t.detail, t.dayKey, t.earnedAt, t.ownerID, t.number, t.unitRaw, t.runStartKey});
  }
  for (const auto& row : context.fetchAll<HealthLink>()) {
    const HealthLinkFields& l = row->fields();
    file.healthLinks.push_back({l.id, l.goalID, l.metricRaw, l.title, l.roleRaw, l.aggregationRaw, l.periodRaw,
                                l.thresholdRaw, l.lowMilli, l.highMilli, l.sortOrder, l.createdAt});
  }
  return file;
}

}  // namespace

BackupFile makeBackupFile(const ModelContext& context, Instant now) {
  BackupFile file = makeBackupFileWithoutMarks(context, now);
  // Counts health marks and marks without a valid day too, so it is an upper bound on what gets
  // pushed.
  file.completions.reserve(context.count<Completion>());
  forEachBackupMark(context, [&](const BackupFile::CompletionRecord& record) { file.completions.push_back(record); });
  return file;
}

std::string makeBackupData(const ModelContext& context, Instant now) {
  // The marks go from the store's records straight into the text: copying
  // the marks of a long-used store into a document first took as long as
  // writing them.
  const BackupFile file = makeBackupFileWithoutMarks(context, now);
  // The visitor holds `context` by reference, which is enough because the encoding finishes before
  // this function returns. The count may exceed the number of marks visited, as the filter runs
  // only during the visit.
  const BackupMarks marks{context.count<Completion>(), [&](const BackupMarkVisitor& visit) {
                            forEachBackupMark(context, visit);
                          }};
  return makeBackupEncoder().encode(file, marks);
}

// The document is built at once, while the marks are only collected: filtering and conversion wait
// for the returned work. Document and marks sit behind shared pointers, so copies of the returned
// function share them instead of duplicating them, and running it again gives the same text.
std::function<std::string()> prepareBackupData(const ModelContext& context, Instant now) {
  auto file = std::make_shared<const BackupFile>(makeBackupFileWithoutMarks(context, now));
  // Each mark's fields as they stand now, held through their record, which
  // keeps them while only deletions follow; a mark with unsaved edits, whose
  // fields a rollback would put back, is copied instead.
  auto marks = std::make_shared<std::vector<std::shared_ptr<const CompletionFields>>>();
  marks->reserve(context.count<Completion>());
  for (auto& row : context.fetchAll<Completion>()) {
    // Taken before the row's pointer is moved below. The move hands over ownership only and the
    // record stays where it is, so the reference remains good.
    const CompletionFields& fields = row->fields();
    // The second branch makes a pointer that refers to the fields but owns the whole record, so
    // the record lives as long as the list does. The first branch owns a separate copy, which
    // later changes to the record cannot reach.
    marks->push_back(row->hasUnsavedChanges() ? std::make_shared<const CompletionFields>(fields)
                                              : std::shared_ptr<const CompletionFields>(std::move(row), &fields));
  }
  return [file = std::move(file), marks = std::move(marks)] {
    // The size counts every held mark, including those `visitBackupMark` will skip.
    const BackupMarks backupMarks{marks->size(), [&](const BackupMarkVisitor& visit) {
                                    for (const auto& fields : *marks) visitBackupMark(*fields, visit);
                                  }};
    return makeBackupEncoder().encode(*file, backupMarks);
  };
}

}  // namespace quelto

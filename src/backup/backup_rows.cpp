/*
 * Turns the records of a parsed backup into store rows and puts them into a context, leaving the
 * save to the caller. The row builders fill in defaults for absent values, flatten one-line texts
 * and bound amounts before a row exists, so the context receives finished rows. Completions take a
 * separate path: the whole list is first checked for repeats, then inserted in batches.
 * restoreBackup runs the insertion after the old rows are deleted, and afterwards asks for the
 * habit and day pairs whose change stamps it renews.
 */
#include "backup/backup_rows.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "domain/health_metric.h"
#include "domain/health_role.h"
#include "domain/tovi_event_kind.h"
#include "domain/uuid_quick_hash.h"
#include "domain/white_space.h"
#include "store/completion.h"
#include "store/day_note.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/health_link.h"
#include "store/model_context.h"
#include "store/record_slabs.h"
#include "store/tracker_log.h"
#include "store/trophy_record.h"

namespace quelto {
namespace {

// Shared by completion amounts and rule day targets, so both obey the same bounds: -5 becomes 0,
// and anything above kMaxRestoredAmount becomes that limit.
std::int64_t clampAmount(std::int64_t value) { return std::clamp<std::int64_t>(value, 0, kMaxRestoredAmount); }

// An absent day stays absent instead of turning into a key such as 0, so "no deadline" or "not
// archived" survives the conversion.
std::optional<std::int64_t> keyOf(const std::optional<LocalDate>& day) {
  return day ? std::optional(day->dayKey()) : std::nullopt;
}

// For day keys that the backup holds as bare integers rather than as LocalDate: a key that names
// no day is swapped for the fallback before it reaches a row.
std::int64_t validDayKeyOr(std::int64_t key, std::int64_t fallback) {
  return LocalDate::fromDayKey(key) ? key : fallback;
}

// Fills the plain fields first and constructs the habit from them; rules, pauses and reminder
// times then go in through the habit's setters.
std::shared_ptr<Habit> habitRow(const BackupFile::HabitRecord& r) {
  HabitFields f;
  f.id = r.id;
  f.title = oneLineText(r.title);
  f.details = r.details;
  f.category = oneLineText(r.category);
  f.colorName = r.colorName;
  f.iconName = r.iconName;
  f.startKey = r.startDate.dayKey();
  f.archivedFromKey = keyOf(r.archivedFrom);
  f.sortOrder = r.sortOrder;
  f.reminderEnabled = r.reminderEnabled;
  f.reminderMinutes = r.reminderMinutes;
  f.goalID = r.goalID;
  f.createdAt = r.createdAt;
  // A record without a measure becomes a "check" habit with step 0 and no timer, the kind the
  // history export writes without amount columns.
  f.measureRaw = r.measure.value_or("check");
  f.unit = oneLineText(r.unit.value_or(""));
  f.stepMilli = r.step.value_or(0);
  f.timed = r.timed.value_or(false);
  f.healthMetricRaw = r.healthMetric.value_or("");
  f.placeOn = r.placeOn.value_or(false);
  f.placeName = oneLineText(r.placeName.value_or(""));
  f.placeLatitude = r.placeLatitude.value_or(0);
  f.placeLongitude = r.placeLongitude.value_or(0);
  f.placeRadius = r.placeRadius.value_or(150);
  f.placeOnArrive = r.placeOnArrive.value_or(true);
  auto habit = std::make_shared<Habit>(std::move(f));
  // Days read from a backup lie within 1900–9999, which the setters accept.
  habit->setRules(clampRuleDayTargets(r.rules));
  habit->setPauses(r.pauses);
  // An absent or empty list skips the setter, so the habit keeps what its constructor made of the
  // fields above.
  if (r.reminderTimes && !r.reminderTimes->empty()) habit->setReminderTimes(*r.reminderTimes);
  return habit;
}

// Builds the goal without its steps; insertBackupRows attaches those once the goal is in the
// context. Values assigned without value_or, such as the maintenance limits and the pinned order,
// are passed on as read, with no default put in.
std::shared_ptr<Goal> goalRow(const BackupFile::GoalRecord& r) {
  GoalFields f;
  f.id = r.id;
  f.title = oneLineText(r.title);
  f.details = oneLineText(r.details);
  f.sphereRaw = r.sphere;
  f.customSphere = oneLineText(r.customSphere);
  f.imageData = r.image;
  f.deadlineKey = keyOf(r.deadline);
  f.priorityRaw = r.priority;
  f.reward = oneLineText(r.reward);
  f.statusRaw = r.status;
  f.notes = r.notes;
  f.sortOrder = r.sortOrder;
  f.createdAt = r.createdAt;
  f.achievedAt = r.achievedAt;
  f.kindRaw = r.kind.value_or("steps");
  f.currencyCode = r.currencyCode.value_or("USD");
  f.targetMinor = r.targetMinor.value_or(0);
  f.startMinor = r.startMinor.value_or(0);
  f.metricName = oneLineText(r.metricName.value_or(""));
  f.unit = oneLineText(r.unit.value_or(""));
  f.startMilli = r.startMilli.value_or(0);
  f.goalMilli = r.goalMilli.value_or(0);
  f.directionRaw = r.direction.value_or("decrease");
  f.caption = oneLineText(r.caption.value_or(""));
  f.captionEnabled = r.captionEnabled.value_or(true);
  f.pinnedOrder = r.pinnedOrder;
  f.widgetPhoto = r.widgetPhoto.value_or(false);
  f.celebratedData = r.celebrated;
  f.reviewNotesData = r.reviewNotes.value_or(Bytes());
  f.quickActionRaw = r.quickAction.value_or("");
  f.isSport = r.isSport.value_or(false);
  f.maintenanceOn = r.maintenanceOn.value_or(false);
  f.maintRule = r.maintRule.value_or("");
  f.maintLowMilli = r.maintLow;
  f.maintHighMilli = r.maintHigh;
  f.maintEveryDays = r.maintEveryDays.value_or(7);
  f.maintReminder = r.maintReminder.value_or(false);
  f.maintReminderMinutes = r.maintReminderMinutes.value_or(600);
  f.maintStartKey = r.maintStart;
  f.maintLastCheckKey = r.maintLastCheck;
  return std::make_shared<Goal>(std::move(f));
}

// Which records give a habit and day an earlier record already gave. Found
// by sorting the records' positions, which spares a hash set of a million
// entries its allocations.
std::vector<bool> repeatedMarksBySorting(const std::vector<BackupFile::CompletionRecord>& records) {
  struct Entry {
    Uuid habitID;
    std::int64_t dayKey;
    std::size_t position;
  };
  std::vector<Entry> entries;
  entries.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) entries.push_back({records[i].habitID, records[i].date.dayKey(), i});
  // The position is the last criterion because std::sort does not keep equal elements in order.
  // With it, the earliest record of a habit and day leads its group, and that is the one that must
  // stay unmarked.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.habitID != b.habitID) return a.habitID < b.habitID;
    if (a.dayKey != b.dayKey) return a.dayKey < b.dayKey;
    return a.position < b.position;
  });
  std::vector<bool> repeats(records.size(), false);
  // Equal marks are now neighbours, so comparing each entry with the one before finds every
  // repeat. Records 0 (A, day 5), 1 (B, day 5) and 2 (A, day 5) sort as 0, 2, 1, and position 2 is
  // flagged. The result is indexed by position in the file, not by sorted order.
  for (std::size_t i = 1; i < entries.size(); ++i) {
    if (entries[i].habitID == entries[i - 1].habitID && entries[i].dayKey == entries[i - 1].dayKey) {
      repeats[entries[i].position] = true;
    }
  }
  return repeats;
}

// repeatedMarksBySorting in two passes without a sort: each habit's days
// are bits over the span from its first to its last day, and a record whose
// bit is already set repeats an earlier one. A store's marks cover their
// spans closely; when the spans are far wider than the records (a few days
// centuries apart) the sort is used instead.
std::vector<bool> repeatedMarks(const std::vector<BackupFile::CompletionRecord>& records) {
  // Both ends are day numbers and inclusive; offset is where the habit's bits begin in the one bit
  // vector that all habits share.
  struct Span {
    std::int64_t first;
    std::int64_t last;
    std::size_t offset = 0;
  };
  std::unordered_map<Uuid, Span, UuidQuickHash> spans;
  for (const auto& r : records) {
    const std::int64_t day = r.date.dayNumber();
    // The first record of a habit sets both ends of its span to its own day; later ones can only
    // widen it.
    const auto [found, added] = spans.try_emplace(r.habitID, Span{day, day});
    if (added) continue;
    found->second.first = std::min(found->second.first, day);
    found->second.last = std::max(found->second.last, day);
  }
  // Allows 64 bits, or 8 bytes, per record plus a fixed base. Two marks allow 4224 bits, so one
  // habit marked twice a century apart, about 36,500 bits, goes to the sort.
  const std::size_t mostBits = 64 * records.size() + 4096;
  std::size_t bits = 0;
  for (auto& [habit, span] : spans) {
    span.offset = bits;
    bits += static_cast<std::size_t>(span.last - span.first) + 1;
    // Tested after each habit, before any bits are allocated, so a file with extreme dates cannot
    // ask for a huge vector.
    if (bits > mostBits) return repeatedMarksBySorting(records);
  }
  std::vector<bool> seen(bits, false);
  std::vector<bool> repeats(records.size(), false);
  // Goes in file order, so the first record of a day sets the bit and later ones are the repeats.
  // The look-up cannot miss, since the first pass entered every habit. With offset 10 and a span
  // starting at day 100, day 102 is bit 12.
  for (std::size_t i = 0; i < records.size(); ++i) {
    const Span& span = spans.find(records[i].habitID)->second;
    const std::size_t bit = span.offset + static_cast<std::size_t>(records[i].date.dayNumber() - span.first);
    if (seen[bit]) {
      repeats[i] = true;
    } else {
      seen[bit] = true;
    }
  }
  return repeats;
}

// Gives the bytes of a JSON array: 5 and 10 become [5,10], and an empty list becomes [] rather
// than no bytes.
Bytes integersJson(const std::vector<std::int64_t>& values) {
  const std::string text = nlohmann::json(values).dump();
  return Bytes(text.begin(), text.end());
}

}  // namespace

std::vector<ScheduleRule> clampRuleDayTargets(std::vector<ScheduleRule> rules) {
  for (auto& rule : rules) {
    // An absent target stays absent; clamping must not turn "no target" into a target of 0.
    if (rule.dayTarget) rule.dayTarget = clampAmount(*rule.dayTarget);
  }
  return rules;
}

std::vector<std::pair<Uuid, LocalDate>> completionDayPairs(const std::vector<BackupFile::CompletionRecord>& records,
                                                           std::optional<LocalDate> from) {
  std::vector<std::pair<Uuid, LocalDate>> pairs;
  // Room for every record is set aside only when all are returned; with a first day given, the
  // result may be a small part of a long list.
  if (!from) pairs.reserve(records.size());
  for (const auto& r : records) {
    if (!from || r.date >= *from) pairs.emplace_back(r.habitID, r.date);
  }
  return pairs;
}

void insertBackupRows(const BackupFile& file, ModelContext& context) {
  for (const auto& r : file.habits) context.insert(habitRow(r));

  // Looks for repeats within the file alone. Stored marks that restoreBackup kept cannot clash
  // with these rows, because keepsStoredMark keeps a mark only where the file has none for that
  // habit and day.
  const std::vector<bool> repeats = repeatedMarks(file.completions);
  {
    // A store's marks, as many as it reads when it opens: laid end to end
    // in the same slabs rather than one heap block each.
    const record_slabs::Scope slabs;
    // Full batches go in as they fill and the list is reused: 2500 marks make two batches of 1024
    // and a last one of 452.
    constexpr std::size_t kMarksAtOnce = 1024;
    std::vector<std::shared_ptr<Completion>> marks;
    marks.reserve(kMarksAtOnce);
    for (std::size_t i = 0; i < file.completions.size(); ++i) {
      if (repeats[i]) continue;
      const auto& r = file.completions[i];
      // A record without isDone counts as done, and one without an amount gets 0.
      marks.push_back(std::allocate_shared<Completion>(
          record_slabs::Allocator<Completion>(),
          CompletionFields{r.id, r.habitID, r.date.dayKey(), r.isDone.value_or(true), r.createdAt,
                           clampAmount(r.amount.value_or(0)), ""}));
      if (marks.size() == kMarksAtOnce) {
        context.insertAll(marks);
        marks.clear();
      }
    }
    // Inserts what the last full batch left over. The list may be empty here, when there are no
    // marks or their number is a multiple of 1024.
    context.insertAll(marks);
  }

  for (const auto& r : file.notes) {
    context.insert(std::make_shared<DayNote>(DayNoteFields{r.date.dayKey(), r.text, r.updatedAt}));
  }

  for (const auto& r : file.goals) {
    auto goal = goalRow(r);
    context.insert(goal);
    // The goal is already in the context when its steps arrive; each step is inserted as a row of
    // its own and then attached to the goal. A step that does not say whether it is required
    // counts as required.
    for (const auto& s : r.steps) {
      auto step = std::make_shared<GoalStep>(GoalStepFields{s.id, oneLineText(s.title), s.isDone, s.sortOrder,
                                                            std::nullopt, keyOf(s.plannedDay), keyOf(s.doneDay),
                                                            s.isRequired.value_or(true)});
      context.insert(step);
      goal->addStep(step);
    }
  }

  for (const auto& r : file.goalLogs) {
    context.insert(std::make_shared<GoalLog>(
        GoalLogFields{r.id, r.goalID, r.date.dayKey(), r.value, oneLineText(r.note), r.createdAt, "", std::nullopt}));
  }

  for (const auto& r : file.trackers) {
    context.insert(std::make_shared<GoalTracker>(GoalTrackerFields{
        r.id, r.goalID, oneLineText(r.title), oneLineText(r.unit), r.sortOrder, r.createdAt, r.style.value_or("number"),
        r.aggregation.value_or("sum"), r.period.value_or("week"), r.threshold.value_or("none"), r.low.value_or(0),
        r.high.value_or(0), integersJson(r.quickValues.value_or(std::vector<std::int64_t>()))}));
  }

  for (const auto& r : file.trackerLogs) {
    context.insert(std::make_shared<TrackerLog>(
        TrackerLogFields{r.id, r.trackerID, r.date.dayKey(), r.valueMilli, oneLineText(r.note), r.createdAt}));
  }

  for (const auto& r : file.healthLinks) {
    if (!HealthMetric::fromRawValue(r.metric)) continue;
    // An unknown role does not cost the link, unlike an unknown metric: it is stored as
    // "reference".
    const std::string role = HealthRole::fromRawValue(r.role) ? r.role : "reference";
    context.insert(std::make_shared<HealthLink>(HealthLinkFields{r.id, r.goalID, r.metric, oneLineText(r.title), role,
                                                                 r.aggregation, r.period, r.threshold, r.low, r.high,
                                                                 r.sortOrder, r.createdAt}));
  }

  // Stands in for a trophy day that names no real day, so the trophy is still restored.
  const std::int64_t epochKey = LocalDate().dayKey();
  for (const auto& r : file.trophies) {
    const bool knownUnit = r.unit == "day" || r.unit == "week" || r.unit == "month";
    // Unknown words are replaced rather than dropping the trophy: the kind becomes "regularMark"
    // and the unit is left empty. A run start of 0 means none, whether it was absent or named no
    // day.
    context.insert(std::make_shared<TrophyRecord>(TrophyRecordFields{
        r.key, ToviEventKind::fromRawValue(r.kind) ? r.kind : "regularMark", r.title, r.detail,
        validDayKeyOr(r.day, epochKey), r.earnedAt, r.ownerID, r.number, knownUnit ? r.unit : "",
        r.runStart ? validDayKeyOr(*r.runStart, 0) : 0}));
  }
}

}  // namespace quelto

#include "support/tree_backup_reader.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "domain/decoding_error.h"
#include "platform/base64.h"
#include "platform/json_integer.h"

namespace quelto::test {
namespace {

using nlohmann::json;

[[noreturn]] void fail(const std::string& message) { throw DecodingError(message); }

// The members of one JSON object, read by key.
class Fields {
 public:
  Fields(const json& j, const char* what) : j_(j) {
    if (!j.is_object()) fail(std::string("Expected an object for ") + what);
  }
  // The value of a required key; missing or null fails.
  const json& required(const char* key) const {
    const auto it = j_.find(key);
    if (it == j_.end() || it->is_null()) fail(std::string("Missing value for key ") + key);
    return *it;
  }
  // The value of an optional key; null when missing or null.
  const json* optional(const char* key) const {
    const auto it = j_.find(key);
    return it == j_.end() || it->is_null() ? nullptr : &*it;
  }

 private:
  const json& j_;
};

std::string readText(const json& j) {
  if (!j.is_string()) fail("Expected a string");
  return j.get<std::string>();
}

bool readBool(const json& j) {
  if (!j.is_boolean()) fail("Expected a Boolean");
  return j.get<bool>();
}

// Whole numbers within 64 bits; a float form of a whole number (5.0) counts.
std::int64_t readInteger(const json& j) {
  if (j.is_number_integer()) {
    if (const auto value = jsonInteger(j)) return *value;
    fail("Number out of range");
  }
  if (j.is_number_float()) {
    const double value = j.get<double>();
    // 2^63 is exact as a double and is the first value beyond the range.
    constexpr double kLimit = 9223372036854775808.0;
    if (std::isfinite(value) && std::trunc(value) == value && value >= -kLimit && value < kLimit) {
      return static_cast<std::int64_t>(value);
    }
    fail("Expected a whole number");
  }
  fail("Expected a number");
}

double readDecimal(const json& j) {
  if (!j.is_number()) fail("Expected a number");
  return j.get<double>();
}

Uuid readUuid(const json& j) {
  if (const auto id = Uuid::parse(readText(j))) return *id;
  fail("Invalid UUID");
}

Instant readMoment(const json& j) {
  if (!j.is_string()) fail("Expected a date-time string");
  if (const auto moment = backupMomentFromText(j.get_ref<const std::string&>())) return *moment;
  fail("Invalid date-time");
}

LocalDate readDay(const json& j) {
  if (!j.is_string()) fail("Expected a day string");
  return LocalDate::fromJsonText(j.get_ref<const std::string&>());
}

Bytes readBytes(const json& j) {
  if (auto bytes = decodeBase64(readText(j))) return std::move(*bytes);
  fail("Invalid Base64");
}

template <class T>
std::vector<T> readList(const json& j, T (*read)(const json&)) {
  if (!j.is_array()) fail("Expected an array");
  std::vector<T> list;
  list.reserve(j.size());
  for (const json& element : j) list.push_back(read(element));
  return list;
}

template <class T>
std::optional<T> optional(const Fields& f, const char* key, T (*read)(const json&)) {
  if (const json* value = f.optional(key)) return read(*value);
  return std::nullopt;
}

std::vector<std::int64_t> readIntegers(const json& j) { return readList(j, &readInteger); }

ScheduleRule readRule(const json& j) {
  const Fields f(j, "a schedule rule");
  ScheduleRule rule;
  rule.cadence = ScheduleRule::cadenceFromJsonText(readText(f.required("cadence")));
  rule.weekdays = readIntegers(f.required("weekdays"));
  rule.effectiveFrom = readDay(f.required("effectiveFrom"));
  rule.weeklyTarget = optional(f, "weeklyTarget", &readInteger);
  rule.dayTarget = optional(f, "dayTarget", &readInteger);
  return rule;
}

DayRange readPause(const json& j) {
  const Fields f(j, "a pause");
  const LocalDate start = readDay(f.required("start"));
  const LocalDate end = readDay(f.required("end"));
  return DayRange::fromDecodedBounds(start, end);
}

BackupFile::HabitRecord readHabit(const json& j) {
  const Fields f(j, "a habit");
  BackupFile::HabitRecord r;
  r.id = readUuid(f.required("id"));
  r.title = readText(f.required("title"));
  r.details = readText(f.required("details"));
  r.category = readText(f.required("category"));
  r.colorName = readText(f.required("colorName"));
  r.iconName = readText(f.required("iconName"));
  r.startDate = readDay(f.required("startDate"));
  r.rules = readList(f.required("rules"), &readRule);
  r.pauses = readList(f.required("pauses"), &readPause);
  r.archivedFrom = optional(f, "archivedFrom", &readDay);
  r.sortOrder = readInteger(f.required("sortOrder"));
  r.reminderEnabled = readBool(f.required("reminderEnabled"));
  r.reminderMinutes = readInteger(f.required("reminderMinutes"));
  r.goalID = optional(f, "goalID", &readUuid);
  r.createdAt = readMoment(f.required("createdAt"));
  r.measure = optional(f, "measure", &readText);
  r.unit = optional(f, "unit", &readText);
  r.step = optional(f, "step", &readInteger);
  r.timed = optional(f, "timed", &readBool);
  r.healthMetric = optional(f, "healthMetric", &readText);
  r.reminderTimes = optional(f, "reminderTimes", &readIntegers);
  r.placeOn = optional(f, "placeOn", &readBool);
  r.placeName = optional(f, "placeName", &readText);
  r.placeLatitude = optional(f, "placeLatitude", &readDecimal);
  r.placeLongitude = optional(f, "placeLongitude", &readDecimal);
  r.placeRadius = optional(f, "placeRadius", &readDecimal);
  r.placeOnArrive = optional(f, "placeOnArrive", &readBool);
  return r;
}

BackupFile::CompletionRecord readCompletion(const json& j) {
  const Fields f(j, "a completion");
  BackupFile::CompletionRecord r;
  r.isDone = optional(f, "isDone", &readBool);
  r.id = readUuid(f.required("id"));
  r.habitID = readUuid(f.required("habitID"));
  r.date = readDay(f.required("date"));
  r.createdAt = readMoment(f.required("createdAt"));
  r.amount = optional(f, "amount", &readInteger);
  return r;
}

BackupFile::NoteRecord readNote(const json& j) {
  const Fields f(j, "a note");
  return {readDay(f.required("date")), readText(f.required("text")), readMoment(f.required("updatedAt"))};
}

BackupFile::StepRecord readStep(const json& j) {
  const Fields f(j, "a step");
  BackupFile::StepRecord r;
  r.id = readUuid(f.required("id"));
  r.title = readText(f.required("title"));
  r.isDone = readBool(f.required("isDone"));
  r.sortOrder = readInteger(f.required("sortOrder"));
  r.plannedDay = optional(f, "plannedDay", &readDay);
  r.doneDay = optional(f, "doneDay", &readDay);
  r.isRequired = optional(f, "isRequired", &readBool);
  return r;
}

BackupFile::GoalRecord readGoal(const json& j) {
  const Fields f(j, "a goal");
  BackupFile::GoalRecord r;
  r.id = readUuid(f.required("id"));
  r.title = readText(f.required("title"));
  r.details = readText(f.required("details"));
  r.sphere = readText(f.required("sphere"));
  r.customSphere = readText(f.required("customSphere"));
  r.image = optional(f, "image", &readBytes);
  r.deadline = optional(f, "deadline", &readDay);
  r.priority = readInteger(f.required("priority"));
  r.reward = readText(f.required("reward"));
  r.status = readText(f.required("status"));
  r.notes = readText(f.required("notes"));
  r.sortOrder = readInteger(f.required("sortOrder"));
  r.createdAt = readMoment(f.required("createdAt"));
  r.achievedAt = optional(f, "achievedAt", &readMoment);
  r.steps = readList(f.required("steps"), &readStep);
  r.kind = optional(f, "kind", &readText);
  r.currencyCode = optional(f, "currencyCode", &readText);
  r.targetMinor = optional(f, "targetMinor", &readInteger);
  r.startMinor = optional(f, "startMinor", &readInteger);
  r.metricName = optional(f, "metricName", &readText);
  r.unit = optional(f, "unit", &readText);
  r.startMilli = optional(f, "startMilli", &readInteger);
  r.goalMilli = optional(f, "goalMilli", &readInteger);
  r.direction = optional(f, "direction", &readText);
  r.caption = optional(f, "caption", &readText);
  r.captionEnabled = optional(f, "captionEnabled", &readBool);
  r.pinnedOrder = optional(f, "pinnedOrder", &readInteger);
  r.widgetPhoto = optional(f, "widgetPhoto", &readBool);
  r.celebrated = optional(f, "celebrated", &readBytes);
  r.reviewNotes = optional(f, "reviewNotes", &readBytes);
  r.quickAction = optional(f, "quickAction", &readText);
  r.isSport = optional(f, "isSport", &readBool);
  r.maintenanceOn = optional(f, "maintenanceOn", &readBool);
  r.maintRule = optional(f, "maintRule", &readText);
  r.maintLow = optional(f, "maintLow", &readInteger);
  r.maintHigh = optional(f, "maintHigh", &readInteger);
  r.maintEveryDays = optional(f, "maintEveryDays", &readInteger);
  r.maintReminder = optional(f, "maintReminder", &readBool);
  r.maintReminderMinutes = optional(f, "maintReminderMinutes", &readInteger);
  r.maintStart = optional(f, "maintStart", &readInteger);
  r.maintLastCheck = optional(f, "maintLastCheck", &readInteger);
  return r;
}

BackupFile::GoalLogRecord readGoalLog(const json& j) {
  const Fields f(j, "a goal log");
  return {readUuid(f.required("id")),         readUuid(f.required("goalID")), readDay(f.required("date")),
          readInteger(f.required("value")),   readText(f.required("note")),   readMoment(f.required("createdAt"))};
}

BackupFile::TrackerRecord readTracker(const json& j) {
  const Fields f(j, "a tracker");
  BackupFile::TrackerRecord r;
  r.id = readUuid(f.required("id"));
  r.goalID = readUuid(f.required("goalID"));
  r.title = readText(f.required("title"));
  r.unit = readText(f.required("unit"));
  r.sortOrder = readInteger(f.required("sortOrder"));
  r.createdAt = readMoment(f.required("createdAt"));
  r.style = optional(f, "style", &readText);
  r.aggregation = optional(f, "aggregation", &readText);
  r.period = optional(f, "period", &readText);
  r.threshold = optional(f, "threshold", &readText);
  r.low = optional(f, "low", &readInteger);
  r.high = optional(f, "high", &readInteger);
  r.quickValues = optional(f, "quickValues", &readIntegers);
  return r;
}

BackupFile::TrackerLogRecord readTrackerLog(const json& j) {
  const Fields f(j, "a tracker log");
  return {readUuid(f.required("id")),          readUuid(f.required("trackerID")), readDay(f.required("date")),
          readInteger(f.required("valueMilli")), readText(f.required("note")),
          readMoment(f.required("createdAt"))};
}

BackupFile::HealthLinkRecord readHealthLink(const json& j) {
  const Fields f(j, "a health link");
  BackupFile::HealthLinkRecord r;
  r.id = readUuid(f.required("id"));
  r.goalID = readUuid(f.required("goalID"));
  r.metric = readText(f.required("metric"));
  r.title = readText(f.required("title"));
  r.role = readText(f.required("role"));
  r.aggregation = readText(f.required("aggregation"));
  r.period = readText(f.required("period"));
  r.threshold = readText(f.required("threshold"));
  r.low = readInteger(f.required("low"));
  r.high = readInteger(f.required("high"));
  r.sortOrder = readInteger(f.required("sortOrder"));
  r.createdAt = readMoment(f.required("createdAt"));
  return r;
}

BackupFile::TrophyRecordDTO readTrophy(const json& j) {
  const Fields f(j, "a trophy");
  BackupFile::TrophyRecordDTO r;
  r.key = readText(f.required("key"));
  r.kind = readText(f.required("kind"));
  r.title = readText(f.required("title"));
  r.detail = readText(f.required("detail"));
  r.day = readInteger(f.required("day"));
  r.earnedAt = readMoment(f.required("earnedAt"));
  r.ownerID = optional(f, "ownerID", &readUuid);
  r.number = readInteger(f.required("number"));
  r.unit = readText(f.required("unit"));
  r.runStart = optional(f, "runStart", &readInteger);
  return r;
}

template <class T>
std::vector<T> optionalList(const Fields& f, const char* key, T (*read)(const json&)) {
  if (const json* value = f.optional(key)) return readList(*value, read);
  return {};
}

}  // namespace

BackupFile decodeBackupFileByTree(std::string_view bytes) {
  json j;
  try {
    j = json::parse(bytes.begin(), bytes.end());
  } catch (const json::exception& e) {
    throw DecodingError(e.what());
  }
  const Fields f(j, "the backup");
  BackupFile file;
  file.app = readText(f.required("app"));
  file.version = readInteger(f.required("version"));
  file.exportedAt = readMoment(f.required("exportedAt"));
  file.habits = readList(f.required("habits"), &readHabit);
  file.completions = readList(f.required("completions"), &readCompletion);
  file.notes = readList(f.required("notes"), &readNote);
  file.goals = readList(f.required("goals"), &readGoal);
  file.goalLogs = optionalList(f, "goalLogs", &readGoalLog);
  file.trackers = optionalList(f, "trackers", &readTracker);
  file.trackerLogs = optionalList(f, "trackerLogs", &readTrackerLog);
  file.healthLinks = optionalList(f, "healthLinks", &readHealthLink);
  file.trophies = optionalList(f, "trophies", &readTrophy);
  return file;
}

}  // namespace quelto::test

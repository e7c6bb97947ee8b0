#include "backup/backup_file.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "domain/decoding_error.h"
#include "platform/base64.h"
#include "platform/json_integer.h"

namespace quelto {
namespace {

using nlohmann::json;

// ----- Writing -----

// Unix seconds of 0000-01-01T00:00:00Z and 9999-12-31T23:59:59Z.
constexpr double kFirstMoment = -62167219200.0;
constexpr double kLastMoment = 253402300799.0;

json momentJson(Instant moment) { return backupMomentText(moment); }

json bytesJson(const Bytes& bytes) { return encodeBase64(bytes); }

json decimalJson(double value) {
  if (!std::isfinite(value)) throw std::invalid_argument("a decimal that is not finite");
  return value;
}

template <class T, class Convert>
void putOptional(json& j, const char* key, const std::optional<T>& value, Convert convert) {
  if (value) j[key] = convert(*value);
}

template <class T>
void putOptional(json& j, const char* key, const std::optional<T>& value) {
  if (value) j[key] = *value;
}

json ruleJson(const ScheduleRule& rule) {
  json j{{"cadence", std::string(rawValue(rule.cadence))},
         {"weekdays", rule.weekdays},
         {"effectiveFrom", rule.effectiveFrom.text()}};
  putOptional(j, "weeklyTarget", rule.weeklyTarget);
  putOptional(j, "dayTarget", rule.dayTarget);
  return j;
}

json dayJson(LocalDate day) { return day.text(); }
json uuidJson(const Uuid& id) { return id.toString(); }

json habitJson(const BackupFile::HabitRecord& r) {
  json rules = json::array();
  for (const auto& rule : r.rules) rules.push_back(ruleJson(rule));
  json pauses = json::array();
  for (const auto& pause : r.pauses) pauses.push_back({{"start", pause.start().text()}, {"end", pause.end().text()}});
  json j{{"id", uuidJson(r.id)},
         {"title", r.title},
         {"details", r.details},
         {"category", r.category},
         {"colorName", r.colorName},
         {"iconName", r.iconName},
         {"startDate", dayJson(r.startDate)},
         {"rules", std::move(rules)},
         {"pauses", std::move(pauses)},
         {"sortOrder", r.sortOrder},
         {"reminderEnabled", r.reminderEnabled},
         {"reminderMinutes", r.reminderMinutes},
         {"createdAt", momentJson(r.createdAt)}};
  putOptional(j, "archivedFrom", r.archivedFrom, dayJson);
  putOptional(j, "goalID", r.goalID, uuidJson);
  putOptional(j, "measure", r.measure);
  putOptional(j, "unit", r.unit);
  putOptional(j, "step", r.step);
  putOptional(j, "timed", r.timed);
  putOptional(j, "healthMetric", r.healthMetric);
  putOptional(j, "reminderTimes", r.reminderTimes);
  putOptional(j, "placeOn", r.placeOn);
  putOptional(j, "placeName", r.placeName);
  putOptional(j, "placeLatitude", r.placeLatitude, decimalJson);
  putOptional(j, "placeLongitude", r.placeLongitude, decimalJson);
  putOptional(j, "placeRadius", r.placeRadius, decimalJson);
  putOptional(j, "placeOnArrive", r.placeOnArrive);
  return j;
}

json completionJson(const BackupFile::CompletionRecord& r) {
  json j{{"id", uuidJson(r.id)},
         {"habitID", uuidJson(r.habitID)},
         {"date", dayJson(r.date)},
         {"createdAt", momentJson(r.createdAt)}};
  putOptional(j, "isDone", r.isDone);
  putOptional(j, "amount", r.amount);
  return j;
}

json noteJson(const BackupFile::NoteRecord& r) {
  return json{{"date", dayJson(r.date)}, {"text", r.text}, {"updatedAt", momentJson(r.updatedAt)}};
}

json stepJson(const BackupFile::StepRecord& r) {
  json j{{"id", uuidJson(r.id)}, {"title", r.title}, {"isDone", r.isDone}, {"sortOrder", r.sortOrder}};
  putOptional(j, "plannedDay", r.plannedDay, dayJson);
  putOptional(j, "doneDay", r.doneDay, dayJson);
  putOptional(j, "isRequired", r.isRequired);
  return j;
}

json goalJson(const BackupFile::GoalRecord& r) {
  json steps = json::array();
  for (const auto& step : r.steps) steps.push_back(stepJson(step));
  json j{{"id", uuidJson(r.id)},
         {"title", r.title},
         {"details", r.details},
         {"sphere", r.sphere},
         {"customSphere", r.customSphere},
         {"priority", r.priority},
         {"reward", r.reward},
         {"status", r.status},
         {"notes", r.notes},
         {"sortOrder", r.sortOrder},
         {"createdAt", momentJson(r.createdAt)},
         {"steps", std::move(steps)}};
  putOptional(j, "image", r.image, bytesJson);
  putOptional(j, "deadline", r.deadline, dayJson);
  putOptional(j, "achievedAt", r.achievedAt, momentJson);
  putOptional(j, "kind", r.kind);
  putOptional(j, "currencyCode", r.currencyCode);
  putOptional(j, "targetMinor", r.targetMinor);
  putOptional(j, "startMinor", r.startMinor);
  putOptional(j, "metricName", r.metricName);
  putOptional(j, "unit", r.unit);
  putOptional(j, "startMilli", r.startMilli);
  putOptional(j, "goalMilli", r.goalMilli);
  putOptional(j, "direction", r.direction);
  putOptional(j, "caption", r.caption);
  putOptional(j, "captionEnabled", r.captionEnabled);
  putOptional(j, "pinnedOrder", r.pinnedOrder);
  putOptional(j, "widgetPhoto", r.widgetPhoto);
  putOptional(j, "celebrated", r.celebrated, bytesJson);
  putOptional(j, "reviewNotes", r.reviewNotes, bytesJson);
  putOptional(j, "quickAction", r.quickAction);
  putOptional(j, "isSport", r.isSport);
  putOptional(j, "maintenanceOn", r.maintenanceOn);
  putOptional(j, "maintRule", r.maintRule);
  putOptional(j, "maintLow", r.maintLow);
  putOptional(j, "maintHigh", r.maintHigh);
  putOptional(j, "maintEveryDays", r.maintEveryDays);
  putOptional(j, "maintReminder", r.maintReminder);
  putOptional(j, "maintReminderMinutes", r.maintReminderMinutes);
  putOptional(j, "maintStart", r.maintStart);
  putOptional(j, "maintLastCheck", r.maintLastCheck);
  return j;
}

json goalLogJson(const BackupFile::GoalLogRecord& r) {
  return json{{"id", uuidJson(r.id)},       {"goalID", uuidJson(r.goalID)}, {"date", dayJson(r.date)},
              {"value", r.value},           {"note", r.note},               {"createdAt", momentJson(r.createdAt)}};
}

json trackerJson(const BackupFile::TrackerRecord& r) {
  json j{{"id", uuidJson(r.id)}, {"goalID", uuidJson(r.goalID)}, {"title", r.title},
         {"unit", r.unit},       {"sortOrder", r.sortOrder},     {"createdAt", momentJson(r.createdAt)}};
  putOptional(j, "style", r.style);
  putOptional(j, "aggregation", r.aggregation);
  putOptional(j, "period", r.period);
  putOptional(j, "threshold", r.threshold);
  putOptional(j, "low", r.low);
  putOptional(j, "high", r.high);
  putOptional(j, "quickValues", r.quickValues);
  return j;
}

json trackerLogJson(const BackupFile::TrackerLogRecord& r) {
  return json{{"id", uuidJson(r.id)},     {"trackerID", uuidJson(r.trackerID)}, {"date", dayJson(r.date)},
              {"valueMilli", r.valueMilli}, {"note", r.note},                 {"createdAt", momentJson(r.createdAt)}};
}

json healthLinkJson(const BackupFile::HealthLinkRecord& r) {
  return json{{"id", uuidJson(r.id)},     {"goalID", uuidJson(r.goalID)}, {"metric", r.metric},
              {"title", r.title},         {"role", r.role},               {"aggregation", r.aggregation},
              {"period", r.period},       {"threshold", r.threshold},     {"low", r.low},
              {"high", r.high},           {"sortOrder", r.sortOrder},     {"createdAt", momentJson(r.createdAt)}};
}

json trophyJson(const BackupFile::TrophyRecordDTO& r) {
  json j{{"key", r.key},       {"kind", r.kind},     {"title", r.title},
         {"detail", r.detail}, {"day", r.day},       {"earnedAt", momentJson(r.earnedAt)},
         {"number", r.number}, {"unit", r.unit}};
  putOptional(j, "ownerID", r.ownerID, uuidJson);
  putOptional(j, "runStart", r.runStart);
  return j;
}

template <class Record>
json listJson(const std::vector<Record>& records, json (*convert)(const Record&)) {
  json list = json::array();
  for (const auto& record : records) list.push_back(convert(record));
  return list;
}

// ----- Reading -----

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

int digits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::string backupMomentText(Instant moment) {
  double unixSeconds = std::floor(moment.unixSeconds());
  if (!(unixSeconds >= kFirstMoment)) unixSeconds = kFirstMoment;  // also NaN
  if (unixSeconds > kLastMoment) unixSeconds = kLastMoment;
  const auto seconds = static_cast<std::int64_t>(unixSeconds);
  // Floor division keeps moments before 1970 on their own day.
  std::int64_t dayNumber = seconds / 86400;
  std::int64_t secondOfDay = seconds % 86400;
  if (secondOfDay < 0) {
    secondOfDay += 86400;
    --dayNumber;
  }
  const LocalDate day = LocalDate::fromDayNumber(dayNumber);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", static_cast<int>(day.year()),
                static_cast<int>(day.month()), static_cast<int>(day.day()), static_cast<int>(secondOfDay / 3600),
                static_cast<int>(secondOfDay / 60 % 60), static_cast<int>(secondOfDay % 60));
  return text;
}

std::optional<Instant> backupMomentFromText(std::string_view text) {
  if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':' || text[19] != 'Z') {
    return std::nullopt;
  }
  const int year = digits(text, 0, 4);
  const int month = digits(text, 5, 2);
  const int day = digits(text, 8, 2);
  const int hour = digits(text, 11, 2);
  const int minute = digits(text, 14, 2);
  const int second = digits(text, 17, 2);
  if (year < 0 || !LocalDate::isValid(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59) {
    return std::nullopt;
  }
  const std::int64_t dayNumber = LocalDate(year, month, day).dayNumber();
  return Instant::fromUnixSeconds(static_cast<double>(dayNumber * 86400 + hour * 3600 + minute * 60 + second));
}

std::string BackupEncoder::encode(const BackupFile& file) const {
  json j{{"app", file.app},
         {"version", file.version},
         {"exportedAt", momentJson(file.exportedAt)},
         {"habits", listJson(file.habits, &habitJson)},
         {"completions", listJson(file.completions, &completionJson)},
         {"notes", listJson(file.notes, &noteJson)},
         {"goals", listJson(file.goals, &goalJson)},
         {"goalLogs", listJson(file.goalLogs, &goalLogJson)},
         {"trackers", listJson(file.trackers, &trackerJson)},
         {"trackerLogs", listJson(file.trackerLogs, &trackerLogJson)},
         {"healthLinks", listJson(file.healthLinks, &healthLinkJson)},
         {"trophies", listJson(file.trophies, &trophyJson)}};
  // nlohmann's objects are ordered maps: every object comes out with sorted keys.
  const std::string text = j.dump(2, ' ', false, json::error_handler_t::replace);
  // A "/" can only stand inside a string in JSON text, so escaping every one
  // is the encoder's slash escaping.
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    if (c == '/') out += '\\';
    out += c;
  }
  return out;
}

BackupEncoder makeBackupEncoder() { return {}; }

BackupFile decodeBackupFile(std::string_view bytes) {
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

}  // namespace quelto

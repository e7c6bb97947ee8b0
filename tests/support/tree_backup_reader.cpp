/*
 * Decodes a whole backup by way of a JSON tree and reads every record out of it by key. The bytes
 * are first scanned for numbers, whose written text is set aside; the parser then builds the tree
 * with those texts in place of its own converted values. The record readers run last, over the
 * finished tree, so that integers are judged on their digits and not on a rounded double. The scan
 * and the parser must agree on what a number is and in which order they come. Bad input ends in a
 * DecodingError, with no partly filled result.
 */
#include "support/tree_backup_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <locale.h>

#include <nlohmann/json.hpp>

#include "domain/decoding_error.h"
#include "platform/base64.h"

namespace quelto::test {
namespace {

using nlohmann::json;

// Being noreturn, it lets the readers below end in a failure without a return value after it.
[[noreturn]] void fail(const std::string& message) { throw DecodingError(message); }

// The members of one JSON object, read by key.
class Fields {
 public:
  // Only a reference is kept, so the JSON value must outlive this object. The name in what serves
  // the error message alone.
  Fields(const json& j, const char* what) : j_(j) {
    if (!j.is_object()) fail(std::string("Expected an object for ") + what);
  }
  // The value of a required key; missing or null fails.
  const json& required(const char* key) const {
    // find is used because the const operator[] of the library has no defined result for a missing
    // key.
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

// A number of the tree: its text as written, kept as a binary value (which
// JSON text never yields).
std::string numberText(const json& j) {
  if (!j.is_binary()) fail("Expected a number");
  const auto& bytes = j.get_binary();
  return std::string(bytes.begin(), bytes.end());
}

// Whole numbers within 64 bits, decided on the written digits: with the
// point moved by the exponent, only zeros may follow it, and the digits
// before it, compared as text with the limits, must lie in range.
std::int64_t readInteger(const json& j) {
  // Traced for 1.50e1: the mantissa is 1.50 and the exponent 1, the digits become 150, and the
  // point moves from 1 to 2. What follows it is a single zero, so the result is 15.
  const std::string text = numberText(j);
  const bool negative = text.front() == '-';
  const std::string body = text.substr(negative ? 1 : 0);
  const std::size_t e = body.find_first_of("eE");
  const std::string mantissa = body.substr(0, e);
  std::string exponent = e == std::string::npos ? "0" : body.substr(e + 1);
  const bool exponentNegative = exponent.front() == '-';
  if (exponent.front() == '-' || exponent.front() == '+') exponent.erase(0, 1);
  // Drops leading zeros but keeps the last digit, so 007 becomes 7 and 000 becomes 0; stoll never
  // gets an empty text.
  exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
  // An exponent longer than this moves the point past every digit any test writes.
  const long long shift = exponent.size() > 15 ? 1'000'000'000'000'000LL : std::stoll(exponent);
  const std::size_t dot = mantissa.find('.');
  std::string digits = mantissa;
  // Counts the digits that stand before the decimal point; without a written point that is all of
  // them.
  long long point = static_cast<long long>(mantissa.size());
  if (dot != std::string::npos) {
    digits.erase(dot, 1);
    point = static_cast<long long>(dot);
  }
  point += exponentNegative ? -shift : shift;
  // Leading zeros say nothing.
  const std::size_t first = digits.find_first_not_of('0');
  // Zero is zero whatever its sign or exponent, so -0 and 0e99 both end here, before the range
  // checks.
  if (first == std::string::npos) return 0;
  digits.erase(0, first);
  // The point counts from the first digit kept: 0.05e2 has digits 005 and point 3, then 5 and
  // point 1, which is 5.
  point -= static_cast<long long>(first);
  // A point left of the digits counts as 0. The first digit is not zero by now, so such a number
  // always fails below (0.005 has digit 5 and point -2), and the code after the check can rely on
  // a point of at least 1.
  const auto after = std::max(point, 0LL);
  if (after < static_cast<long long>(digits.size()) &&
      digits.find_first_not_of('0', static_cast<std::size_t>(after)) != std::string::npos) {
    fail("Expected a whole number");
  }
  // The negative side reaches one further than the positive side; both limits have 19 digits,
  // which the length check relies on.
  const std::string limit = negative ? "9223372036854775808" : "9223372036854775807";
  // Checked before any zeros are appended, so a huge exponent such as 1e999999 is refused without
  // building a text of that length.
  if (point > static_cast<long long>(limit.size())) fail("Number out of range");
  std::string whole = digits.substr(0, static_cast<std::size_t>(point));
  // Fills up the places the exponent adds: 12e3 has digits 12 and point 5, so three zeros follow
  // and give 12000.
  whole.append(static_cast<std::size_t>(point) - whole.size(), '0');
  // Digit texts of equal length and without leading zeros compare as text just as they do as
  // numbers.
  if (whole.size() == limit.size() && whole > limit) fail("Number out of range");
  // The lowest value is returned directly, because its magnitude does not fit a positive 64-bit
  // integer and could not be negated below.
  if (negative && whole == limit) return std::numeric_limits<std::int64_t>::min();
  const auto value = static_cast<std::int64_t>(std::stoull(whole));
  return negative ? -value : value;
}

// Declared ahead of its definition because both readDecimal and the scan for numbers need it.
double cDouble(const std::string& text);

// The nearest double; a number beyond the double range is none.
double readDecimal(const json& j) {
  // Overflow comes back as an infinity, so 1e400 is refused here although it is valid JSON.
  const double value = cDouble(numberText(j));
  if (!std::isfinite(value)) fail("Number out of range");
  return value;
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

// The first element that fails abandons the whole list. A null element is not skipped as a null
// key is; it goes to the reader like any other. An empty array gives an empty list.
template <class T>
std::vector<T> readList(const json& j, T (*read)(const json&)) {
  if (!j.is_array()) fail("Expected an array");
  std::vector<T> list;
  list.reserve(j.size());
  for (const json& element : j) list.push_back(read(element));
  return list;
}

// Only a missing or null key gives nullopt. A value that is present but of the wrong type still
// throws, so a damaged optional field does not pass as absent.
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
  // The bounds are read into locals so that start is always checked first; as call arguments their
  // order would be unspecified, and so would the error reported when both are bad.
  const LocalDate start = readDay(f.required("start"));
  const LocalDate end = readDay(f.required("end"));
  return DayRange::fromDecodedBounds(start, end);
}

// The order of the reads decides which error surfaces when several fields are bad. A key read
// through required stops the decoding when absent, while one read through optional leaves its
// member empty.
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
  // The place's coordinates and radius are the habit's only fractional numbers; readInteger would
  // refuse a value such as 55.75.
  r.placeLatitude = optional(f, "placeLatitude", &readDecimal);
  r.placeLongitude = optional(f, "placeLongitude", &readDecimal);
  r.placeRadius = optional(f, "placeRadius", &readDecimal);
  r.placeOnArrive = optional(f, "placeOnArrive", &readBool);
  return r;
}

BackupFile::CompletionRecord readCompletion(const json& j) {
  const Fields f(j, "a completion");
  BackupFile::CompletionRecord r;
  // Read ahead of the id, so a malformed isDone is the error reported even when the id is missing
  // too.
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
  // A braced list is evaluated from left to right, so the date is checked first, then the text,
  // then the moment. The order must also match the order of the record's members.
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
  // Bytes travel as Base64 text here, as they do for celebrated and reviewNotes below; text that
  // does not decode fails the whole backup.
  r.image = optional(f, "image", &readBytes);
  r.deadline = optional(f, "deadline", &readDay);
  r.priority = readInteger(f.required("priority"));
  r.reward = readText(f.required("reward"));
  r.status = readText(f.required("status"));
  r.notes = readText(f.required("notes"));
  r.sortOrder = readInteger(f.required("sortOrder"));
  r.createdAt = readMoment(f.required("createdAt"));
  r.achievedAt = optional(f, "achievedAt", &readMoment);
  // The key must be there even for a goal without steps, which is written as an empty array.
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
  // Filled by position: the order here must follow the record's members, and swapping two of the
  // same type, such as the two ids, would still compile.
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
  // A missing list stays nullopt, which remains distinct from an empty array.
  r.quickValues = optional(f, "quickValues", &readIntegers);
  return r;
}

BackupFile::TrackerLogRecord readTrackerLog(const json& j) {
  const Fields f(j, "a tracker log");
  return {readUuid(f.required("id")),          readUuid(f.required("trackerID")), readDay(f.required("date")),
          readInteger(f.required("valueMilli")), readText(f.required("note")),
          readMoment(f.required("createdAt"))};
}

// Unlike the other larger records, a health link has no optional keys, so leaving out any of them
// fails.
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
  // The day is a plain integer here, as is runStart, not the day text that readDay takes in other
  // records.
  r.day = readInteger(f.required("day"));
  r.earnedAt = readMoment(f.required("earnedAt"));
  r.ownerID = optional(f, "ownerID", &readUuid);
  r.number = readInteger(f.required("number"));
  r.unit = readText(f.required("unit"));
  r.runStart = optional(f, "runStart", &readInteger);
  return r;
}

// Missing, null and an empty array all give an empty list, so the caller cannot tell them apart. A
// value that is not an array still fails.
template <class T>
std::vector<T> optionalList(const Fields& f, const char* key, T (*read)(const json&)) {
  if (const json* value = f.optional(key)) return readList(*value, read);
  return {};
}

// The bytes as the JSON library may be shown them, and the text of every
// number in them, in order. The library refuses a number beyond the double
// range wherever it stands, though JSON sets none: each such number is shown
// to it as a zero of the same length, so its messages keep their positions.
struct ShownText {
  std::string text;
  // Each number as it was written, even where the text above now shows a zero in its place.
  std::vector<std::string> numbers;
};

double cDouble(const std::string& text) {
  // Created once and kept for the life of the program. With the C locale the decimal point is a
  // dot whatever locale a test has set, so 1.5 is never cut to 1.
  static const locale_t kCLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return strtod_l(text.c_str(), nullptr, kCLocale);
}

// Walks the bytes once, outside strings at the start of each round. It does not check the JSON:
// after a syntax error it may collect numbers the parser never reaches, which does no harm because
// the parser has stopped by then.
ShownText showable(std::string_view bytes) {
  constexpr const char* kDigits = "0123456789";
  ShownText shown{std::string(bytes), {}};
  std::string& text = shown.text;
  // The end of the run of digits from `at` (`at` itself when there is none).
  const auto digitsFrom = [&](std::size_t at) { return std::min(text.find_first_not_of(kDigits, at), text.size()); };
  std::size_t i = 0;
  while (i < text.size()) {
    // Strings are passed over whole, so the digits of a day such as "2025-01-01" are not taken for
    // numbers. An unclosed string ends the scan.
    if (text[i] == '"') {
      // To the closing quote, passing every escaped byte.
      i = text.find_first_of("\"\\", i + 1);
      while (i != std::string::npos && text[i] == '\\') i = text.find_first_of("\"\\", i + 2);
      i = i == std::string::npos ? text.size() : i + 1;
      continue;
    }
    // A number: a sign, "0" or digits not led by 0, then maybe a point and
    // digits, then maybe "e", a sign and digits. One cut short after its
    // point or its "e" is none: the library stops inside it.
    const std::size_t first = i + (text[i] == '-' ? 1 : 0);
    // A leading 0 is a number part by itself, so in 012 the scan takes 0 and starts afresh at 12.
    // For a minus sign at the very end this lies one past the text, which is why the uses of end
    // below test whole first.
    std::size_t end = first >= text.size() || text[first] == '0' ? first + 1 : digitsFrom(first);
    bool whole = first < text.size() && std::isdigit(static_cast<unsigned char>(text[first])) != 0;
    if (whole && end < text.size() && text[end] == '.') {
      const std::size_t after = digitsFrom(end + 1);
      whole = after > end + 1;
      end = after;
    }
    // Traced for -0.5e3: first is 1, the integer part ends at 2, the fraction at 4 and the
    // exponent at 6, the full length.
    if (whole && end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
      const std::size_t sign = end + 1 < text.size() && (text[end + 1] == '+' || text[end + 1] == '-') ? 1 : 0;
      const std::size_t after = digitsFrom(end + 1 + sign);
      whole = after > end + 1 + sign;
      end = after;
    }
    // Moves on by a single byte, so that a quote right after a stray sign or letter is still seen
    // as the start of a string.
    if (!whole) {
      ++i;
      continue;
    }
    const std::string number = text.substr(i, end - i);
    shown.numbers.push_back(number);
    // 1e400 is shown as 0e000 and -1e400 as -0e000. The replacement always fits, since the
    // shortest number to overflow, such as 1e309, already has five characters.
    if (std::isinf(cDouble(number))) {
      const std::size_t sign = number.front() == '-' ? 1 : 0;
      std::string zero = number.substr(0, sign) + "0e";
      zero.append(number.size() - zero.size(), '0');
      text.replace(i, number.size(), zero);
    }
    // Still the right place after a replacement, because the length has not changed.
    i = end;
  }
  return shown;
}

// Builds the tree as the library does, every number as its own text.
class NumbersAsTextSax {
 public:
  using number_integer_t = json::number_integer_t;
  using number_unsigned_t = json::number_unsigned_t;
  using number_float_t = json::number_float_t;
  using string_t = json::string_t;
  using binary_t = json::binary_t;

  // The false keeps the library's tree builder from throwing; syntax errors come to parse_error of
  // this class instead. Both root and numbers are held by reference and must outlive the parse.
  NumbersAsTextSax(json& root, const std::vector<std::string>& numbers) : tree_(root, false), numbers_(numbers) {}

  bool null() { return tree_.null(); }
  bool boolean(bool value) { return tree_.boolean(value); }
  // The converted value is ignored in all three number callbacks, since a large integer or a long
  // fraction may already be rounded in it.
  bool number_integer(number_integer_t) { return number(); }
  bool number_unsigned(number_unsigned_t) { return number(); }
  bool number_float(number_float_t, const string_t&) { return number(); }
  bool string(string_t& value) { return tree_.string(value); }
  bool binary(binary_t& value) { return tree_.binary(value); }
  bool start_object(std::size_t size) { return tree_.start_object(size); }
  // When a key is written twice in one object, the later value replaces the earlier one in the
  // tree.
  bool key(string_t& value) { return tree_.key(value); }
  bool end_object() { return tree_.end_object(); }
  bool start_array(std::size_t size) { return tree_.start_array(size); }
  bool end_array() { return tree_.end_array(); }
  // Returning false stops the parse and makes sax_parse return false; the message is kept for the
  // caller to throw.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    message = error.what();
    return false;
  }

  std::string message;

 private:
  bool number() {
    // Takes the next text from the scan, which works only while the parser reports the same
    // numbers in the same order. If it ever asked for more, at would throw instead of reading past
    // the end.
    const std::string& text = numbers_.at(next_++);
    // Stored as binary and not as a string, so that a quoted "5" cannot pass where a number is
    // required, nor a bare 5 where text is.
    binary_t bytes(std::vector<std::uint8_t>(text.begin(), text.end()));
    return tree_.binary(bytes);
  }

  nlohmann::detail::json_sax_dom_parser<json> tree_;
  const std::vector<std::string>& numbers_;
  std::size_t next_ = 0;
};

}  // namespace

// Parsing comes first and finishes over the whole text, so a syntax error near the end is reported
// ahead of a wrong field near the start.
BackupFile decodeBackupFileByTree(std::string_view bytes) {
  const ShownText shown = showable(bytes);
  json j;
  NumbersAsTextSax sax(j, shown.numbers);
  // Text left over after the JSON value is an error as well, since sax_parse is strict by default.
  if (!json::sax_parse(shown.text.begin(), shown.text.end(), &sax)) throw DecodingError(sax.message);
  // The library ends the text at a zero byte; JSON text holds none anywhere.
  if (bytes.find('\0') != std::string_view::npos) throw DecodingError("syntax error: the backup is not JSON");
  const Fields f(j, "the backup");
  BackupFile file;
  // The app and version are only read here; any text and any whole number within 64 bits pass.
  file.app = readText(f.required("app"));
  file.version = readInteger(f.required("version"));
  file.exportedAt = readMoment(f.required("exportedAt"));
  file.habits = readList(f.required("habits"), &readHabit);
  file.completions = readList(f.required("completions"), &readCompletion);
  file.notes = readList(f.required("notes"), &readNote);
  file.goals = readList(f.required("goals"), &readGoal);
  // From here on the sections may be missing or null and then come out empty, whereas the four
  // above must be present as arrays.
  file.goalLogs = optionalList(f, "goalLogs", &readGoalLog);
  file.trackers = optionalList(f, "trackers", &readTracker);
  file.trackerLogs = optionalList(f, "trackerLogs", &readTrackerLog);
  file.healthLinks = optionalList(f, "healthLinks", &readHealthLink);
  file.trophies = optionalList(f, "trophies", &readTrophy);
  return file;
}

}  // namespace quelto::test

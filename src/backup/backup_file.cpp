/*
 * Turns a backup document into pretty-printed JSON text and converts between moments and their
 * fixed 20-character form. The encoder walks the document from its root, handing each record to a
 * function that names the members in sorted order, while a small writer tracks depth, commas and
 * line breaks in a single growing buffer. A member is always a key call followed by exactly one
 * value, and brackets must be opened and closed in pairs, since the writer checks neither. Marks
 * take a shortcut that assembles a whole element on the stack and must stay byte for byte equal to
 * the general path.
 */
#include "backup/backup_file.h"

#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "backup/large_pages.h"
#include "domain/utf8.h"
#include "platform/base64.h"

namespace quelto {
namespace {

// ----- Writing -----

// Unix seconds of 0000-01-01T00:00:00Z and 9999-12-31T23:59:59Z.
constexpr double kFirstMoment = -62167219200.0;
// Clamping to these two bounds keeps the year at four digits, which the fixed 20-byte text relies
// on.
constexpr double kLastMoment = 253402300799.0;

// Writes `value` as `width` decimal digits (zero-padded) at `out`.
char* putDigits(char* out, std::int64_t value, int width) {
  // Fills from the right, so 7 at width 2 gives '7' and then a leading '0'. Digits beyond the
  // width are silently lost and a negative value gives characters that are no digits, so callers
  // must keep the value in range.
  for (int i = width - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return out + width;
}

// "yyyy-mm-dd" of a day whose year has four digits.
char* putDay(char* out, const LocalDate& day) {
  // Writes exactly 10 bytes without a terminating zero and returns the position after them. The
  // year must already be known to lie in 0 to 9999.
  out = putDigits(out, day.year(), 4);
  *out++ = '-';
  out = putDigits(out, day.month(), 2);
  *out++ = '-';
  return putDigits(out, day.day(), 2);
}

// Fills `text` (20 bytes) with the moment's "yyyy-mm-ddThh:mm:ssZ".
void putBackupMoment(char* text, Instant moment) {
  // Rounds toward the past rather than toward zero: -0.5 becomes -1, which is 1969-12-31T23:59:59Z
  // and not the first second of 1970.
  double unixSeconds = std::floor(moment.unixSeconds());
  if (!(unixSeconds >= kFirstMoment)) unixSeconds = kFirstMoment;  // also NaN
  // Both limits are applied before the cast below, because converting a double that does not fit
  // an integer is undefined behaviour.
  if (unixSeconds > kLastMoment) unixSeconds = kLastMoment;
  const auto seconds = static_cast<std::int64_t>(unixSeconds);
  // Floor division keeps moments before 1970 on their own day.
  std::int64_t dayNumber = seconds / 86400;
  // C++ division truncates toward zero, so -1 gives day 0 and second -1; the correction turns that
  // into day -1 and second 86399.
  std::int64_t secondOfDay = seconds % 86400;
  if (secondOfDay < 0) {
    secondOfDay += 86400;
    --dayNumber;
  }
  char* out = putDay(text, LocalDate::fromDayNumber(dayNumber));
  *out++ = 'T';
  // For second 86399 the three fields come out as 23, then 1439 % 60 = 59, then 59.
  out = putDigits(out, secondOfDay / 3600, 2);
  *out++ = ':';
  out = putDigits(out, secondOfDay / 60 % 60, 2);
  *out++ = ':';
  out = putDigits(out, secondOfDay % 60, 2);
  *out = 'Z';
}

// Writes the pretty-printed JSON text of a backup straight into one buffer:
// two spaces per level, one member per line, "/" escaped. Each record writes
// its members in sorted key order itself (std::string order, as a sorted
// map would give), which the tests check on a file holding every key.
class Writer {
 public:
  explicit Writer(std::size_t expectedSize) {
    // The reservation must come first: the call after it is given the address and size of the
    // memory reserved here. Text that outgrows the reservation still works, but moves to another
    // buffer.
    out_.reserve(expectedSize);
    preferLargePages(out_.data(), out_.capacity());
  }
  // Gives the buffer away, so the writer is finished after this call.
  std::string take() { return std::move(out_); }

  void beginObject() { open('{'); }
  void endObject() { close('}'); }
  void beginArray() { open('['); }
  void endArray() { close(']'); }

  // Starts a member; its value follows.
  void key(std::string_view name) {
    // The separator and line break belong to the key; the value that follows stays on the same
    // line.
    nextElement();
    out_ += '"';
    // The name is copied without escaping, so it must hold no quote, backslash, slash or control
    // character. The keys used below are all plain literals.
    out_ += name;
    out_ += std::string_view("\": ");
    // Tells the next value to skip its own comma and line break. A key left without a value would
    // make a later value lose its separator.
    pendingValue_ = true;
  }

  // Copies stretches of ordinary bytes in one go and stops only where something must be replaced.
  // For a/b it copies "a", writes "\/", restarts the run at index 2 and copies "b" at the end.
  void text(std::string_view value) {
    beginValue();
    out_ += '"';
    std::size_t run = 0;  // start of the bytes not yet copied
    // Copies up to `end` but leaves `run` where it is; whoever flushes must then move `run` past
    // the replaced byte, or that byte would be written again.
    const auto flush = [&](std::size_t end) { out_.append(value.data() + run, end - run); };
    for (std::size_t i = 0; i < value.size();) {
      const auto c = static_cast<unsigned char>(value[i]);
      if (c >= 0x80) {
        const std::size_t length = utf8SequenceLength(value, i);
        if (length == 0) {
          flush(i);
          out_ += "\xEF\xBF\xBD";  // U+FFFD for a byte that starts no character
          // Steps over a single byte, so several bad bytes in a row give one replacement character
          // apiece and reading resumes at the next byte that starts a character.
          run = ++i;
        } else {
          i += length;
        }
        continue;
      }
      if (c >= 0x20 && c != '"' && c != '\\' && c != '/') {
        ++i;
        continue;
      }
      flush(i);
      switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '/': out_ += "\\/"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default: {
          static constexpr char kHex[] = "0123456789abcdef";
          out_ += "\\u00";
          out_ += kHex[c >> 4];
          out_ += kHex[c & 0xF];
        }
      }
      run = ++i;
    }
    // Copies what follows the last replacement; for an empty value, or one ending in a replaced
    // byte, this appends nothing.
    flush(value.size());
    out_ += '"';
  }

  void integer(std::int64_t value) {
    beginValue();
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion
    // cannot run out of room and its error code need not be looked at.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out_.append(buffer, end);
  }

  void boolean(bool value) {
    beginValue();
    out_ += value ? "true" : "false";
  }

  void decimal(double value) {
    // JSON has no form for infinity or NaN. The exception leaves the encoder altogether, and the
    // unfinished text is dropped with the writer.
    if (!std::isfinite(value)) throw std::invalid_argument("a decimal that is not finite");
    beginValue();
    char buffer[32];
    // Without a format or precision, to_chars gives the shortest text that reads back as the same
    // double, whatever the locale: 0.1 stays 0.1 and 5.0 becomes 5. At most 24 characters are
    // needed.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out_.append(buffer, end);
  }

  // Moments, days and identifiers need no escaping: they are written
  // straight from fixed-size buffers, which matters at a million records.
  void moment(Instant value) {
    char buffer[20];
    putBackupMoment(buffer, value);
    plain({buffer, sizeof buffer});
  }
  void day(LocalDate value) {
    // A year outside four digits would not fit the 10-byte buffer, so such a day takes the slower
    // path through its own text and the escaping.
    if (value.year() < 0 || value.year() > 9999) return text(value.text());
    char buffer[10];
    putDay(buffer, value);
    plain({buffer, sizeof buffer});
  }
  void uuid(const Uuid& value) {
    char buffer[36];
    value.putText(buffer);
    plain({buffer, sizeof buffer});
  }
  // Base64 can contain "/", which has to be escaped here, so the result goes through `text` and
  // not through `plain`.
  void bytes(const Bytes& value) { text(encodeBase64(value)); }

  // An empty list comes out as [] on one line.
  void integers(const std::vector<std::int64_t>& values) {
    beginArray();
    for (const auto value : values) integer(value);
    endArray();
  }

  // Adds a list element whose text, from its line break on, the caller
  // wrote whole: one copy instead of one per key and value.
  int depth() const { return depth_; }
  void element(std::string_view text) {
    // Does the bookkeeping of `nextElement` without its line break, which the given text already
    // begins with. Clearing `empty_` is what gives the next element its comma and the closing
    // bracket its own line.
    if (!empty_) out_ += ',';
    empty_ = false;
    out_ += text;
  }

 private:
  // A string value known to hold nothing that needs escaping.
  void plain(std::string_view value) {
    beginValue();
    out_ += '"';
    out_ += value;
    out_ += '"';
  }
  void open(char bracket) {
    // Separator and indentation are written while `depth_` is still that of the surrounding
    // container; raising it earlier would indent the bracket one level too far.
    beginValue();
    out_ += bracket;
    ++depth_;
    empty_ = true;
  }
  void close(char bracket) {
    // Lowering the depth first lines the closing bracket up with the line that opened it.
    --depth_;
    if (!empty_) newline();
    out_ += bracket;
    // The container just closed is itself an element of the one around it, so that one is not
    // empty. This is why a single flag is enough and no stack is needed.
    empty_ = false;
  }
  // Before a value: an array element needs its separator; a member's value
  // follows its key directly.
  void beginValue() {
    if (pendingValue_) {
      pendingValue_ = false;
      return;
    }
    // The outermost value has nothing before it and gets neither comma nor line break.
    if (depth_ > 0) nextElement();
  }
  void nextElement() {
    if (!empty_) out_ += ',';
    empty_ = false;
    newline();
  }
  void newline() {
    static constexpr std::string_view kIndent = "\n                                ";
    const auto width = static_cast<std::size_t>(depth_) * 2;
    if (width < kIndent.size()) {
      // Takes the line break and the spaces in one copy: depth 2 means width 4 and so 5
      // characters. The strict comparison above guarantees that width + 1 characters are there;
      // deeper levels are padded separately.
      out_ += kIndent.substr(0, width + 1);
    } else {
      out_ += '\n';
      out_.append(width, ' ');
    }
  }

  std::string out_;
  // The number of brackets now open.
  int depth_ = 0;
  // True while the innermost open bracket has no element yet.
  bool empty_ = true;
  // True between a key and its value.
  bool pendingValue_ = false;
};

// Leaves out key and value together when there is none, so no null and no stray comma appears.
// `write` must put exactly one value.
template <class T, class Write>
void optionalMember(Writer& w, std::string_view key, const std::optional<T>& value, Write write) {
  if (!value) return;
  w.key(key);
  write(*value);
}

// The comma operator runs its left side first, so a key is always written before its value. New
// members must be inserted at their sorted place, here and in the functions below.
void writeRule(Writer& w, const ScheduleRule& rule) {
  w.beginObject();
  w.key("cadence"), w.text(rawValue(rule.cadence));
  optionalMember(w, "dayTarget", rule.dayTarget, [&](auto v) { w.integer(v); });
  w.key("effectiveFrom"), w.day(rule.effectiveFrom);
  w.key("weekdays"), w.integers(rule.weekdays);
  optionalMember(w, "weeklyTarget", rule.weeklyTarget, [&](auto v) { w.integer(v); });
  w.endObject();
}

void writeHabit(Writer& w, const BackupFile::HabitRecord& r) {
  const auto integer = [&](std::int64_t v) { w.integer(v); };
  const auto text = [&](const std::string& v) { w.text(v); };
  const auto boolean = [&](bool v) { w.boolean(v); };
  const auto decimal = [&](double v) { w.decimal(v); };
  w.beginObject();
  optionalMember(w, "archivedFrom", r.archivedFrom, [&](LocalDate v) { w.day(v); });
  w.key("category"), w.text(r.category);
  w.key("colorName"), w.text(r.colorName);
  w.key("createdAt"), w.moment(r.createdAt);
  w.key("details"), w.text(r.details);
  optionalMember(w, "goalID", r.goalID, [&](const Uuid& v) { w.uuid(v); });
  optionalMember(w, "healthMetric", r.healthMetric, text);
  w.key("iconName"), w.text(r.iconName);
  w.key("id"), w.uuid(r.id);
  optionalMember(w, "measure", r.measure, text);
  // Pauses and rules are written even when there are none, as [], unlike the optional members
  // around them.
  w.key("pauses"), w.beginArray();
  for (const auto& pause : r.pauses) {
    w.beginObject();
    w.key("end"), w.day(pause.end());
    w.key("start"), w.day(pause.start());
    w.endObject();
  }
  w.endArray();
  optionalMember(w, "placeLatitude", r.placeLatitude, decimal);
  optionalMember(w, "placeLongitude", r.placeLongitude, decimal);
  optionalMember(w, "placeName", r.placeName, text);
  optionalMember(w, "placeOn", r.placeOn, boolean);
  optionalMember(w, "placeOnArrive", r.placeOnArrive, boolean);
  optionalMember(w, "placeRadius", r.placeRadius, decimal);
  w.key("reminderEnabled"), w.boolean(r.reminderEnabled);
  w.key("reminderMinutes"), w.integer(r.reminderMinutes);
  // A list that is present but empty is written as [], which keeps it distinct from no list at
  // all.
  optionalMember(w, "reminderTimes", r.reminderTimes, [&](const auto& v) { w.integers(v); });
  w.key("rules"), w.beginArray();
  for (const auto& rule : r.rules) writeRule(w, rule);
  w.endArray();
  w.key("sortOrder"), w.integer(r.sortOrder);
  w.key("startDate"), w.day(r.startDate);
  optionalMember(w, "step", r.step, integer);
  optionalMember(w, "timed", r.timed, boolean);
  w.key("title"), w.text(r.title);
  optionalMember(w, "unit", r.unit, text);
  w.endObject();
}

// The general form of a mark. A change to its members or their order must be made in
// `writeCompletionElement` too, or the output would depend on which of the two ran.
void writeCompletion(Writer& w, const BackupFile::CompletionRecord& r) {
  w.beginObject();
  optionalMember(w, "amount", r.amount, [&](auto v) { w.integer(v); });
  w.key("createdAt"), w.moment(r.createdAt);
  w.key("date"), w.day(r.date);
  w.key("habitID"), w.uuid(r.habitID);
  w.key("id"), w.uuid(r.id);
  optionalMember(w, "isDone", r.isDone, [&](auto v) { w.boolean(v); });
  w.endObject();
}

// Copies without a terminating zero and without a bounds check; the caller's buffer must have the
// room.
char* put(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

// A mark as an element of the top-level "completions" list (depth 2), built
// whole in a buffer on the stack: the bulk of a long-used store's backup.
// Exactly what writeCompletion gives there; that one writes the marks a
// fixed-size day cannot hold.
void writeCompletionElement(Writer& w, const BackupFile::CompletionRecord& r) {
  // The literals below have the indentation of depth 2 built in: four spaces for the braces and
  // six for the members.
  if (w.depth() != 2 || r.date.year() < 0 || r.date.year() > 9999) return writeCompletion(w, r);
  // The longest element is 252 bytes, with a 20-character amount and isDone false. New members
  // must be counted against this size, since nothing below checks it.
  char buffer[320];
  char* out = put(buffer, "\n    {");
  if (r.amount) {
    out = put(out, "\n      \"amount\": ");
    // The amount comes first and createdAt always follows, so its comma can be written right after
    // it.
    out = std::to_chars(out, out + 24, *r.amount).ptr;
    *out++ = ',';
  }
  out = put(out, "\n      \"createdAt\": \"");
  putBackupMoment(out, r.createdAt);
  // The moment and the identifiers are written by functions whose result is not a new position, so
  // their fixed lengths of 20 and 36 are added by hand.
  out = put(out + 20, "\",\n      \"date\": \"");
  out = putDay(out, r.date);
  out = put(out, "\",\n      \"habitID\": \"");
  r.habitID.putText(out);
  out = put(out + 36, "\",\n      \"id\": \"");
  r.id.putText(out);
  out = put(out + 36, "\"");
  // The last member is optional, so it brings the comma before it along; without it the object
  // ends directly after the id.
  if (r.isDone) out = put(out, *r.isDone ? ",\n      \"isDone\": true" : ",\n      \"isDone\": false");
  out = put(out, "\n    }");
  w.element({buffer, static_cast<std::size_t>(out - buffer)});
}

void writeNote(Writer& w, const BackupFile::NoteRecord& r) {
  w.beginObject();
  w.key("date"), w.day(r.date);
  w.key("text"), w.text(r.text);
  w.key("updatedAt"), w.moment(r.updatedAt);
  w.endObject();
}

// Steps are nested in a goal, so their members stand at depth 5 with ten spaces; the writer works
// this out from the open brackets.
void writeStep(Writer& w, const BackupFile::StepRecord& r) {
  const auto day = [&](LocalDate v) { w.day(v); };
  w.beginObject();
  optionalMember(w, "doneDay", r.doneDay, day);
  w.key("id"), w.uuid(r.id);
  w.key("isDone"), w.boolean(r.isDone);
  optionalMember(w, "isRequired", r.isRequired, [&](auto v) { w.boolean(v); });
  optionalMember(w, "plannedDay", r.plannedDay, day);
  w.key("sortOrder"), w.integer(r.sortOrder);
  w.key("title"), w.text(r.title);
  w.endObject();
}

void writeGoal(Writer& w, const BackupFile::GoalRecord& r) {
  const auto integer = [&](std::int64_t v) { w.integer(v); };
  const auto text = [&](const std::string& v) { w.text(v); };
  const auto boolean = [&](bool v) { w.boolean(v); };
  const auto bytes = [&](const Bytes& v) { w.bytes(v); };
  w.beginObject();
  optionalMember(w, "achievedAt", r.achievedAt, [&](Instant v) { w.moment(v); });
  optionalMember(w, "caption", r.caption, text);
  optionalMember(w, "captionEnabled", r.captionEnabled, boolean);
  optionalMember(w, "celebrated", r.celebrated, bytes);
  w.key("createdAt"), w.moment(r.createdAt);
  optionalMember(w, "currencyCode", r.currencyCode, text);
  w.key("customSphere"), w.text(r.customSphere);
  optionalMember(w, "deadline", r.deadline, [&](LocalDate v) { w.day(v); });
  w.key("details"), w.text(r.details);
  optionalMember(w, "direction", r.direction, text);
  optionalMember(w, "goalMilli", r.goalMilli, integer);
  w.key("id"), w.uuid(r.id);
  optionalMember(w, "image", r.image, bytes);
  optionalMember(w, "isSport", r.isSport, boolean);
  optionalMember(w, "kind", r.kind, text);
  optionalMember(w, "maintEveryDays", r.maintEveryDays, integer);
  optionalMember(w, "maintHigh", r.maintHigh, integer);
  optionalMember(w, "maintLastCheck", r.maintLastCheck, integer);
  optionalMember(w, "maintLow", r.maintLow, integer);
  optionalMember(w, "maintReminder", r.maintReminder, boolean);
  optionalMember(w, "maintReminderMinutes", r.maintReminderMinutes, integer);
  optionalMember(w, "maintRule", r.maintRule, text);
  optionalMember(w, "maintStart", r.maintStart, integer);
  // Capital letters sort before small ones in byte order, so maintStart precedes maintenanceOn.
  optionalMember(w, "maintenanceOn", r.maintenanceOn, boolean);
  optionalMember(w, "metricName", r.metricName, text);
  w.key("notes"), w.text(r.notes);
  optionalMember(w, "pinnedOrder", r.pinnedOrder, integer);
  w.key("priority"), w.integer(r.priority);
  optionalMember(w, "quickAction", r.quickAction, text);
  optionalMember(w, "reviewNotes", r.reviewNotes, bytes);
  w.key("reward"), w.text(r.reward);
  w.key("sortOrder"), w.integer(r.sortOrder);
  w.key("sphere"), w.text(r.sphere);
  optionalMember(w, "startMilli", r.startMilli, integer);
  optionalMember(w, "startMinor", r.startMinor, integer);
  w.key("status"), w.text(r.status);
  w.key("steps"), w.beginArray();
  for (const auto& step : r.steps) writeStep(w, step);
  w.endArray();
  optionalMember(w, "targetMinor", r.targetMinor, integer);
  w.key("title"), w.text(r.title);
  optionalMember(w, "unit", r.unit, text);
  optionalMember(w, "widgetPhoto", r.widgetPhoto, boolean);
  w.endObject();
}

void writeGoalLog(Writer& w, const BackupFile::GoalLogRecord& r) {
  w.beginObject();
  w.key("createdAt"), w.moment(r.createdAt);
  w.key("date"), w.day(r.date);
  w.key("goalID"), w.uuid(r.goalID);
  w.key("id"), w.uuid(r.id);
  w.key("note"), w.text(r.note);
  w.key("value"), w.integer(r.value);
  w.endObject();
}

void writeTracker(Writer& w, const BackupFile::TrackerRecord& r) {
  const auto integer = [&](std::int64_t v) { w.integer(v); };
  const auto text = [&](const std::string& v) { w.text(v); };
  w.beginObject();
  optionalMember(w, "aggregation", r.aggregation, text);
  w.key("createdAt"), w.moment(r.createdAt);
  w.key("goalID"), w.uuid(r.goalID);
  optionalMember(w, "high", r.high, integer);
  w.key("id"), w.uuid(r.id);
  optionalMember(w, "low", r.low, integer);
  optionalMember(w, "period", r.period, text);
  optionalMember(w, "quickValues", r.quickValues, [&](const auto& v) { w.integers(v); });
  w.key("sortOrder"), w.integer(r.sortOrder);
  optionalMember(w, "style", r.style, text);
  optionalMember(w, "threshold", r.threshold, text);
  w.key("title"), w.text(r.title);
  w.key("unit"), w.text(r.unit);
  w.endObject();
}

void writeTrackerLog(Writer& w, const BackupFile::TrackerLogRecord& r) {
  w.beginObject();
  w.key("createdAt"), w.moment(r.createdAt);
  w.key("date"), w.day(r.date);
  w.key("id"), w.uuid(r.id);
  w.key("note"), w.text(r.note);
  w.key("trackerID"), w.uuid(r.trackerID);
  w.key("valueMilli"), w.integer(r.valueMilli);
  w.endObject();
}

// All members here are required, so a low or high of 0 is written as 0, whereas a tracker leaves
// out a bound it does not have.
void writeHealthLink(Writer& w, const BackupFile::HealthLinkRecord& r) {
  w.beginObject();
  w.key("aggregation"), w.text(r.aggregation);
  w.key("createdAt"), w.moment(r.createdAt);
  w.key("goalID"), w.uuid(r.goalID);
  w.key("high"), w.integer(r.high);
  w.key("id"), w.uuid(r.id);
  w.key("low"), w.integer(r.low);
  w.key("metric"), w.text(r.metric);
  w.key("period"), w.text(r.period);
  w.key("role"), w.text(r.role);
  w.key("sortOrder"), w.integer(r.sortOrder);
  w.key("threshold"), w.text(r.threshold);
  w.key("title"), w.text(r.title);
  w.endObject();
}

void writeTrophy(Writer& w, const BackupFile::TrophyRecordDTO& r) {
  w.beginObject();
  // The day and the start of the run are plain integers in a trophy, not "yyyy-mm-dd" text as in
  // the other records.
  w.key("day"), w.integer(r.day);
  w.key("detail"), w.text(r.detail);
  w.key("earnedAt"), w.moment(r.earnedAt);
  w.key("key"), w.text(r.key);
  w.key("kind"), w.text(r.kind);
  w.key("number"), w.integer(r.number);
  optionalMember(w, "ownerID", r.ownerID, [&](const Uuid& v) { w.uuid(v); });
  optionalMember(w, "runStart", r.runStart, [&](auto v) { w.integer(v); });
  w.key("title"), w.text(r.title);
  w.key("unit"), w.text(r.unit);
  w.endObject();
}

// The record type is deduced from both the list and the function, so a list paired with the wrong
// writing function does not compile. An empty list still gets its key, with [].
template <class Record>
void writeList(Writer& w, std::string_view key, const std::vector<Record>& records,
               void (*write)(Writer&, const Record&)) {
  w.key(key);
  w.beginArray();
  for (const auto& record : records) write(w, record);
  w.endArray();
}

// ----- Reading moments -----

int digits(std::string_view text, std::size_t at, std::size_t count) {
  // Gives -1 at the first character that is no digit, a sign or space included, so "+5" is
  // refused. The caller must make sure that the whole range lies inside the text.
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::string backupMomentText(Instant moment) {
  char text[20];
  putBackupMoment(text, moment);
  // The length is passed along because the buffer has no terminating zero.
  return std::string(text, sizeof text);
}

std::optional<Instant> backupMomentFromText(std::string_view text) {
  // The length is tested first, which makes the fixed positions here and in the digit reads below
  // valid to index.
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
  // A failed read shows up as -1 and is caught by the range tests, for month and day by `isValid`.
  // A leap second written as 60 is refused.
  if (year < 0 || !LocalDate::isValid(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59) {
    return std::nullopt;
  }
  // The date is built only after it has passed the check above. For 1970-01-02T00:00:01Z the day
  // number is 1, which gives 86401 seconds.
  const std::int64_t dayNumber = LocalDate(year, month, day).dayNumber();
  return Instant::fromUnixSeconds(static_cast<double>(dayNumber * 86400 + hour * 3600 + minute * 60 + second));
}

std::string BackupEncoder::encode(const BackupFile& file) const {
  // Wraps the document's own marks in a visitor so that both forms share one path. The lambda
  // holds a reference to `file`, which is enough because it is used only during this call.
  return encode(file, {file.completions.size(), [&](const BackupMarkVisitor& visit) {
                         for (const auto& record : file.completions) visit(record);
                       }});
}

std::string BackupEncoder::encode(const BackupFile& file, const BackupMarks& marks) const {
  // What a record takes at most when pretty-printed (a mark 253 bytes, its
  // amount of full length), and Base64's four thirds of each photo, so the
  // buffer is sized once. Room never written costs no memory.
  std::size_t expected = 4096 + 256 * marks.count + 260 * (file.goalLogs.size() + file.trackerLogs.size()) +
                         1200 * (file.habits.size() + file.goals.size()) + 400 * file.trophies.size();
  // Rounds up generously: a photo of 100 bytes counts 33 * 4 + 8 = 140 characters where Base64
  // needs 136. The sum is an estimate, as long texts and escaped slashes can exceed it; the buffer
  // then grows.
  for (const auto& goal : file.goals) expected += goal.image ? goal.image->size() / 3 * 4 + 8 : 0;
  Writer w(expected);
  w.beginObject();
  w.key("app"), w.text(file.app);
  w.key("completions"), w.beginArray();
  // Runs between the opening and closing of the list, at the depth the fast path expects. The
  // number of marks written is what `forEach` delivers; `count` affects only the reservation.
  marks.forEach([&](const BackupFile::CompletionRecord& record) { writeCompletionElement(w, record); });
  w.endArray();
  w.key("exportedAt"), w.moment(file.exportedAt);
  writeList(w, "goalLogs", file.goalLogs, &writeGoalLog);
  writeList(w, "goals", file.goals, &writeGoal);
  writeList(w, "habits", file.habits, &writeHabit);
  writeList(w, "healthLinks", file.healthLinks, &writeHealthLink);
  writeList(w, "notes", file.notes, &writeNote);
  writeList(w, "trackerLogs", file.trackerLogs, &writeTrackerLog);
  writeList(w, "trackers", file.trackers, &writeTracker);
  writeList(w, "trophies", file.trophies, &writeTrophy);
  // Written as the document gives it, without comparing it to `kVersion`; the same holds for the
  // application name above.
  w.key("version"), w.integer(file.version);
  w.endObject();
  return w.take();
}

// The encoder has no data members, so one value is as good as another and can be reused for
// further documents.
BackupEncoder makeBackupEncoder() { return {}; }

}  // namespace quelto

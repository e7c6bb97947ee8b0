#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/day_range.h"
#include "domain/instant.h"
#include "domain/local_date.h"
#include "domain/schedule_rule.h"
#include "domain/uuid.h"
#include "store/columns.h"

namespace quelto {

// The backup document: every record of the person's data as plain values,
// written as one JSON object whose keys are the field names below. Optional
// fields are none when the file leaves their key out (or holds null); the
// restore fills their defaults.
//
// Value forms in the file: integers are whole JSON numbers within 64 bits
// (5.0 reads as 5; 5.5, 2^63 and "6" do not), Booleans only true or false,
// identifiers UUID text (any case in, upper case out), moments RFC 3339 UTC
// with whole seconds ("2024-01-05T08:30:00Z"), days "yyyy-mm-dd", bytes
// padded standard Base64.
struct BackupFile {
  // The application name the writer puts and the reader demands.
  static constexpr std::string_view kAppName = "Квелто";
  // The format version this build writes; it reads 1 through this.
  static constexpr std::int64_t kVersion = 6;

  struct HabitRecord {
    Uuid id;
    std::string title;
    std::string details;
    std::string category;
    std::string colorName;
    std::string iconName;
    LocalDate startDate;
    std::vector<ScheduleRule> rules;
    std::vector<DayRange> pauses;
    std::optional<LocalDate> archivedFrom;
    std::int64_t sortOrder = 0;
    bool reminderEnabled = false;
    std::int64_t reminderMinutes = 0;
    std::optional<Uuid> goalID;
    Instant createdAt;
    std::optional<std::string> measure;
    std::optional<std::string> unit;
    std::optional<std::int64_t> step;
    std::optional<bool> timed;
    std::optional<std::string> healthMetric;
    std::optional<std::vector<std::int64_t>> reminderTimes;
    std::optional<bool> placeOn;
    std::optional<std::string> placeName;
    std::optional<double> placeLatitude;
    std::optional<double> placeLongitude;
    std::optional<double> placeRadius;
    std::optional<bool> placeOnArrive;

    friend bool operator==(const HabitRecord&, const HabitRecord&) = default;
  };

  struct CompletionRecord {
    std::optional<bool> isDone;
    Uuid id;
    Uuid habitID;
    LocalDate date;
    Instant createdAt;
    std::optional<std::int64_t> amount;

    friend bool operator==(const CompletionRecord&, const CompletionRecord&) = default;
  };

  struct NoteRecord {
    LocalDate date;
    std::string text;
    Instant updatedAt;

    friend bool operator==(const NoteRecord&, const NoteRecord&) = default;
  };

  struct StepRecord {
    Uuid id;
    std::string title;
    bool isDone = false;
    std::int64_t sortOrder = 0;
    std::optional<LocalDate> plannedDay;
    std::optional<LocalDate> doneDay;
    std::optional<bool> isRequired;

    friend bool operator==(const StepRecord&, const StepRecord&) = default;
  };

  struct GoalRecord {
    Uuid id;
    std::string title;
    std::string details;
    std::string sphere;
    std::string customSphere;
    std::optional<Bytes> image;
    std::optional<LocalDate> deadline;
    std::int64_t priority = 0;
    std::string reward;
    std::string status;
    std::string notes;
    std::int64_t sortOrder = 0;
    Instant createdAt;
    std::optional<Instant> achievedAt;
    std::vector<StepRecord> steps;
    std::optional<std::string> kind;
    std::optional<std::string> currencyCode;
    std::optional<std::int64_t> targetMinor;
    std::optional<std::int64_t> startMinor;
    std::optional<std::string> metricName;
    std::optional<std::string> unit;
    std::optional<std::int64_t> startMilli;
    std::optional<std::int64_t> goalMilli;
    std::optional<std::string> direction;
    std::optional<std::string> caption;
    std::optional<bool> captionEnabled;
    std::optional<std::int64_t> pinnedOrder;
    std::optional<bool> widgetPhoto;
    std::optional<Bytes> celebrated;
    std::optional<Bytes> reviewNotes;
    std::optional<std::string> quickAction;
    std::optional<bool> isSport;
    std::optional<bool> maintenanceOn;
    std::optional<std::string> maintRule;
    std::optional<std::int64_t> maintLow;
    std::optional<std::int64_t> maintHigh;
    std::optional<std::int64_t> maintEveryDays;
    std::optional<bool> maintReminder;
    std::optional<std::int64_t> maintReminderMinutes;
    std::optional<std::int64_t> maintStart;
    std::optional<std::int64_t> maintLastCheck;

    friend bool operator==(const GoalRecord&, const GoalRecord&) = default;
  };

  struct GoalLogRecord {
    Uuid id;
    Uuid goalID;
    LocalDate date;
    std::int64_t value = 0;
    std::string note;
    Instant createdAt;

    friend bool operator==(const GoalLogRecord&, const GoalLogRecord&) = default;
  };

  struct TrackerRecord {
    Uuid id;
    Uuid goalID;
    std::string title;
    std::string unit;
    std::int64_t sortOrder = 0;
    Instant createdAt;
    std::optional<std::string> style;
    std::optional<std::string> aggregation;
    std::optional<std::string> period;
    std::optional<std::string> threshold;
    std::optional<std::int64_t> low;
    std::optional<std::int64_t> high;
    std::optional<std::vector<std::int64_t>> quickValues;

    friend bool operator==(const TrackerRecord&, const TrackerRecord&) = default;
  };

  struct TrackerLogRecord {
    Uuid id;
    Uuid trackerID;
    LocalDate date;
    std::int64_t valueMilli = 0;
    std::string note;
    Instant createdAt;

    friend bool operator==(const TrackerLogRecord&, const TrackerLogRecord&) = default;
  };

  struct HealthLinkRecord {
    Uuid id;
    Uuid goalID;
    std::string metric;
    std::string title;
    std::string role;
    std::string aggregation;
    std::string period;
    std::string threshold;
    std::int64_t low = 0;
    std::int64_t high = 0;
    std::int64_t sortOrder = 0;
    Instant createdAt;

    friend bool operator==(const HealthLinkRecord&, const HealthLinkRecord&) = default;
  };

  struct TrophyRecordDTO {
    std::string key;
    std::string kind;
    std::string title;
    std::string detail;
    std::int64_t day = 0;
    Instant earnedAt;
    std::optional<Uuid> ownerID;
    std::int64_t number = 0;
    std::string unit;
    std::optional<std::int64_t> runStart;

    friend bool operator==(const TrophyRecordDTO&, const TrophyRecordDTO&) = default;
  };

  std::string app;
  std::int64_t version = 0;
  Instant exportedAt;
  std::vector<HabitRecord> habits;
  std::vector<CompletionRecord> completions;
  std::vector<NoteRecord> notes;
  std::vector<GoalRecord> goals;
  // The lists below may be missing from older files; they read as empty.
  std::vector<GoalLogRecord> goalLogs;
  std::vector<TrackerRecord> trackers;
  std::vector<TrackerLogRecord> trackerLogs;
  std::vector<HealthLinkRecord> healthLinks;
  std::vector<TrophyRecordDTO> trophies;

  friend bool operator==(const BackupFile&, const BackupFile&) = default;
};

// The marks of a backup handed to the writer one at a time, so that a
// writer taking them straight from the store need not copy them into
// `BackupFile::completions` first.
using BackupMarkVisitor = std::function<void(const BackupFile::CompletionRecord&)>;
struct BackupMarks {
  std::size_t count = 0;  // how many `forEach` gives, for sizing the output
  std::function<void(const BackupMarkVisitor&)> forEach;
};

// The one writer of backup documents: UTF-8 JSON, pretty-printed, the
// members of every object in sorted key order, every "/" inside a string
// written as "\/", optional fields without a value left out (never null).
struct BackupEncoder {
  // Throws std::invalid_argument for a decimal that is not finite (a place
  // coordinate or radius), which JSON cannot hold. Text that is not valid
  // UTF-8 is written with U+FFFD in place of the bad bytes, so one damaged
  // title cannot make the whole backup impossible.
  std::string encode(const BackupFile& file) const;
  // `file` with the marks of `marks` in place of `file.completions`.
  std::string encode(const BackupFile& file, const BackupMarks& marks) const;
};

// The encoder for backup documents and safety copies.
BackupEncoder makeBackupEncoder();

// Reads a backup document by the strict rules above: required keys present
// and not null, every value of its form, unknown keys ignored at every level
// whatever JSON they hold (a number of any size too); a whole number is read
// exactly from its decimal text, and one beyond 64 bits is refused. Bytes
// after the document other than white space (a zero byte too) make it no
// JSON. Throws DecodingError on the first fault (the day reader's "Неверная дата: …"
// and "Invalid date range" among them); nothing is repaired. Does not check
// `app`, `version` or repeated identifiers (see loadBackup). A key given
// twice counts with its last value. One pass over the bytes, straight into
// the records (backup_reader.cpp); time and memory grow linearly with the
// file.
BackupFile decodeBackupFile(std::string_view bytes);

// The moment as RFC 3339 UTC text with whole seconds (sub-seconds dropped
// toward the past); moments outside the years 0000–9999 (and non-finite
// ones) are written as the nearest end of that range.
std::string backupMomentText(Instant moment);
// Reads exactly "yyyy-mm-ddThh:mm:ssZ" (a real day and time); none otherwise.
std::optional<Instant> backupMomentFromText(std::string_view text);

}  // namespace quelto

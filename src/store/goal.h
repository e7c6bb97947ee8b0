#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "domain/goal_kind.h"
#include "domain/goal_priority.h"
#include "domain/goal_progress_summary.h"
#include "domain/goal_spec.h"
#include "domain/goal_status.h"
#include "domain/instant.h"
#include "domain/life_sphere.h"
#include "domain/uuid.h"
#include "store/columns.h"
#include "store/record_of.h"

namespace quelto {

class GoalLog;
class GoalStep;
class LocalDate;
class ModelContext;

struct GoalFields {
  Uuid id;
  std::string title;
  std::string details;
  std::string sphereRaw = "health";
  std::string customSphere;
  std::optional<Bytes> imageData;
  std::optional<std::int64_t> deadlineKey;
  std::int64_t priorityRaw = 1;
  std::string reward;
  std::string statusRaw = "notStarted";
  std::string notes;
  std::int64_t sortOrder = 0;
  Instant createdAt;
  std::optional<Instant> achievedAt;
  std::string kindRaw = "steps";
  std::string currencyCode = "USD";
  std::int64_t targetMinor = 0;
  std::int64_t startMinor = 0;
  std::string metricName;
  std::string unit;
  std::int64_t startMilli = 0;
  std::int64_t goalMilli = 0;
  std::string directionRaw = "decrease";
  std::string caption;
  bool captionEnabled = true;
  std::optional<std::int64_t> pinnedOrder;
  bool widgetPhoto = false;
  std::optional<Bytes> celebratedData;
  Bytes reviewNotesData;
  std::string quickActionRaw;
  bool isSport = false;
  bool maintenanceOn = false;
  std::string maintRule;
  std::optional<std::int64_t> maintLowMilli;
  std::optional<std::int64_t> maintHighMilli;
  std::int64_t maintEveryDays = 7;
  bool maintReminder = false;
  std::int64_t maintReminderMinutes = 600;
  std::optional<std::int64_t> maintStartKey;
  std::optional<std::int64_t> maintLastCheckKey;

  friend bool operator==(const GoalFields&, const GoalFields&) = default;
};

// One goal: its name, sphere, photo, deadline, priority, reward, status and
// notes; how its result is measured with the parameters of that kind; its
// caption, pin position, quick action and widget flags; the celebrations
// already shown; weekly review notes; and its maintenance mode. Raw values
// that name no case read as their fallback (status notStarted, priority
// medium, kind steps, sphere custom, direction decrease); day keys that are
// no valid day read as absent; JSON fields that do not decode read as empty.
//
// The goal owns its steps: they are listed in `steps()` and deleted with it.
class Goal final : public RecordOf<GoalFields> {
 public:
  static constexpr std::string_view kTableName = "Goal";
  static constexpr std::array<Column<GoalFields>, 40> kColumns{{
      {"id", &GoalFields::id},
      {"title", &GoalFields::title},
      {"details", &GoalFields::details},
      {"sphereRaw", &GoalFields::sphereRaw},
      {"customSphere", &GoalFields::customSphere},
      {"imageData", &GoalFields::imageData},
      {"deadlineKey", &GoalFields::deadlineKey},
      {"priorityRaw", &GoalFields::priorityRaw},
      {"reward", &GoalFields::reward},
      {"statusRaw", &GoalFields::statusRaw},
      {"notes", &GoalFields::notes},
      {"sortOrder", &GoalFields::sortOrder},
      {"createdAt", &GoalFields::createdAt},
      {"achievedAt", &GoalFields::achievedAt},
      {"kindRaw", &GoalFields::kindRaw},
      {"currencyCode", &GoalFields::currencyCode},
      {"targetMinor", &GoalFields::targetMinor},
      {"startMinor", &GoalFields::startMinor},
      {"metricName", &GoalFields::metricName},
      {"unit", &GoalFields::unit},
      {"startMilli", &GoalFields::startMilli},
      {"goalMilli", &GoalFields::goalMilli},
      {"directionRaw", &GoalFields::directionRaw},
      {"caption", &GoalFields::caption},
      {"captionEnabled", &GoalFields::captionEnabled},
      {"pinnedOrder", &GoalFields::pinnedOrder},
      {"widgetPhoto", &GoalFields::widgetPhoto},
      {"celebratedData", &GoalFields::celebratedData},
      {"reviewNotesData", &GoalFields::reviewNotesData},
      {"quickActionRaw", &GoalFields::quickActionRaw},
      {"isSport", &GoalFields::isSport},
      {"maintenanceOn", &GoalFields::maintenanceOn},
      {"maintRule", &GoalFields::maintRule},
      {"maintLowMilli", &GoalFields::maintLowMilli},
      {"maintHighMilli", &GoalFields::maintHighMilli},
      {"maintEveryDays", &GoalFields::maintEveryDays},
      {"maintReminder", &GoalFields::maintReminder},
      {"maintReminderMinutes", &GoalFields::maintReminderMinutes},
      {"maintStartKey", &GoalFields::maintStartKey},
      {"maintLastCheckKey", &GoalFields::maintLastCheckKey},
  }};

  using RecordOf::RecordOf;
  // Elides its title and own life sphere to kMaxTitleLength, and its unit to
  // kMaxUnitLength, when a store holds a longer one (another program wrote
  // it): a name no editor lets anyone type costs every screen and reply that
  // shows it. Called on each row a store reads.
  static void fitStored(GoalFields& fields);
  // A goal with every field at its default, created at `createdAt`.
  Goal(const Uuid& id, std::string title, Instant createdAt);

  const Uuid& id() const;
  const std::string& title() const;
  const std::string& details() const;
  const std::string& sphereRaw() const;
  const std::string& customSphere() const;
  const std::optional<Bytes>& imageData() const;
  const std::optional<std::int64_t>& deadlineKey() const;
  std::int64_t priorityRaw() const;
  const std::string& reward() const;
  const std::string& statusRaw() const;
  const std::string& notes() const;
  std::int64_t sortOrder() const;
  Instant createdAt() const;
  const std::optional<Instant>& achievedAt() const;
  const std::string& kindRaw() const;
  const std::string& currencyCode() const;
  std::int64_t targetMinor() const;
  std::int64_t startMinor() const;
  const std::string& metricName() const;
  const std::string& unit() const;
  std::int64_t startMilli() const;
  std::int64_t goalMilli() const;
  const std::string& directionRaw() const;
  const std::string& caption() const;
  bool captionEnabled() const;
  const std::optional<std::int64_t>& pinnedOrder() const;
  bool widgetPhoto() const;
  const std::optional<Bytes>& celebratedData() const;
  const Bytes& reviewNotesData() const;
  const std::string& quickActionRaw() const;
  bool isSport() const;
  bool maintenanceOn() const;
  const std::string& maintRule() const;
  const std::optional<std::int64_t>& maintLowMilli() const;
  const std::optional<std::int64_t>& maintHighMilli() const;
  std::int64_t maintEveryDays() const;
  bool maintReminder() const;
  std::int64_t maintReminderMinutes() const;
  const std::optional<std::int64_t>& maintStartKey() const;
  const std::optional<std::int64_t>& maintLastCheckKey() const;

  // The title, details, own sphere, reward, metric name, unit and caption
  // are kept on one line (oneLineText); the notes may hold line breaks.
  void setId(const Uuid& value);
  void setTitle(std::string value);
  void setDetails(std::string value);
  void setSphereRaw(std::string value);
  void setCustomSphere(std::string value);
  void setImageData(std::optional<Bytes> value);
  void setDeadlineKey(std::optional<std::int64_t> value);
  void setPriorityRaw(std::int64_t value);
  void setReward(std::string value);
  void setStatusRaw(std::string value);
  void setNotes(std::string value);
  void setSortOrder(std::int64_t value);
  void setCreatedAt(Instant value);
  void setAchievedAt(std::optional<Instant> value);
  void setKindRaw(std::string value);
  void setCurrencyCode(std::string value);
  void setTargetMinor(std::int64_t value);
  void setStartMinor(std::int64_t value);
  void setMetricName(std::string value);
  void setUnit(std::string value);
  void setStartMilli(std::int64_t value);
  void setGoalMilli(std::int64_t value);
  void setDirectionRaw(std::string value);
  void setCaption(std::string value);
  void setCaptionEnabled(bool value);
  void setPinnedOrder(std::optional<std::int64_t> value);
  void setWidgetPhoto(bool value);
  void setCelebratedData(std::optional<Bytes> value);
  void setReviewNotesData(Bytes value);
  void setQuickActionRaw(std::string value);
  void setIsSport(bool value);
  void setMaintenanceOn(bool value);
  void setMaintRule(std::string value);
  void setMaintLowMilli(std::optional<std::int64_t> value);
  void setMaintHighMilli(std::optional<std::int64_t> value);
  void setMaintEveryDays(std::int64_t value);
  void setMaintReminder(bool value);
  void setMaintReminderMinutes(std::int64_t value);
  void setMaintStartKey(std::optional<std::int64_t> value);
  void setMaintLastCheckKey(std::optional<std::int64_t> value);

  // The goal's steps in the order they joined it (for a loaded goal, the
  // order of their rows); deleted and rolled-back steps are left out.
  std::vector<std::shared_ptr<GoalStep>> steps() const;
  // Makes `step` one of the goal's steps (taking it from any other goal);
  // it is written with the goal's identity by the next save. Adding a step
  // the goal already has changes nothing.
  // Precondition: the goal is held by a std::shared_ptr.
  void addStep(const std::shared_ptr<GoalStep>& step);
  // Deletes the goal's steps along with the goal (called by
  // `ModelContext::remove`).
  void removeOwned(ModelContext& context);

  // `statusRaw` read back; notStarted for any text that names no status.
  GoalStatus status() const;
  // low for 0, high for 2, medium for every other value.
  GoalPriority priority() const;
  // steps for any text that names no kind.
  GoalKind kind() const;
  // custom for any text that names no sphere.
  LifeSphere sphere() const;
  // The sphere's title; for custom the goal's own `customSphere` as stored,
  // or "Своя сфера" when that is empty.
  std::string sphereTitle() const;
  // None without a deadline or when the key is no valid day.
  std::optional<LocalDate> deadline() const;
  // The goal's parameters; the steps counted are the required ones.
  GoalSpec spec() const;
  // The goal's summary from its spec and those of `logs` that belong to it
  // (by `goalID`), in the given order; a log whose day key is no valid day
  // counts as of 1970-01-01.
  GoalProgressSummary progressSummary(const std::vector<std::shared_ptr<GoalLog>>& logs) const;
  // The steps by ascending `sortOrder`, steps of equal order as `steps()`
  // gives them.
  std::vector<std::shared_ptr<GoalStep>> orderedSteps() const;
  // True when the goal has a step and every step is done (required or not).
  bool allStepsDone() const;
  // The caption trimmed of white space and line breaks; none when it is
  // disabled or empty after trimming.
  std::optional<std::string> visibleCaption() const;
  // The celebration keys already shown; empty when none are stored or the
  // stored bytes are no JSON array of texts.
  std::set<std::string> celebrated() const;
  // Every weekly review note by day-key text ("20250113"); empty when the
  // stored bytes are no JSON object of texts.
  std::map<std::string, std::string> reviewNotes() const;
  // The note stored for `day`, or empty text.
  std::string reviewNote(LocalDate day) const;
  // The day of the next maintenance check, or none when maintenance is off
  // or no day is known: `maintEveryDays` (at least 1) after the latest of
  // the last check, the start day and `latestLogDay` (which counts only when
  // a start day is known, and never before it). Saturates at the calendar's
  // ends for any stored values.
  std::optional<LocalDate> nextMaintenanceCheck(const std::optional<LocalDate>& latestLogDay) const;

  // Writes the status; `achievedAt` becomes `now` when the goal becomes
  // achieved (an earlier achievement time is kept) and none for any other
  // status.
  void setStatus(GoalStatus status, Instant now);
  void setKind(GoalKind kind);
  void setSphere(LifeSphere sphere);
  // Stores the day key of `day`, or none.
  void setDeadline(const std::optional<LocalDate>& day);
  // Stores the keys as a JSON array of texts; none when they cannot be
  // encoded (a text that is not UTF-8).
  void setCelebrated(const std::set<std::string>& keys);
  // Stores the notes as a JSON object; empty bytes when they cannot be
  // encoded (a text that is not UTF-8).
  void setReviewNotes(const std::map<std::string, std::string>& notes);
  // Puts `text`, trimmed of white space and line breaks, under the day's
  // key; an empty trimmed text removes the day's note. Other days stay.
  void setReviewNote(const std::string& text, LocalDate day);

  // Trims white space and line breaks (Unicode's) from both ends of UTF-8 text.
  static std::string trimmed(std::string_view text);

 private:
  friend class GoalStep;
  std::vector<std::shared_ptr<GoalStep>> steps_;  // in the order they joined
};

}  // namespace quelto

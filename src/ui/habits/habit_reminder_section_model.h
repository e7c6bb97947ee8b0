#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "domain/cadence.h"
#include "domain/uuid.h"
#include "operations/habit_reminder_draft.h"

namespace quelto {

class LocalNotificationCenter;

// One reminder time as the section shows it.
struct ReminderTimeRow {
  Uuid id;
  std::int64_t minutes = 540;

  friend bool operator==(const ReminderTimeRow&, const ReminderTimeRow&) = default;
};

// The reminder section of the habit editor: the rows the person edits (at
// most six, at least one) kept in step with the editor's draft, whose times
// hold their normalised form, the footer, and the permission request when
// the switch is turned on. Works on the editor's draft, which must outlive it.
class HabitReminderSectionModel {
 public:
  explicit HabitReminderSectionModel(HabitReminderDraft& draft);
  ~HabitReminderSectionModel();
  HabitReminderSectionModel(const HabitReminderSectionModel&) = delete;
  HabitReminderSectionModel& operator=(const HabitReminderSectionModel&) = delete;

  const std::vector<ReminderTimeRow>& rows() const { return rows_; }
  bool permissionDenied() const { return permissionDenied_; }
  const HabitReminderDraft& draft() const { return draft_; }

  // Rows from the draft's times unless they already say the same.
  void syncRows();
  // The draft's times from the rows, when they differ and are not empty.
  void pushRows();
  // Adds the suggested next time and puts the rows in time order.
  void addTime();
  // Removes a row while two or more remain, then orders the rows.
  void deleteTime(const Uuid& id);
  // A row's minutes (540 for a row that is gone); setting one keeps the
  // row where it stands.
  std::int64_t minutes(const Uuid& id) const;
  void setMinutes(const Uuid& id, std::int64_t minutes);
  bool canAdd() const { return rows_.size() <= 5; }
  bool canDelete() const { return rows_.size() >= 2; }
  bool hasDuplicateTimes() const;
  // The cadence sentence and the note on the times, joined; may be empty.
  std::string footerText(Cadence cadence, std::int64_t weeklyTarget) const;
  // The footer under the switch: the permission notice, else the footer
  // text while reminders are on; empty for none.
  std::string footer(Cadence cadence, std::int64_t weeklyTarget) const;
  // The switch. Turning it on asks `center` for leave; a refusal turns it
  // off again and shows the notice for the rest of the editor's life. An
  // answer that arrives after this section is gone is dropped.
  void setEnabled(bool enabled, LocalNotificationCenter& center);
  // The place section: shown for a valid place that is on.
  bool showsPlace() const { return draft_.placeOn && draft_.placeIsValid(); }
  void removePlace() { draft_.placeOn = false; }

 private:
  void sortRows();

  HabitReminderDraft& draft_;
  std::vector<ReminderTimeRow> rows_;
  bool permissionDenied_ = false;
  std::shared_ptr<HabitReminderSectionModel*> alive_;
};

}  // namespace quelto

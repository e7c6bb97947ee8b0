#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "domain/local_date.h"
#include "reminders/event_export.h"

namespace quelto {

class Goal;

// What the goal page's "Не забыть" card shows: its texts and three
// choices, each opening the export sheet for one target.
struct GoalExportSectionTexts {
  std::string header;
  std::string footer;
  struct Choice {
    EventExport::Target target;
    std::string title;
    const char* symbol;
  };
  Choice choices[3];
};
GoalExportSectionTexts goalExportSectionTexts();

// The export sheet's state and decisions: target, title, day, time and
// repeat as the person edits them, whether "Добавить" may be pressed, and
// the alert that follows an export. Times are in the system's time zone.
class GoalExportSheetModel {
 public:
  // The alert after an export.
  struct Alert {
    std::string text;
    // Success: its "OK" closes the sheet; otherwise the sheet stays with
    // the entered values.
    bool closesSheet = false;
  };

  // The day and minute first proposed: 09:00 on the goal's deadline when it
  // is a valid day not before `today`, else 09:00 tomorrow.
  struct Moment {
    LocalDate day;
    std::int64_t minutes = 540;

    friend bool operator==(const Moment&, const Moment&) = default;
  };
  static Moment defaultMoment(const std::optional<std::int64_t>& deadlineKey, LocalDate today);

  GoalExportSheetModel(const Goal& goal, LocalDate today, EventExport::Target target);

  EventExport::Target target = EventExport::Target::reminders;
  std::string title;
  Moment moment;
  bool hasTime = true;
  EventExport::Repeat repeats = EventExport::Repeat::never;

  bool isWorking() const { return working_; }
  // "Добавить" is enabled: a title that is more than white space, and no
  // export running.
  bool canAdd() const;
  // The item an export writes: title and notes trimmed.
  EventExport::Item item(std::string_view timeZoneId) const;
  // Runs the export unless one runs already (then none); returns its alert.
  std::optional<Alert> add(EventExport& exporter, std::string_view timeZoneId, Instant now);

  static std::string sheetTitle();
  static std::string targetHeader();
  static std::string footer();

 private:
  std::string notes_;
  bool working_ = false;
};

}  // namespace quelto

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <QDialog>

#include "domain/local_date.h"
#include "platform/calendar_file_opener.h"
#include "ui/components/card_section.h"
#include "ui/goal_export/goal_export_model.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QAbstractButton;

namespace quelto {

class Clock;
class Goal;
class SegmentedPicker;

// Opens calendar files with the desktop's default application.
class DesktopCalendarOpener final : public CalendarFileOpener {
 public:
  bool open(const std::filesystem::path& file) override;
};

// Where the goal page's "Не забыть" block gets what the export needs.
struct GoalExportContext {
  // The folder the calendar files go to (in the data folder).
  std::filesystem::path exportFolder;
  CalendarFileOpener* opener = nullptr;
  const Clock* clock = nullptr;
  // The current day, as the window counts it.
  std::function<LocalDate()> today;
  // The zone the sheet's day and time are in: the program's time-zone
  // setting when one is chosen, else the system's.
  std::function<std::string()> timeZoneId;
};

// The sheet where the person picks the target, title, day, time and repeat,
// and adds the goal to their calendar application. "Добавить" is disabled
// while the title is empty; success or the failure shows in an alert.
class GoalExportSheet : public QDialog {
  Q_OBJECT
 public:
  GoalExportSheet(const Goal& goal, LocalDate today, EventExport::Target target, GoalExportContext context,
                  QWidget* parent = nullptr);

  GoalExportSheetModel& model() { return model_; }
  // Runs the export as "Добавить" does.
  void add();

 private:
  void refresh();

  GoalExportSheetModel model_;
  GoalExportContext context_;
  SegmentedPicker* targets_;
  QLineEdit* title_;
  QDateEdit* date_;
  QCheckBox* hasTime_;
  QTimeEdit* time_;
  QWidget* timeLabel_;
  QComboBox* repeats_;
  QPushButton* addButton_;
};

// The goal page's "Не забыть" card: three buttons, each opening the export
// sheet for its target. Self-contained: the goal page places it as its
// reminders block. `goal` is asked for the goal's record each time a sheet
// opens, so the card follows a record that a restore replaced.
class GoalExportSection : public CardSection {
  Q_OBJECT
 public:
  GoalExportSection(std::function<std::shared_ptr<Goal>()> goal, GoalExportContext context,
                    QWidget* parent = nullptr);

  // Opens the sheet for `target` (what each button does).
  void openSheet(EventExport::Target target);

 private:
  std::function<std::shared_ptr<Goal>()> goal_;
  GoalExportContext context_;
};

}  // namespace quelto

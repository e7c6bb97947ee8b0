#pragma once

#include <cstdint>
#include <memory>

#include <QDialog>

#include "domain/local_date.h"

class QCalendarWidget;

namespace quelto {

class DataServices;
class GoalStep;
class ModelContext;

// The day the picker starts on: the step's planned day when it lies after
// `today`, else `today` (also for no or an unreadable planned day).
LocalDate stepPickerStartDay(const GoalStep& step, LocalDate today);
// Writes `day` as the step's planned day (even when unchanged) and saves;
// a failed save has been rolled back and reported.
void saveStepDay(GoalStep& step, LocalDate day, ModelContext& context, DataServices& services);

// The sheet that plans one step for today or a later day: a calendar from
// `today` on, in the interface's language with weeks starting on
// `firstWeekday` (1 = Monday … 7 = Sunday), "Отмена" and "Готово". "Готово",
// Return or a double-click on a day write the day, save and close whatever
// the save's result (the window reports a failure). It opens with the focus
// on the calendar.
// Everything passed must outlive the sheet.
class StepDayPicker : public QDialog {
  Q_OBJECT

 public:
  StepDayPicker(std::shared_ptr<GoalStep> step, LocalDate today, std::int64_t firstWeekday, ModelContext& context,
                DataServices& services, QWidget* parent = nullptr);

  QCalendarWidget* calendar() const { return calendar_; }
  void save();

 private:
  std::shared_ptr<GoalStep> step_;
  ModelContext& context_;
  DataServices& services_;
  QCalendarWidget* calendar_;
};

}  // namespace quelto

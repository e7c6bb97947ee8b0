#include "ui/goals/step_day_picker.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "operations/data_services.h"
#include "operations/held_record.h"
#include "operations/save_path.h"
#include "store/goal_step.h"
#include "ui/components/accessible_names.h"
#include "ui/components/app_locale_date.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/whole_value_typing.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Days pass between the calendar and the store as plain dates, with no
// time zone in between.
QDate toQDate(LocalDate day) {
  return QDate(static_cast<int>(day.year()), static_cast<int>(day.month()), static_cast<int>(day.day()));
}

LocalDate fromQDate(QDate date) { return LocalDate(date.year(), date.month(), date.day()); }

}  // namespace

LocalDate stepPickerStartDay(const GoalStep& step, LocalDate today) {
  const auto planned = step.plannedDayKey() ? LocalDate::fromDayKey(*step.plannedDayKey()) : std::nullopt;
  return planned && planned->dayKey() > today.dayKey() ? *planned : today;
}

void saveStepDay(GoalStep& step, LocalDate day, ModelContext& context, DataServices& services) {
  step.setPlannedDayKey(day.dayKey());
  services.savePath().saveOrRollback(context);
}

StepDayPicker::StepDayPicker(std::shared_ptr<GoalStep> step, LocalDate today, std::int64_t firstWeekday,
                             ModelContext& context, DataServices& services, QWidget* parent)
    : QDialog(parent), step_(std::move(step)), context_(context), services_(services) {
  setWindowTitle(qs(step_->title()));
  setMinimumSize(420, 520);
  auto* buttons = new DialogButtons(this);
  buttons->addCancel();
  buttons->addPrimary(qs(localized("Готово")), [this] { save(); });
  QVBoxLayout* column = layOutSheet(this, buttons, qs(displayedName(step_->title()))).content;

  auto* section = new CardSection;
  calendar_ = new QCalendarWidget;
  setSpokenName(*calendar_, qs(localized("День")));
  // A dialog is a window of its own and takes no locale from the main one.
  calendar_->setLocale(appQtLocale());
  if (firstWeekday >= 1 && firstWeekday <= 7) calendar_->setFirstDayOfWeek(static_cast<Qt::DayOfWeek>(firstWeekday));
  calendar_->setDateRange(toQDate(today), lastStorableDay());
  calendar_->setGridVisible(false);
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calendar_->setSelectedDate(toQDate(stepPickerStartDay(*step_, today)));
  typeWholeValues(*calendar_);
  section->addRow(calendar_);
  // Return on the highlighted day, or a double-click on one, picks it.
  connect(calendar_, &QCalendarWidget::activated, this, [this] { save(); });
  auto* note = new InkLabel(qs(localized("Шаг появится на экране «Сегодня» в выбранный день. Если не успеете — он "
                                          "останется на «Сегодня», пока вы его не отметите или не перенесёте.")),
                            secondaryTextColor);
  note->setFont(textFont(TextStyle::footnote));
  note->setWordWrap(true);
  section->addRow(note);
  column->addWidget(section, 1);
  calendar_->setFocus();
}

void StepDayPicker::save() {
  // The sheet may stay open across a reload of the store: it plans the step
  // the store holds now, and fails aloud when it holds none.
  if (const auto step = recordToChange<GoalStep>(step_->id(), context_, services_)) {
    saveStepDay(*step, fromQDate(calendar_->selectedDate()), context_, services_);
  }
  accept();
}

}  // namespace quelto

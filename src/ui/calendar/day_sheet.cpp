/*
 * Shows one day in a dialog and opens further pages and sheets from it. The date is fixed for the
 * sheet's life, while today, the engine and the week rule are fetched through inputs_ at the
 * moment of use, so the owner calls refresh() after they change. History pages go onto the sheet's
 * own stack, above the undo bar; amount entry, the timer and the habit editor open over the sheet.
 */
#include "ui/calendar/day_sheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "domain/date_texts.h"
#include "domain/localization.h"
#include "operations/data_services.h"
#include "platform/notification_center.h"
#include "operations/save_path.h"
#include "store/habit.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/navigation_stack.h"
#include "ui/components/save_error_notice.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/colors.h"
#include "ui/components/undo_bar.h"
#include "ui/components/undo_key.h"
#include "ui/habits/habit_editor_dialog.h"
#include "ui/habits/habit_history_view.h"
#include "ui/today/day_content.h"
#include "ui/today/habit_amount_sheet.h"
#include "ui/today/habit_timer_sheet.h"

namespace quelto {

namespace {

QString looked(const char* source) { return QString::fromStdString(localized(source)); }

}  // namespace

DaySheet::DaySheet(LocalDate date, ModelContext& context, DataServices& services, UndoCenter& undo, TodayHooks hooks,
                   std::function<Inputs()> inputs, QWidget* parent)
    : QDialog(parent),
      date_(date),
      context_(context),
      services_(services),
      undo_(undo),
      hooks_(std::move(hooks)),
      inputs_(std::move(inputs)),
      stack_(new NavigationStack) {
  setObjectName(QStringLiteral("daySheet"));
  setMinimumSize(520, 640);
  setWindowTitle(QString::fromStdString(weekdayDayMonthText(date)));
  auto* buttons = new DialogButtons(this);
  buttons->addPrimary(looked("Готово"), [this] { accept(); });
  QVBoxLayout* column = layOutSheet(this, buttons, windowTitle()).content;
  column->setContentsMargins(0, 0, 0, 0);

  DayContent::Callbacks callbacks;
  callbacks.onEdit = [this](const std::shared_ptr<Habit>& habit) { editHabit(habit); };
  callbacks.onHistory = [this](const std::shared_ptr<Habit>& habit) { showHistory(habit); };
  callbacks.onEnterAmount = [this](const std::shared_ptr<Habit>& habit, LocalDate day) {
    auto* sheet = new HabitAmountSheet(habit, day, inputs_().today, context_, services_, undo_, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
  };
  callbacks.onTimer = [this](const std::shared_ptr<Habit>& habit) {
    // The timer sheet takes a reference, and forming it from a null pointer would be undefined, so
    // without timers the action does nothing.
    if (hooks_.timers == nullptr) return;
    auto* sheet = new HabitTimerSheet(habit, *hooks_.timers, context_, services_, undo_, [this] {
      // The timer sheet is given a callback rather than values, so it can ask for the current
      // today and engine while it stays open.
      const Inputs now = inputs_();
      return HabitTimerSheet::Inputs{now.today, now.engine};
    }, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
  };
  content_ = new DayContent(context_, services_, undo_, hooks_, std::move(callbacks));
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(content_);
  stack_->setRoot(scroll);
  column->addWidget(stack_, 1);
  column->addWidget(new UndoBar(undo_, context_, this));
  addUndoKey(*this, undo_, context_);
  new SaveErrorNotice(this, services_.notifications());
  // Runs last, as it fills content_; it also calls inputs_, so the owner's values must be ready
  // before the sheet is constructed.
  refresh();
}

// One call to inputs_ serves both, so the day and the history pages get the same today and engine.
void DaySheet::refresh() {
  const Inputs now = inputs_();
  content_->show(date_, now.today, now.engine, now.calendar);
  historyPages_.publish(now.today, now.engine);
}

void DaySheet::showHistory(const std::shared_ptr<Habit>& habit) {
  // The history page is pushed inside the sheet; its back action returns to the day.
  HabitHistoryView::Callbacks callbacks;
  // The zero timer puts the pop off until control is back in the event loop, so the page is not
  // taken off the stack while its own callback still runs. With stack_ as the receiver, the call
  // is dropped if the stack is destroyed first.
  callbacks.onBack = [this] { QTimer::singleShot(0, stack_, &NavigationStack::popToRoot); };
  callbacks.onEdit = [this](const std::shared_ptr<Habit>& edited) { editHabit(edited); };
  // The sheet's undo bar stands below the stack.
  callbacks.hostShowsUndo = true;
  auto* page = new HabitHistoryView(habit, context_, services_, undo_, std::move(callbacks));
  const Inputs now = inputs_();
  // The page gets its today and engine before it is pushed, and joins the pages that refresh()
  // publishes to.
  historyPages_.add(page, now.today, now.engine);
  stack_->push(page);
}

// Serves both the day content and the history page; today and the first weekday are read when the
// editor opens.
void DaySheet::editHabit(const std::shared_ptr<Habit>& habit) {
  HabitEditorInputs inputs;
  inputs.habit = habit;
  const Inputs at = inputs_();
  HabitEditorDialog::present(std::move(inputs), context_, services_, hooks_.timers, at.today,
                             at.calendar.firstWeekday(), this);
}

}  // namespace quelto

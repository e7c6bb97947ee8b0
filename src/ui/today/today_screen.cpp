#include "ui/today/today_screen.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QTimer>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "operations/data_services.h"
#include "store/goal.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "ui/components/accessible_names.h"
#include "ui/components/app_router.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/demo_notice.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/keyed_rows.h"
#include "ui/components/menu_button.h"
#include "ui/components/page_header.h"
#include "ui/components/readable_content_width.h"
#include "ui/components/refresh_when_shown.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/undo_bar.h"
#include "ui/components/undo_key.h"
#include "ui/habits/habit_editor_dialog.h"
#include "ui/habits/habit_ideas_dialog.h"
#include "ui/habits/habits_list_view.h"
#include "ui/habits/habit_history_view.h"
#include "ui/components/navigation_stack.h"
#include "ui/today/day_content.h"
#include "ui/settings/news_banner.h"
#include "ui/today/day_header.h"
#include "ui/today/day_note_field.h"
#include "ui/goals/logs/goal_log_sheet.h"
#include "ui/goals/logs/tracker_log_sheet.h"
#include "ui/today/habit_amount_sheet.h"
#include "ui/today/habit_timer_sheet.h"
#include "ui/today/pinned_goals_row.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/today/week_strip.h"
#include "ui/today/week_strip_model.h"

namespace quelto {
namespace {

// A Russian source text in the interface language.
QString text(const char* source) { return QString::fromStdString(localized(source)); }

constexpr int kReadableWidth = 760;

QString placeholderTitle(TodayPresentation::Kind kind) {
  switch (kind) {
    case TodayPresentation::Kind::newHabit: return text("Новая привычка");
    case TodayPresentation::Kind::editHabit: return text("Изменить");
    case TodayPresentation::Kind::ideas: return text("Идеи привычек");
    case TodayPresentation::Kind::allHabits: return text("Все привычки и архив");
    case TodayPresentation::Kind::history: return text("История");
    case TodayPresentation::Kind::timer: return text("Таймер");
    case TodayPresentation::Kind::amount: return text("Ввести количество…");
    case TodayPresentation::Kind::goal: return text("Цель");
    case TodayPresentation::Kind::resultEntry: return text("Новая запись");
    case TodayPresentation::Kind::trackerEntry: return text("Новая запись");
  }
  return {};
}

// A page in a window of its own over Today, which deletes itself once
// closed. A page has no primary action: Return presses nothing there, and
// Escape closes the window; Ctrl+Z undoes what its undo bar offers, as in
// the main window.
QDialog* pageWindow(QWidget* parent, const QString& title, QSize size, QVBoxLayout** layout, UndoCenter& undo,
                    ModelContext& context) {
  auto* window = new QDialog(parent);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(title);
  window->resize(size);
  *layout = new QVBoxLayout(window);
  (*layout)->setContentsMargins(0, 0, 0, 0);
  (new DialogButtons(window))->hide();
  addUndoKey(*window, undo, context);
  return window;
}

}  // namespace

TodayScreen::TodayScreen(ModelContext& context, DataServices& services, UndoCenter& undo, AppRouter& router,
                         Settings& settings, QWidget* parent)
    : QWidget(parent), context_(context), services_(services), undo_(undo), router_(router), settings_(settings),
      model_(router, settings) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // The toolbar.
  auto* toolbar = new PageHeader(router_, {}, this);
  title_ = toolbar->titleLabel();
  auto* more = new MenuButton("ellipsis.circle", text("Ещё"), toolbar);
  more->setIconSize(QSize(22, 22));
  setNameTip(*more, text("Ещё"));
  QMenu* menu = more->menu();
  menu->addAction(symbolIcon("lightbulb", primaryTextColor), text("Идеи привычек"), this,
                  [this] { model_.openIdeas(); });
  menu->addAction(symbolIcon("list.bullet", primaryTextColor), text("Все привычки и архив"), this,
                  [this] { model_.openAllHabits(); });
  toolbar->addTrailing(more);
  auto* add = new QToolButton(toolbar);
  add->setAutoRaise(true);
  add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  add->setIcon(symbolIcon("plus", Color::accent, SymbolWeight::semibold));
  add->setText(text("Добавить"));
  add->setFont(textFont(TextStyle::body, QFont::DemiBold));
  connect(add, &QToolButton::clicked, this, [this] { model_.openNewHabit(); });
  toolbar->addTrailing(add);
  layout->addWidget(toolbar);

  // The list.
  auto* column = new QWidget;
  auto* columnLayout = new QVBoxLayout(column);
  columnLayout->setContentsMargins(16, 8, 16, 24);
  columnLayout->setSpacing(20);
  headerSlot_ = new QVBoxLayout;
  headerSlot_->setSpacing(20);
  columnLayout->addLayout(headerSlot_);
  columnLayout->addWidget(new NewsBanner(settings_));
  DayContent::Callbacks callbacks;
  callbacks.onEdit = [this](const std::shared_ptr<Habit>& habit) { model_.openEditor(habit); };
  callbacks.onHistory = [this](const std::shared_ptr<Habit>& habit) { model_.openHistory(habit); };
  callbacks.onAdd = [this] { model_.openNewHabit(); };
  callbacks.onIdeas = [this] { model_.openIdeas(); };
  callbacks.onEnterAmount = [this](const std::shared_ptr<Habit>& habit, LocalDate day) {
    model_.openAmountEntry(habit, day);
  };
  callbacks.onTimer = [this](const std::shared_ptr<Habit>& habit) { model_.openTimer(habit); };
  callbacks.dayNoteField = [this] { return new DayNoteField(context_, services_); };
  dayContent_ = new DayContent(context_, services_, undo_, hooks_, std::move(callbacks));
  dayContent_->setRowScroller(&scroller_);
  columnLayout->addWidget(dayContent_);
  columnLayout->addStretch(1);

  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setWidget(new ReadableContentWidth(column, kReadableWidth));
  scroller_.setProxy(scroll_);
  layout->addWidget(scroll_, 1);

  bottomSlot_ = new QVBoxLayout;
  layout->addLayout(bottomSlot_);
  setBottomBar(new UndoBar(undo_, context_));

  redraw_ = new RefreshWhenShown(this, [this] { refresh(); });
  model_.setPresenter([this](const TodayPresentation& presentation) { present(presentation); });
  model_.setOnShownDayChange([this] { refresh(); });

  // Requests raised while the screen is on view; the rest are consumed when it shows.
  screenWatch_ = router_.observe(AppRouter::Field::screenRequest, [this] {
    if (isVisible()) model_.applyScreenRequest();
  });
  newHabitWatch_ = router_.observe(AppRouter::Field::pendingNewHabit, [this] {
    if (isVisible()) model_.applyPendingRequests();
  });
  shiftWatch_ = router_.observe(AppRouter::Field::pendingDayShift, [this] {
    if (isVisible()) model_.applyPendingRequests();
  });
}

TodayScreen::~TodayScreen() = default;

void TodayScreen::setInputs(LocalDate today, StatsEngine engine, PeriodCalendar calendar) {
  model_.setToday(today);
  model_.setEngine(std::move(engine));
  calendar_ = calendar;
  // Pages opened in windows of their own follow at once; the screen itself
  // only while its tab is shown.
  redraw_->request();
  historyPages_.publish(model_.today(), model_.engine());
}

void TodayScreen::setHooks(TodayHooks hooks) { hooks_ = std::move(hooks); }

void TodayScreen::setBottomBar(QWidget* bar) {
  while (QLayoutItem* item = bottomSlot_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  if (bar != nullptr) bottomSlot_->addWidget(bar);
}

void TodayScreen::setPresenter(std::function<void(const TodayPresentation&)> presenter) {
  presenter_ = std::move(presenter);
}

void TodayScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  model_.applyScreenRequest();
  model_.applyPendingRequests();
}

void TodayScreen::refresh() {
  auto habits = context_.fetchAll<Habit>();
  model_.setHabits(std::move(habits));
  title_->setText(QString::fromStdString(model_.title()));
  buildHeader();
  dayContent_->show(model_.shownDay(), model_.today(), model_.engine(), calendar_);
}

void TodayScreen::buildHeader() {
  const LocalDate shown = model_.shownDay();
  const LocalDate today = model_.today();
  const auto select = [this](LocalDate day) { model_.selectDay(day); };

  // The header card and the pinned strip are made once; the day header and
  // the week strip are remade only when what they show changes, and the
  // focus stays on the same button.
  if (header_ == nullptr) {
    auto* card = new CardSection;
    headerRows_ = new KeyedRows;
    headerRows_->setObjectName(QStringLiteral("day-header"));
    headerRows_->setContentsMargins(0, 4, 0, 4);
    headerRows_->boxLayout()->setSpacing(12);
    card->addRow(headerRows_);
    headerSlot_->addWidget(card);
    header_ = card;
    PinnedGoalsRow::Callbacks pinnedCallbacks;
    pinnedCallbacks.onOpen = [this](const std::shared_ptr<Goal>& goal) { model_.openGoal(goal); };
    pinnedCallbacks.onResultEntry = [this](const std::shared_ptr<Goal>& goal) { model_.openResultEntry(goal); };
    pinnedCallbacks.onTrackerEntry = [this](const std::shared_ptr<GoalTracker>& tracker) {
      model_.openTrackerEntry(tracker);
    };
    pinnedGoals_ = new PinnedGoalsRow(context_, services_, undo_, std::move(pinnedCallbacks));
  }
  std::vector<KeyedRows::Row> rows;
  rows.push_back(keyedRow<int>("notice", 0, [this](const int&) { return new DemoNotice(settings_, false); }));
  rows.push_back(keyedRow<DayHeaderModel>("dayHeader", dayHeaderModel(shown, today),
                                          [shown, today, select](const DayHeaderModel&) {
                                            return new DayHeader(shown, today, select);
                                          }));
  rows.push_back(keyedRow<std::vector<WeekStripCell>>(
      "weekStrip", weekStripCells(shown, today, calendar_, model_.engine()),
      [select](const std::vector<WeekStripCell>& cells) { return new WeekStrip(cells, select); },
      [select](QWidget* strip, const std::vector<WeekStripCell>& cells) {
        return static_cast<WeekStrip*>(strip)->setCells(cells, select);
      }));
  rows.push_back(keyedRow<int>("pinned", 0, [this](const int&) { return pinnedGoals_; }));
  headerRows_->reconcile(std::move(rows));
  // Marks from the cards go on today, whatever day is shown.
  pinnedGoals_->show(today, model_.engine(), calendar_);

  if (model_.showsWelcomeBack() == (welcomeBack_ != nullptr)) return;
  if (welcomeBack_ != nullptr) {
    welcomeBack_->hide();
    welcomeBack_->deleteLater();
    welcomeBack_ = nullptr;
    return;
  }
  {
    auto* welcome = new CardSection;
    auto* box = new QWidget;
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(0, 4, 0, 4);
    boxLayout->setSpacing(8);
    auto* title = new InkLabel(QString::fromStdString(localized("С возвращением")));
    title->setFont(textFont(TextStyle::headline, QFont::DemiBold));
    boxLayout->addWidget(title);
    auto* text = new InkLabel(QString::fromStdString(localized(
                                  "Продолжим с сегодняшнего дня. Дни без отметок не считаются провалами — "
                                  "их можно заполнить в календаре, если хочется.")),
                              secondaryTextColor);
    text->setFont(textFont(TextStyle::subheadline));
    text->setWordWrap(true);
    boxLayout->addWidget(text);
    auto* ok = new QPushButton(QString::fromStdString(localized("Понятно")));
    ok->setFlat(true);
    ok->setFont(textFont(TextStyle::body, QFont::DemiBold));
    ok->setCursor(Qt::PointingHandCursor);
    // Button text takes the accent from the application's palette.
    ok->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; }"));
    connect(ok, &QPushButton::clicked, this, [this] {
      model_.dismissWelcomeBack();
      refresh();
    });
    boxLayout->addWidget(ok, 0, Qt::AlignLeft);
    welcome->addRow(box);
    headerSlot_->addWidget(welcome);
    welcomeBack_ = welcome;
  }
}

void TodayScreen::present(const TodayPresentation& presentation) {
  if (presenter_) {
    presenter_(presentation);
    return;
  }
  if (presentation.kind == TodayPresentation::Kind::newHabit ||
      (presentation.kind == TodayPresentation::Kind::editHabit && presentation.habit)) {
    HabitEditorInputs inputs;
    inputs.habit = presentation.habit;
    if (!presentation.habit) inputs.initialStart = presentation.day;
    openHabitEditor(std::move(inputs));
    return;
  }
  if (presentation.kind == TodayPresentation::Kind::ideas) {
    auto* ideas = new HabitIdeasDialog({}, this);
    ideas->setAttribute(Qt::WA_DeleteOnClose);
    // After a pick the browser closes, then the editor opens filled from the idea.
    ideas->setOnPick([this, ideas](const HabitPreset& idea) {
      ideas->close();
      HabitEditorInputs inputs;
      inputs.initialStart = model_.newHabitStartDay();
      inputs.preset = idea;
      openHabitEditor(std::move(inputs));
    });
    ideas->open();
    return;
  }
  if (presentation.kind == TodayPresentation::Kind::amount && presentation.habit) {
    auto* sheet = new HabitAmountSheet(presentation.habit, presentation.day, model_.today(), context_, services_,
                                       undo_, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return;
  }
  if (presentation.kind == TodayPresentation::Kind::timer && presentation.habit && hooks_.timers != nullptr) {
    auto* sheet = new HabitTimerSheet(presentation.habit, *hooks_.timers, context_, services_, undo_, [this] {
      return HabitTimerSheet::Inputs{model_.today(), model_.engine()};
    }, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return;
  }
  if (presentation.kind == TodayPresentation::Kind::goal && presentation.goal) {
    // The goal's page, in a window of its own over Today.
    QVBoxLayout* layout = nullptr;
    QDialog* window = pageWindow(this, QString::fromStdString(presentation.goal->title()), {640, 720}, &layout,
                                 undo_, context_);
    auto* page = new GoalDetailView(presentation.goal, context_, services_, undo_, router_, model_.today());
    page->setCalendar(calendar_);
    page->setEngine(model_.engine());
    page->setBackAction([window] { window->close(); });
    page->setOnGone([window] { QTimer::singleShot(0, window, &QDialog::close); });
    layout->addWidget(page);
    window->open();
    return;
  }
  if (presentation.kind == TodayPresentation::Kind::resultEntry && presentation.goal) {
    auto* sheet = new GoalLogSheet(presentation.goal, nullptr, model_.today(), context_, services_, undo_, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return;
  }
  if (presentation.kind == TodayPresentation::Kind::trackerEntry && presentation.tracker) {
    auto* sheet = new TrackerLogSheet(presentation.tracker, nullptr, model_.today(), context_, services_, undo_, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return;
  }
  if (presentation.kind == TodayPresentation::Kind::allHabits) {
    // The list of all habits, in a window of its own over Today, with the
    // history pages it opens pushed over it.
    QVBoxLayout* layout = nullptr;
    QDialog* window = pageWindow(this, text("Все привычки"), {560, 720}, &layout, undo_, context_);
    auto* stack = new NavigationStack;
    HabitsListView::Callbacks callbacks;
    callbacks.onHistory = [this, window, stack](const std::shared_ptr<Habit>& habit) {
      stack->push(makeHistoryPage(habit, window, [stack] { QTimer::singleShot(0, stack, &NavigationStack::pop); }));
    };
    callbacks.onEdit = [this, window](const std::shared_ptr<Habit>& habit) {
      HabitEditorInputs inputs;
      inputs.habit = habit;
      openHabitEditor(std::move(inputs), window);
    };
    callbacks.onAdd = [this, window] { openHabitEditor({}, window); };
    stack->setRoot(new HabitsListView(context_, services_, hooks_, model_.today(), std::move(callbacks)));
    layout->addWidget(stack);
    window->show();
    return;
  }
  if (presentation.kind == TodayPresentation::Kind::history && presentation.habit) {
    // The habit's history, in a window of its own over Today.
    QVBoxLayout* layout = nullptr;
    QDialog* window = pageWindow(this, text("История"), {640, 760}, &layout, undo_, context_);
    layout->addWidget(makeHistoryPage(presentation.habit, window, [window] { window->close(); }));
    window->show();
    return;
  }
  // Until the sheet or page exists: a dialog that names it.
  auto* dialog = new QDialog(this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(placeholderTitle(presentation.kind));
  auto* layout = new QVBoxLayout(dialog);
  auto* heading = new InkLabel(placeholderTitle(presentation.kind));
  heading->setFont(textFont(TextStyle::headline, QFont::DemiBold));
  layout->addWidget(heading);
  if (presentation.habit) layout->addWidget(new InkLabel(QString::fromStdString(presentation.habit->title())));
  if (presentation.goal) layout->addWidget(new InkLabel(QString::fromStdString(presentation.goal->title())));
  if (presentation.tracker) layout->addWidget(new InkLabel(QString::fromStdString(presentation.tracker->title())));
  auto* buttons = new DialogButtons(dialog);
  buttons->addPrimary(text("Готово"), [dialog] { dialog->accept(); });
  layout->addWidget(buttons);
  dialog->open();
}

QWidget* TodayScreen::makeHistoryPage(const std::shared_ptr<Habit>& habit, QWidget* window,
                                      std::function<void()> onBack) {
  HabitHistoryView::Callbacks callbacks;
  callbacks.onBack = std::move(onBack);
  callbacks.onEdit = [this, window](const std::shared_ptr<Habit>& edited) {
    HabitEditorInputs inputs;
    inputs.habit = edited;
    openHabitEditor(std::move(inputs), window);
  };
  auto* page = new HabitHistoryView(habit, context_, services_, undo_, std::move(callbacks));
  historyPages_.add(page, model_.today(), model_.engine());
  return page;
}

void TodayScreen::openHabitEditor(HabitEditorInputs inputs, QWidget* over) {
  HabitEditorDialog::present(std::move(inputs), context_, services_, hooks_.timers, model_.today(),
                             model_.engine().calendar().firstWeekday(), over != nullptr ? over : this);
}

}  // namespace quelto

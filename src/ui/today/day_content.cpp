#include "ui/today/day_content.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "operations/data_services.h"
#include "operations/goal_step_marking.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "ui/components/block_title.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/row_scroller.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/symbol_label.h"
#include "ui/today/day_content_model.h"
#include "ui/today/day_note_field.h"
#include "ui/today/day_row_frame.h"
#include "ui/today/day_summary_card.h"
#include "ui/today/day_summary_model.h"
#include "ui/today/habit_amount_row.h"
#include "ui/today/habit_check_row.h"
#include "ui/today/habit_row_model.h"
#include "ui/today/row_parts.h"

namespace quelto {
namespace {

template <class Records>
Records sortedByOrder(Records records) {
  std::stable_sort(records.begin(), records.end(),
                   [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
  return records;
}

InkLabel* footnote(const std::string& text) {
  auto* label = new InkLabel(QString::fromStdString(text), secondaryTextColor);
  label->setFont(textFont(TextStyle::footnote));
  label->setWordWrap(true);
  return label;
}

QPushButton* accentButton(const QString& text, const char* symbol, QWidget* parent) {
  auto* button = new QPushButton(symbolIcon(symbol, Color::accent), text, parent);
  button->setFlat(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; padding: 10px 0; color: %1; }")
                            .arg(Color::accent().name()));
  return button;
}

// The day's habit rows; a dragged row dropped among them is moved there.
class HabitRowsBox : public QWidget {
 public:
  explicit HabitRowsBox(std::function<void(int from, int to)> onMove) : onMove_(std::move(onMove)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setAcceptDrops(true);
  }
  void addRow(QWidget* row) {
    static_cast<QVBoxLayout*>(layout())->addWidget(row);
    rows_.push_back(row);
  }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override {
    if (event->mimeData()->hasFormat(QString::fromLatin1(DayRowFrame::kMimeType))) event->acceptProposedAction();
  }
  void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
  void dropEvent(QDropEvent* event) override {
    bool ok = false;
    const int from = event->mimeData()->data(QString::fromLatin1(DayRowFrame::kMimeType)).toInt(&ok);
    if (!ok) return;
    const int y = event->position().toPoint().y();
    int to = static_cast<int>(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      if (y < rows_[i]->geometry().center().y()) {
        to = static_cast<int>(i);
        break;
      }
    }
    event->acceptProposedAction();
    // A drop just before or after the row's own place moves nothing.
    if (to == from || to == from + 1) return;
    onMove_(from, to);
  }

 private:
  std::function<void(int, int)> onMove_;
  std::vector<QWidget*> rows_;
};

// A goal step of the day: its check button, title and goal line.
QWidget* goalStepRow(const GoalStepRowModel& model, std::function<void()> onToggle) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 2, 0, 2);
  layout->setSpacing(10);
  auto* mark = new MarkButton(model.state, 30, std::nullopt, row);
  mark->setEnabled(model.enabled);
  mark->setAccessibleName(QString::fromStdString(model.markLabel));
  onClick(mark, std::move(onToggle));
  layout->addWidget(mark);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  auto* title = new InkLabel(QString::fromStdString(model.title));
  QFont font = textFont(TextStyle::body);
  font.setStrikeOut(model.done);
  title->setFont(font);
  title->setWordWrap(true);
  texts->addWidget(title);
  texts->addWidget(footnote(model.line));
  layout->addLayout(texts, 1);
  return row;
}

}  // namespace

DayContent::DayContent(ModelContext& context, DataServices& services, UndoCenter& undo, const TodayHooks& hooks,
                       Callbacks callbacks, QWidget* parent)
    : QWidget(parent), context_(context), services_(services), undo_(undo), hooks_(hooks),
      callbacks_(std::move(callbacks)), layout_(new QVBoxLayout(this)) {
  layout_->setContentsMargins(0, 0, 0, 0);
  quickRow_ = buildQuickAddRow();
}

HabitDayActions DayContent::actions() const {
  return HabitDayActions(context_, services_, undo_, hooks_, engine_, date_, today_);
}

void DayContent::show(LocalDate date, LocalDate today, const StatsEngine& engine, PeriodCalendar calendar) {
  date_ = date;
  today_ = today;
  engine_ = engine;
  calendar_ = calendar;
  rebuild();
}

QWidget* DayContent::buildQuickAddRow() {
  auto* row = new QWidget(this);
  row->setObjectName(QStringLiteral("quickAdd"));
  row->setMinimumHeight(44);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(10);
  layout->addWidget(new SymbolLabel("plus.circle.fill", [] { return Color::accent(); }, 24));
  quickField_ = new QLineEdit(row);
  quickField_->setPlaceholderText(QStringLiteral("Новая привычка"));
  quickField_->setFrame(false);
  quickField_->setFont(textFont(TextStyle::body));
  quickField_->installEventFilter(this);
  connect(quickField_, &QLineEdit::textChanged, this, [this] { updateQuickAddButton(); });
  connect(quickField_, &QLineEdit::returnPressed, this, [this] { submitQuickAdd(); });
  layout->addWidget(quickField_, 1);
  auto* add = new QPushButton(QStringLiteral("Добавить"), row);
  add->setFlat(true);
  add->setFont(textFont(TextStyle::body, QFont::DemiBold));
  add->setCursor(Qt::PointingHandCursor);
  add->setStyleSheet(QStringLiteral("QPushButton { border: none; color: %1; }").arg(Color::accent().name()));
  connect(add, &QPushButton::clicked, this, [this] { submitQuickAdd(); });
  layout->addWidget(add);
  quickAddButton_ = add;
  auto* settings = new QToolButton(row);
  settings->setAutoRaise(true);
  settings->setIcon(symbolIcon("slider.horizontal.3", Color::accent));
  settings->setAccessibleName(QStringLiteral("Добавить с настройками"));
  settings->setToolTip(QStringLiteral("Добавить с настройками"));
  settings->setCursor(Qt::PointingHandCursor);
  connect(settings, &QToolButton::clicked, this, [this] {
    if (callbacks_.onAdd) callbacks_.onAdd();
  });
  layout->addWidget(settings);
  quickSettingsButton_ = settings;
  settings->setVisible(static_cast<bool>(callbacks_.onAdd));
  updateQuickAddButton();
  row->hide();
  return row;
}

void DayContent::updateQuickAddButton() {
  // The button appears for any text but spaces and tabs: a title made of
  // line breaks shows it, and adding then creates nothing.
  const std::string text = quickField_->text().toStdString();
  const bool blank = text.find_first_not_of(" \t") == std::string::npos;
  quickAddButton_->setVisible(!blank);
}

void DayContent::submitQuickAdd() {
  std::string title = quickField_->text().toStdString();
  if (actions().quickAdd(title)) quickField_->clear();
}

bool DayContent::eventFilter(QObject* watched, QEvent* event) {
  if (watched == quickField_ && event->type() == QEvent::FocusIn) {
    QTimer::singleShot(350, this, [this] {
      if (scroller_ != nullptr) scroller_->scrollTo(QStringLiteral("quickAdd"), true);
    });
  }
  return QWidget::eventFilter(watched, event);
}

void DayContent::runMenuAction(const std::shared_ptr<Habit>& habit, HabitMenuItem::Action action) {
  switch (action) {
    case HabitMenuItem::Action::enterAmount:
      if (callbacks_.onEnterAmount) callbacks_.onEnterAmount(habit, date_);
      break;
    case HabitMenuItem::Action::decrease: actions().stepAmount(*habit, -1); break;
    case HabitMenuItem::Action::resetDay: actions().resetDay(*habit); break;
    case HabitMenuItem::Action::history:
      if (callbacks_.onHistory) callbacks_.onHistory(habit);
      break;
    case HabitMenuItem::Action::edit:
      if (callbacks_.onEdit) callbacks_.onEdit(habit);
      break;
    case HabitMenuItem::Action::archive: actions().archive(*habit); break;
    case HabitMenuItem::Action::markNotDone: actions().markNotDone(*habit); break;
    case HabitMenuItem::Action::divider: break;
  }
}

void DayContent::rebuild() {
  // The quick-add row outlives the sections it sits in.
  quickRow_->setParent(this);
  quickRow_->hide();
  const bool noteHadFocus = noteField_ != nullptr && noteField_->hasFocus();
  if (noteField_ != nullptr) {
    noteField_->setParent(this);
    noteField_->hide();
  }
  if (sections_) {
    sections_->hide();
    sections_->deleteLater();
  }
  auto* sections = new QWidget(this);
  sections_ = sections;
  auto* column = new QVBoxLayout(sections);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(20);
  layout_->addWidget(sections);

  const auto allHabits = sortedByOrder(context_.fetchAll<Habit>());
  const auto goals = sortedByOrder(context_.fetchAll<Goal>());
  const DayContentModel model =
      dayContentModel(allHabits, goals, date_, today_, engine_, calendar_, static_cast<bool>(callbacks_.onAdd));
  const HabitDayActions dayActions = actions();
  const auto timerOf = [this](const Habit& habit) {
    return hooks_.timerState ? hooks_.timerState(habit.id()) : std::nullopt;
  };
  // A habit's row, for the day's habits and the week's and month's tasks
  // alike: the amount form, whose mark toggles `range` (none: the shown
  // day), or the check form, whose mark runs `onCheck`.
  const auto habitRow = [this](const std::shared_ptr<Habit>& habit, const HabitRowModel& row,
                               const std::optional<DayRange>& range, std::function<void()> onCheck) -> QWidget* {
    const auto history = [this, habit] {
      if (callbacks_.onHistory) callbacks_.onHistory(habit);
    };
    if (!row.isAmountRow) return new HabitCheckRow(row, history, std::move(onCheck));
    HabitAmountRow::Callbacks rowCallbacks{
        history, [this, habit, range, state = row.state] { actions().toggleMark(*habit, state, range); },
        [this, habit] { actions().stepAmount(*habit, +1); },
        [this, habit] {
          if (callbacks_.onTimer) callbacks_.onTimer(habit);
        }};
    return new HabitAmountRow(row, std::move(rowCallbacks), [this] { return services_.now(); });
  };

  if (model.showsSummary) {
    auto* card = new CardSection;
    auto* summary = new DaySummaryCard(daySummaryCardModel(date_, today_, model.summary),
                                       [this] { services_.requestWidgetPublish(); });
    summary->setObjectName(QStringLiteral("day-summary"));
    card->addRow(summary);
    column->addWidget(card);
  }

  if (model.showsFirstHabitCard) {
    auto* card = new CardSection;
    auto* intro = new QWidget;
    auto* introLayout = new QVBoxLayout(intro);
    introLayout->setContentsMargins(0, 6, 0, 6);
    introLayout->setSpacing(10);
    auto* title = new InkLabel(QStringLiteral("Начните с одной привычки"));
    title->setFont(textFont(TextStyle::headline, QFont::DemiBold));
    introLayout->addWidget(title);
    auto* text = new InkLabel(QStringLiteral("Достаточно названия — например, «Спорт 30 минут». Расписание «каждый "
                                             "день» можно поменять позже."),
                              secondaryTextColor);
    text->setFont(textFont(TextStyle::subheadline));
    text->setWordWrap(true);
    introLayout->addWidget(text);
    card->addRow(intro);
    card->addRow(quickRow_);
    quickRow_->show();
    if (callbacks_.onIdeas) {
      auto* ideas = accentButton(QStringLiteral("Посмотреть идеи привычек"), "lightbulb", nullptr);
      connect(ideas, &QPushButton::clicked, this, [this] { callbacks_.onIdeas(); });
      card->addRow(ideas);
    }
    column->addWidget(card);
  } else {
    auto* card = new CardSection;
    card->setHeader(new BlockTitle(QStringLiteral("Привычки дня")));
    if (model.dayHabits.empty()) {
      card->addRow(footnote(localized("На этот день нет ежедневных действий.")));
    } else {
      const HabitList shown = model.dayHabits;
      auto* box = new HabitRowsBox([this, shown](int from, int to) {
        actions().moveHabits(shown, {from}, to);
      });
      for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto& habit = shown[i];
        const HabitRowModel row = dayHabitRowModel(*habit, date_, today_, engine_, timerOf(*habit));
        QWidget* rowWidget = habitRow(habit, row, std::nullopt,
                                      [this, habit, state = row.state] { actions().toggleDay(*habit, state); });
        rowWidget->setObjectName(QString::fromStdString(habit->id().toString()));
        box->addRow(new DayRowFrame(rowWidget, dayActions.habitMenu(*habit, row.state),
                                    [this, habit](HabitMenuItem::Action action) { runMenuAction(habit, action); },
                                    static_cast<int>(i)));
      }
      card->addRow(box);
    }
    switch (model.addControl) {
      case DayContentModel::AddControl::quickAdd:
        card->addRow(quickRow_);
        quickRow_->show();
        break;
      case DayContentModel::AddControl::addButton: {
        auto* add = accentButton(QStringLiteral("Добавить привычку"), "plus", nullptr);
        connect(add, &QPushButton::clicked, this, [this] { callbacks_.onAdd(); });
        card->addRow(add);
        break;
      }
      case DayContentModel::AddControl::none: break;
    }
    if (model.habitsFooter) card->setFooter(footnote(*model.habitsFooter));
    column->addWidget(card);

    const auto taskSection = [&](const std::vector<PeriodTask>& tasks, PeriodKind unit, const std::string& header,
                                 const char* footer) {
      if (tasks.empty()) return;
      auto* section = new CardSection;
      section->setHeader(new BlockTitle(QString::fromStdString(header)));
      for (const PeriodTask& task : tasks) {
        const auto habit = task.habit;
        const HabitRowModel row = periodTaskRowModel(task, unit, date_, today_, engine_, timerOf(*habit));
        const std::optional<DayRange> range =
            task.item.target < 2 ? std::optional<DayRange>(task.item.range) : std::nullopt;
        QWidget* rowWidget = habitRow(habit, row, range, [this, task, state = row.state] {
          actions().togglePeriodTask(task, state);
        });
        section->addRow(new DayRowFrame(rowWidget, dayActions.taskMenu(*habit, row.state),
                                        [this, habit](HabitMenuItem::Action action) { runMenuAction(habit, action); },
                                        -1));
      }
      section->setFooter(footnote(localized(footer)));
      column->addWidget(section);
    };
    taskSection(model.weekTasks, PeriodKind::week, model.weekHeader, "Выполняйте в удобные дни до конца недели.");
    taskSection(model.monthTasks, PeriodKind::month, model.monthHeader, "Одна отметка за месяц, в любой день.");
  }

  if (!model.goalSteps.empty()) {
    auto* section = new CardSection;
    section->setHeader(new BlockTitle(QStringLiteral("Шаги целей")));
    for (const DayGoalStep& item : model.goalSteps) {
      const auto step = item.step;
      section->addRow(goalStepRow(goalStepRowModel(item, date_, today_), [this, step] {
        // Marked on today whatever day is shown; no undo entry.
        setGoalStepDone(*step, !step->isDone(), today_, context_, services_);
      }));
    }
    section->setFooter(footnote(localized("Шаги целей не входят в процент выполнения привычек.")));
    column->addWidget(section);
  }

  if (noteField_ == nullptr && callbacks_.dayNoteField) noteField_ = callbacks_.dayNoteField();
  if (noteField_ != nullptr) {
    auto* section = new CardSection;
    section->setHeader(new BlockTitle(QString::fromStdString(localized("Заметка дня"))));
    noteField_->setDate(date_);
    section->addRow(noteField_);
    noteField_->show();
    if (noteHadFocus) noteField_->setFocus();
    column->addWidget(section);
  }
}

}  // namespace quelto

/*
 * Shows one day's habits, week and month tasks, goal steps and note as a column of cards, and
 * passes clicks there on to the store. show() keeps the day, the engine and the calendar and calls
 * rebuild(), which fetches the records, asks dayContentModel() what to show, reconciles the keyed
 * sections and then fills the rows inside them, so widgets with unchanged keys can stay. Row
 * closures hold record ids, look the record up again when they run, and act through a
 * HabitDayActions made for the day shown at that moment. The quick-add row is a single widget
 * handed between cards, and movable_ is the list that row indexes refer to.
 */
#include "ui/today/day_content.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFocusEvent>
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
#include "operations/held_record.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_focus_line.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_tracker.h"
#include "store/tracker_log.h"
#include "store/goal_step.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "ui/components/accessible_events.h"
#include "ui/components/accessible_names.h"
#include "ui/components/block_title.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/keyed_rows.h"
#include "ui/components/row_moves.h"
#include "ui/components/row_scroller.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/symbol_label.h"
#include "ui/components/title_field.h"
#include "ui/mascot/tovi_focus_line_view.h"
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

// A Russian source text in the interface language.
QString text(const char* source) { return QString::fromStdString(localized(source)); }

// Takes the records by value and returns the sorted copy, so the caller's container is untouched.
template <class Records>
Records sortedByOrder(Records records) {
  // Stable, so records with equal sortOrder() keep the order they were fetched in and do not swap
  // places between rebuilds.
  std::stable_sort(records.begin(), records.end(),
                   [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
  return records;
}

// Whether the person moved the focus in `event` (a click, Tab, a shortcut),
// rather than a window handing it back as it comes forward or a sheet over
// it closes.
bool movedByPerson(const QFocusEvent& event) {
  switch (event.reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: return true;
    default: return false;
  }
}

// The label has no parent yet; the layout or section it is added to takes it over.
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
  // Button text takes the accent from the application's palette.
  button->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; padding: 10px 0; }"));
  return button;
}

// The day's habit rows, kept by identity; a dragged row dropped among them
// is moved there.
class HabitRowsBox : public KeyedRows {
 public:
  HabitRowsBox() { setAcceptDrops(true); }
  void setOnMove(std::function<void(int from, int to)> onMove) { onMove_ = std::move(onMove); }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override {
    // Only a drag carrying the row format is accepted. Qt sends the move events, and with them a
    // drop, only to a widget that accepted the enter, which is why dragMoveEvent() does not look
    // at the format again.
    if (event->mimeData()->hasFormat(QString::fromLatin1(DayRowFrame::kMimeType))) event->acceptProposedAction();
  }
  void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
  void dropEvent(QDropEvent* event) override {
    bool ok = false;
    // The payload is the dragged row's index as decimal text. Anything that is not a number leaves
    // ok false, and the drop is ignored.
    const int from = event->mimeData()->data(QString::fromLatin1(DayRowFrame::kMimeType)).toInt(&ok);
    if (!ok) return;
    const int y = event->position().toPoint().y();
    const std::vector<QWidget*> rows = widgets();
    // The destination is the first row whose centre lies below the pointer, counted with the
    // dragged row still in place. With centres at 20, 60 and 100, a drop at y 70 gives 2 and one
    // at y 130 keeps the starting value 3, the end of the list.
    int to = static_cast<int>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (y < rows[i]->geometry().center().y()) {
        to = static_cast<int>(i);
        break;
      }
    }
    event->acceptProposedAction();
    // A drop just before or after the row's own place moves nothing.
    if (to == from || to == from + 1 || !onMove_) return;
    // With three rows, from 0 and to 2 puts the first row between the other two, because the
    // destination still counts the row being moved.
    onMove_(from, to);
  }

 private:
  // Replaced on each rebuild that shows the box, so it matches the rows on screen. While it is
  // empty, drops move nothing.
  std::function<void(int, int)> onMove_;
};

// What one habit row shows: when it equals the row's last entry the row is
// left alone.
struct HabitRowEntry {
  HabitRowModel row;
  std::vector<HabitMenuItem> menu;
  // The row's place in the day's list, or -1 for a row that cannot be dragged, such as a week or
  // month task. It takes part in the comparison, so a row whose place changed counts as changed
  // even if it looks the same.
  int dragIndex = -1;

  friend bool operator==(const HabitRowEntry&, const HabitRowEntry&) = default;
};

// An empty title leaves the section without a header. The week and month sections start that way
// and get theirs from setSectionTitle(), because their header text can differ from day to day.
CardSection* titledSection(const std::string& title) {
  auto* section = new CardSection;
  if (!title.empty()) {
    auto* header = new BlockTitle(QString::fromStdString(title));
    header->setObjectName(QString::fromStdString(title));
    section->setHeader(header);
  }
  return section;
}

// Replaces the header only when its text changes (the object name keeps the
// text as given, before the title's case is applied).
void setSectionTitle(CardSection* section, const std::string& title) {
  const QString text = QString::fromStdString(title);
  // The object name doubles as the record of the current text, so a header set without it would be
  // replaced on each call. The search stops at direct children, so a title nested deeper in a row
  // cannot be mistaken for the header.
  if (section->findChild<BlockTitle*>(text, Qt::FindDirectChildrenOnly) != nullptr) return;
  auto* header = new BlockTitle(text);
  header->setObjectName(text);
  section->setHeader(header);
}

// Replaces the footer only when its text changes; none removes it.
void setSectionFooter(CardSection* section, const std::optional<std::string>& text) {
  // The fixed object name is how the footer put there by an earlier call is found again; a label
  // set without it would be missed by both the removal and the text comparison below.
  auto* current = section->findChild<InkLabel*>(QStringLiteral("sectionFooter"), Qt::FindDirectChildrenOnly);
  if (!text) {
    if (current != nullptr) section->setFooter(nullptr);
    return;
  }
  if (current != nullptr && current->text() == QString::fromStdString(*text)) return;
  InkLabel* label = footnote(*text);
  label->setObjectName(QStringLiteral("sectionFooter"));
  section->setFooter(label);
}

// A goal step of the day: its check button, title and goal line.
QWidget* goalStepRow(const GoalStepRowModel& model, std::function<void()> onToggle) {
  // The model is read only while the row is built. The steps section gives these rows no in-place
  // update, so the strike-out, the mark and the texts are all fixed here.
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 2, 0, 2);
  layout->setSpacing(10);
  auto* mark = new MarkButton(model.state, 30, std::nullopt, row);
  mark->setObjectName(QStringLiteral("mark"));
  mark->setEnabled(model.enabled);
  setSpokenName(*mark, spokenText(model.markLabel));
  onClick(mark, std::move(onToggle));
  layout->addWidget(mark);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  auto* title = new InkLabel(QString::fromStdString(displayedName(model.title)));
  QFont font = textFont(TextStyle::body);
  font.setStrikeOut(model.done);
  title->setFont(font);
  title->setWordWrap(true);
  texts->addWidget(title);
  texts->addWidget(footnote(displayedName(model.line)));
  layout->addLayout(texts, 1);
  return row;
}

}  // namespace

DayContent::DayContent(ModelContext& context, DataServices& services, UndoCenter& undo, const TodayHooks& hooks,
                       Callbacks callbacks, QWidget* parent)
    : QWidget(parent), context_(context), services_(services), undo_(undo), hooks_(hooks),
      callbacks_(std::move(callbacks)), layout_(new QVBoxLayout(this)) {
  layout_->setContentsMargins(0, 0, 0, 0);
  // Built once and kept, so typed text survives rebuilds and moves between cards. It reads
  // callbacks_.onAdd, so callbacks_ has to be initialised before this runs.
  quickRow_ = buildQuickAddRow();
}

// Made anew on each call from the current date_, today_ and engine_. A click handler that calls it
// when it runs therefore acts on the day shown then, not on the day its row was built for.
HabitDayActions DayContent::actions() const {
  return HabitDayActions(context_, services_, undo_, hooks_, engine_, date_, today_);
}

// The members are set before rebuild(), which reads them directly and through actions(). The
// quick-add row stays hidden until the first call here places it.
void DayContent::show(LocalDate date, LocalDate today, const StatsEngine& engine, PeriodCalendar calendar) {
  date_ = date;
  today_ = today;
  engine_ = engine;
  calendar_ = calendar;
  rebuild();
  // A save may have done or removed the focused action; the card itself
  // stays while its summary is unchanged.
  // Only the summary card holds one: the rows are not searched.
  if (QWidget* summary = sections_ != nullptr ? sections_->find("summary") : nullptr) {
    for (auto* line : summary->findChildren<ToviFocusLineView*>()) line->reevaluate();
  }
}

FocusStatus DayContent::focusStatus() const {
  const ToviCenter* tovi = ToviCenter::shared();
  // The default Instant is only a placeholder for the case without a center; the check below
  // returns before it is used.
  const Instant at = tovi ? tovi->now() : Instant();
  // Most days have no focus: nothing to fetch for the line then.
  if (!tovi || !tovi->todayFocus(today_.dayKey(), at)) return {};
  const auto goals = context_.fetchAll<Goal>();
  const auto trackers = context_.fetchAll<GoalTracker>();
  const auto habits = context_.fetchAll<Habit>();
  const auto trackerLogs = context_.fetchAll<TrackerLog>();
  const auto goalLogs = context_.fetchAll<GoalLog>();
  const FocusHintSources sources{goals, trackers, habits, trackerLogs, goalLogs, engine_, today_, calendar_};
  // The qualifier is needed: inside the class the plain name finds this member function and hides
  // the free function of the same name.
  return quelto::focusStatus(*tovi, at, sources);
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
  limitToTitleLength(quickField_);
  quickField_->setPlaceholderText(text("Новая привычка"));
  // Read by what it does, with the placeholder after it.
  setSpokenName(*quickField_, text("Добавить привычку"));
  quickField_->setFrame(false);
  quickField_->setFont(textFont(TextStyle::body));
  // Lets eventFilter() see the field's focus events without a subclass of QLineEdit.
  quickField_->installEventFilter(this);
  connect(quickField_, &QLineEdit::textChanged, this, [this] { updateQuickAddButton(); });
  connect(quickField_, &QLineEdit::returnPressed, this, [this] { submitQuickAdd(); });
  layout->addWidget(quickField_, 1);
  auto* add = new QPushButton(text("Добавить"), row);
  add->setFlat(true);
  add->setFont(textFont(TextStyle::body, QFont::DemiBold));
  add->setCursor(Qt::PointingHandCursor);
  add->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
  connect(add, &QPushButton::clicked, this, [this] { submitQuickAdd(); });
  layout->addWidget(add);
  // Has to be set before updateQuickAddButton() runs, since that dereferences it; the call at the
  // end of this function sets the first state, hidden for an empty field.
  quickAddButton_ = add;
  auto* settings = new QToolButton(row);
  settings->setAutoRaise(true);
  settings->setIcon(symbolIcon("slider.horizontal.3", Color::accent));
  setSpokenName(*settings, text("Добавить с настройками"));
  setNameTip(*settings, text("Добавить с настройками"));
  settings->setCursor(Qt::PointingHandCursor);
  connect(settings, &QToolButton::clicked, this, [this] {
    if (callbacks_.onAdd) callbacks_.onAdd();
  });
  layout->addWidget(settings);
  quickSettingsButton_ = settings;
  // Adding with settings needs the owner's onAdd, so the button is left out of sight when none was
  // given.
  settings->setVisible(static_cast<bool>(callbacks_.onAdd));
  updateQuickAddButton();
  // The row is a child of this widget but in no layout yet, so it would otherwise appear loose at
  // the top left. rebuild() shows it once a card holds it.
  row->hide();
  return row;
}

void DayContent::updateQuickAddButton() {
  // The button appears for any text but spaces and tabs: a title made of
  // line breaks shows it, and adding then creates nothing.
  const std::string text = quickField_->text().toStdString();
  // Both empty text and " \t" have no other character, so the search gives npos and the button
  // hides; " a" finds one at index 1 and shows it.
  const bool blank = text.find_first_not_of(" \t") == std::string::npos;
  quickAddButton_->setVisible(!blank);
}

// Enter leads here as well as the button, so blank text can arrive while the button is hidden.
// Text that quickAdd() turns down stays in the field.
void DayContent::submitQuickAdd() {
  std::string title = quickField_->text().toStdString();
  // Emptied as a new field, not as an edit: the field's own undo would
  // bring the name back for a second habit of it.
  if (actions().quickAdd(title)) quickField_->setText(QString());
}

bool DayContent::eventFilter(QObject* watched, QEvent* event) {
  // Only a focus the person moved there brings the field into view: one
  // handed back as a window or a sheet closes leaves the page where it is.
  if (watched == quickField_ && event->type() == QEvent::FocusIn && movedByPerson(*static_cast<QFocusEvent*>(event))) {
    // The wait is 350 ms, and scroller_ is tested only when it ends, since it may be unset. With
    // this object as the timer's context, nothing runs if the page is destroyed in between. The
    // scroll finds the row by the object name given in buildQuickAddRow().
    QTimer::singleShot(350, this, [this] {
      if (scroller_ != nullptr) scroller_->scrollTo(QStringLiteral("quickAdd"), true);
    });
  }
  // The event is only observed, never consumed here, so the field still takes the focus as usual.
  return QWidget::eventFilter(watched, event);
}

void DayContent::runMenuAction(const Uuid& habitID, HabitMenuItem::Action action) {
  // A row outlives a reload of the store while its text stays: it acts on
  // the habit the store holds now. For a habit it no longer holds nothing
  // opens, and a change fails aloud.
  const auto habit = currentRecord<Habit>(habitID, context_);
  if (!habit) {
    using Action = HabitMenuItem::Action;
    // These four change data at once, so a missing habit has to be reported. The remaining actions
    // only open something or do nothing, and end quietly.
    if (action == Action::decrease || action == Action::resetDay || action == Action::archive ||
        action == Action::markNotDone) {
      failChangeOfGoneRecord(context_, services_);
    }
    return;
  }
  switch (action) {
    case HabitMenuItem::Action::enterAmount:
      // The day is read when the action runs, so the amount goes to the day now shown.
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

void DayContent::moveRow(int index, int step) {
  const int count = static_cast<int>(movable_.size());
  const int to = index + step;
  // Turns away a step past either end, an index left over from a longer list, and the -1 of rows
  // that have no place in movable_.
  if (index < 0 || index >= count || to < 0 || to >= count) return;
  // A copy, because rebuild() assigns movable_ anew, while the move needs one fixed list for its
  // index.
  const HabitList shown = movable_;
  const std::string title = shown[static_cast<std::size_t>(index)]->title();
  // The drag's own move: the destination counts places before the move.
  actions().moveHabits(shown, {index}, step > 0 ? to + 1 : to);
  announce(*this, movedWords(title, to, count));
}

// Captures the id, not the habit, so the returned handler looks the record up at click time. When
// the store no longer holds it, act is not called.
std::function<void()> DayContent::withHabit(const Uuid& habitID, std::function<void(Habit&)> act) {
  return [this, habitID, act = std::move(act)] {
    if (const auto habit = recordToChange<Habit>(habitID, context_, services_)) act(*habit);
  };
}

// Builds the keyed row shared by the day's habits and the period tasks. dragIndex is -1 for tasks,
// keySuffix separates several periods of one habit, and onCheck serves check rows only; amount
// rows get their own callbacks, which use range.
KeyedRows::Row DayContent::habitRow(const std::shared_ptr<Habit>& habit, const HabitRowModel& row,
                                     std::vector<HabitMenuItem> menu, int dragIndex, const std::string& keySuffix,
                                     std::function<void()> onCheck, const std::optional<DayRange>& range) {
  const Uuid id = habit->id();
  const auto history = [this, id] { runMenuAction(id, HabitMenuItem::Action::history); };
  // A factory and not a ready value, because both building and updating a row need a fresh set.
  // The state and range are captured by value, so a click toggles from the state this row was
  // given.
  const auto amountCallbacks = [this, id, range, state = row.state, history] {
    return HabitAmountRow::Callbacks{
        history,
        withHabit(id, [this, range, state](Habit& current) { actions().toggleMark(current, state, range); }),
        withHabit(id, [this](Habit& current) { actions().stepAmount(current, +1); }), [this, id] {
          if (const auto current = currentRecord<Habit>(id, context_); current && callbacks_.onTimer) {
            callbacks_.onTimer(current);
          }
        }};
  };
  const auto onAction = [this, id](HabitMenuItem::Action action) { runMenuAction(id, action); };
  std::string key = habit->id().toString();
  // The kind of row is part of the key, so a habit that turns from a check into an amount gets a
  // new widget. The casts in the update function below rely on this: a kept frame always holds the
  // row type its key names.
  key.append(row.isAmountRow ? ":amount" : ":check").append(keySuffix);
  const QString name = QString::fromStdString(habit->id().toString());
  return keyedRow<HabitRowEntry>(
      key, HabitRowEntry{row, std::move(menu), dragIndex},
      [this, history, amountCallbacks, onCheck, onAction, name](const HabitRowEntry& entry) -> QWidget* {
        QWidget* rowWidget = nullptr;
        QWidget* trailing = nullptr;
        if (entry.row.isAmountRow) {
          auto* amountRow = new HabitAmountRow(entry.row, amountCallbacks(), [this] { return services_.now(); });
          trailing = amountRow->trailingControl();
          rowWidget = amountRow;
        } else {
          auto* checkRow = new HabitCheckRow(entry.row, history, onCheck);
          trailing = checkRow->trailingControl();
          rowWidget = checkRow;
        }
        rowWidget->setObjectName(name);
        auto* frame = new DayRowFrame(rowWidget, entry.menu, onAction, entry.dragIndex, trailing);
        // Both closures read movable_ when called, so the frame sees the current count and order
        // without being set up again.
        frame->setMoves([this] { return static_cast<int>(movable_.size()); },
                        [this](int index, int step) { moveRow(index, step); });
        return frame;
      },
      [history, amountCallbacks, onCheck, onAction](QWidget* widget, const HabitRowEntry& entry) {
        auto* frame = static_cast<DayRowFrame*>(widget);
        if (entry.row.isAmountRow) {
          // A refusal is passed on before the frame is touched, so a row that cannot take the new
          // model does not get the new menu and index either.
          if (!static_cast<HabitAmountRow*>(frame->row())->setModel(entry.row, amountCallbacks())) return false;
        } else {
          // The callbacks are replaced together with the model, since the old ones still hold the
          // state of the previous entry.
          static_cast<HabitCheckRow*>(frame->row())->setModel(entry.row, history, onCheck);
        }
        frame->update(entry.menu, onAction, entry.dragIndex);
        return true;
      });
}

void DayContent::rebuild() {
  const auto allHabits = sortedByOrder(context_.fetchAll<Habit>());
  const auto goals = sortedByOrder(context_.fetchAll<Goal>());
  const DayContentModel model =
      dayContentModel(allHabits, goals, date_, today_, engine_, calendar_, static_cast<bool>(callbacks_.onAdd));
  const HabitDayActions dayActions = actions();
  const auto timerOf = [this](const Habit& habit) {
    // Without the hook each habit counts as having no timer.
    return hooks_.timerState ? hooks_.timerState(habit.id()) : std::nullopt;
  };

  // The quick-add row moves between the first-habit card and the habits
  // card; it leaves the card it is in before that card can go.
  if (sections_ == nullptr) {
    sections_ = new KeyedRows(QBoxLayout::TopToBottom, this);
    sections_->boxLayout()->setSpacing(20);
    layout_->insertWidget(0, sections_);
  }
  // Read before the row can be hidden below, because hiding a widget takes its focus away.
  const bool quickHadFocus = quickField_->hasFocus();
  // Null means the row has no place on this day; it then stays a hidden child of this widget.
  const char* quickHome = model.showsFirstHabitCard                                       ? "first"
                          : model.addControl == DayContentModel::AddControl::quickAdd ? "habits"
                                                                                       : nullptr;
  // Skipped while the home is the same, so an ordinary rebuild does not disturb someone typing in
  // the field.
  if (quickHome_ != quickHome) {
    quickRow_->hide();
    quickRow_->setParent(this);
    quickHome_ = quickHome;
  }
  const auto quickAddRow = [this] {
    // Hands over the existing widget instead of making one. The update accepts a kept row only if
    // it really holds quickRow_.
    return keyedRow<int>("quick", 0, [this](const int&) { return quickRow_; },
                         [this](QWidget* widget, const int&) { return widget == quickRow_; });
  };

  // The sections stay while their key stays; what they hold is reconciled below.
  const auto section = [](std::string key, std::function<QWidget*()> make) {
    KeyedRows::Row row;
    row.key = std::move(key);
    row.make = std::move(make);
    row.update = [](QWidget*) { return true; };
    return row;
  };
  // The order of the pushes is the order of the cards on the page.
  std::vector<KeyedRows::Row> sections;
  if (model.showsSummary) {
    sections.push_back(keyedRow<DaySummaryCardModel>(
        "summary", daySummaryCardModel(date_, today_, model.summary), [this](const DaySummaryCardModel& summary) {
          auto* card = new CardSection;
          auto* widget = new DaySummaryCard(
              summary, [this] { services_.requestWidgetPublish(); }, [this] { return focusStatus(); });
          widget->setObjectName(QStringLiteral("day-summary"));
          card->addRow(widget);
          return card;
        },
        [](QWidget* card, const DaySummaryCardModel& summary) {
          // In place, so the ring moves from the old share to the new one.
          auto* widget = card->findChild<DaySummaryCard*>(QStringLiteral("day-summary"));
          return widget != nullptr && widget->setModel(summary);
        }));
  }
  if (model.showsFirstHabitCard) {
    sections.push_back(section("first", [] { return new CardSection; }));
  } else {
    sections.push_back(section("habits", [] { return titledSection(localized("Привычки дня")); }));
    // Present under the same condition that lets taskSection() go on, so its card lookup finds the
    // section.
    if (!model.weekTasks.empty()) sections.push_back(section("week", [] { return titledSection({}); }));
    if (!model.monthTasks.empty()) sections.push_back(section("month", [] { return titledSection({}); }));
  }
  if (!model.goalSteps.empty()) {
    sections.push_back(section("steps", [] { return titledSection(localized("Шаги целей")); }));
  }
  // The owner is asked for the field only until it gives one. After that the same widget is kept
  // and the note section appears on each rebuild.
  if (noteField_ == nullptr && callbacks_.dayNoteField) noteField_ = callbacks_.dayNoteField();
  if (noteField_ != nullptr) {
    sections.push_back(section("note", [this] {
      CardSection* card = titledSection(localized("Заметка дня"));
      card->addRow(noteField_);
      // Qt hides a widget when its parent changes, so it is shown again once it is in the card.
      noteField_->show();
      return card;
    }));
  }
  // Has to come before the card() lookups below, which find only sections that already exist.
  sections_->reconcile(std::move(sections));
  const auto card = [this](std::string_view key) { return static_cast<CardSection*>(sections_->find(key)); };

  if (model.showsFirstHabitCard) {
    std::vector<KeyedRows::Row> rows;
    rows.push_back(keyedRow<int>("intro", 0, [](const int&) {
      auto* intro = new QWidget;
      auto* introLayout = new QVBoxLayout(intro);
      introLayout->setContentsMargins(0, 6, 0, 6);
      introLayout->setSpacing(10);
      auto* title = new InkLabel(QString::fromStdString(localized("Начните с одной привычки")));
      title->setFont(textFont(TextStyle::headline, QFont::DemiBold));
      introLayout->addWidget(title);
      auto* text = new InkLabel(QString::fromStdString(localized(
                                    "Достаточно названия — например, «Спорт 30 минут». Расписание «каждый "
                                    "день» можно поменять позже.")),
                                secondaryTextColor);
      text->setFont(textFont(TextStyle::subheadline));
      text->setWordWrap(true);
      introLayout->addWidget(text);
      return intro;
    }));
    rows.push_back(quickAddRow());
    if (callbacks_.onIdeas) {
      rows.push_back(keyedRow<int>("ideas", 0, [this](const int&) {
        auto* ideas = accentButton(QString::fromStdString(localized("Посмотреть идеи привычек")), "lightbulb", nullptr);
        // Called without a test because the row is added only when onIdeas is set.
        connect(ideas, &QPushButton::clicked, this, [this] { callbacks_.onIdeas(); });
        return ideas;
      }));
    }
    card("first")->reconcileRows(std::move(rows));
  } else {
    CardSection* habits = card("habits");
    std::vector<KeyedRows::Row> rows;
    if (model.dayHabits.empty()) {
      rows.push_back(keyedRow<std::string>("empty", localized("На этот день нет ежедневных действий."),
                                           [](const std::string& text) { return footnote(text); }));
    } else {
      // One row holds the whole box, so the habit rows are reconciled inside it and the box stays
      // while the day has habits.
      rows.push_back(keyedRow<int>("rows", 0, [](const int&) { return new HabitRowsBox; }));
    }
    switch (model.addControl) {
      case DayContentModel::AddControl::quickAdd: rows.push_back(quickAddRow()); break;
      case DayContentModel::AddControl::addButton:
        rows.push_back(keyedRow<int>("add", 0, [this](const int&) {
          auto* add = accentButton(QString::fromStdString(localized("Добавить привычку")), "plus", nullptr);
          connect(add, &QPushButton::clicked, this, [this] { callbacks_.onAdd(); });
          return add;
        }));
        break;
      case DayContentModel::AddControl::none: break;
    }
    habits->reconcileRows(std::move(rows));
    // Null on a day without habits, when the "empty" row stands here instead.
    if (auto* box = static_cast<HabitRowsBox*>(habits->keyedRow("rows"))) {
      const HabitList shown = model.dayHabits;
      movable_ = shown;
      // The handler keeps its own copy of the list, so the indexes of a drop refer to the rows it
      // was set for.
      box->setOnMove([this, shown](int from, int to) { actions().moveHabits(shown, {from}, to); });
      std::vector<KeyedRows::Row> habitRows;
      habitRows.reserve(shown.size());
      const std::string language = HabitRowCache::languageKey();
      for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto& habit = shown[i];
        HabitRowCache::Entry& entry =
            rowCache_.row(habit, date_, today_, engine_, timerOf(*habit), dayActions, language);
        const int index = static_cast<int>(i);
        // The finished row is reused while the cache entry still has it and its index is the same,
        // as the index is built into it. Moving a habit from place 2 to 0 shifts places 0 to 2, so
        // those three are made again, while later ones can be reused.
        if (!entry.keyed || entry.keyedIndex != index) {
          entry.keyed = std::make_shared<const KeyedRows::Row>(
              habitRow(habit, entry.row, entry.menu, index, {},
                       withHabit(habit->id(), [this, state = entry.row.state](Habit& current) {
                         actions().toggleDay(current, state);
                       }),
                       std::nullopt));
          entry.keyedIndex = index;
        }
        habitRows.push_back(sharedRow(entry.keyed));
      }
      // Runs after the loop, when each shown habit has asked the cache for its row.
      rowCache_.dropUnused();
      box->reconcile(std::move(habitRows));
    }
    setSectionFooter(habits, model.habitsFooter);

    const auto taskSection = [&](const char* key, const std::vector<PeriodTask>& tasks, PeriodKind unit,
                                 const std::string& header, const char* footer) {
      if (tasks.empty()) return;
      CardSection* section = card(key);
      setSectionTitle(section, header);
      std::vector<KeyedRows::Row> taskRows;
      for (const PeriodTask& task : tasks) {
        const auto habit = task.habit;
        const HabitRowModel row = periodTaskRowModel(task, unit, date_, today_, engine_, timerOf(*habit));
        // A target of 1 passes the task's whole range on to toggleMark(); a target of 3 passes
        // none.
        const std::optional<DayRange> range =
            task.item.target < 2 ? std::optional<DayRange>(task.item.range) : std::nullopt;
        // With day numbers 20000 and 20006 the suffix is ":20000-20006". The same habit in another
        // period therefore has another key and does not take over this row.
        std::string period(1, ':');
        period.append(std::to_string(task.item.range.start().dayNumber()));
        period.push_back('-');
        period.append(std::to_string(task.item.range.end().dayNumber()));
        taskRows.push_back(habitRow(habit, row, dayActions.taskMenu(*habit, row.state), -1, period,
                                    withHabit(habit->id(),
                                              [this, task, state = row.state](Habit&) {
                                                // The captured task still holds the habit fetched by
                                                // the rebuild, so a copy gets the store's current
                                                // record while its period stays as shown.
                                                // withHabit() has already checked that the record
                                                // exists.
                                                PeriodTask current = task;
                                                current.habit = currentRecord<Habit>(task.habit->id(), context_);
                                                actions().togglePeriodTask(current, state);
                                              }),
                                    range));
      }
      section->reconcileRows(std::move(taskRows));
      setSectionFooter(section, localized(footer));
    };
    taskSection("week", model.weekTasks, PeriodKind::week, model.weekHeader,
                "Выполняйте в удобные дни до конца недели.");
    taskSection("month", model.monthTasks, PeriodKind::month, model.monthHeader,
                "Одна отметка за месяц, в любой день.");
  }

  if (!model.goalSteps.empty()) {
    CardSection* section = card("steps");
    std::vector<KeyedRows::Row> rows;
    for (const DayGoalStep& item : model.goalSteps) {
      // The id is copied because the model, and item with it, is gone by the time the button is
      // clicked.
      const Uuid stepID = item.step->id();
      rows.push_back(keyedRow<GoalStepRowModel>(
          std::string("step:").append(stepID.toString()),
          goalStepRowModel(item, date_, today_), [this, stepID](const GoalStepRowModel& row) {
            return goalStepRow(row, [this, stepID] {
              // Marked on today whatever day is shown; no undo entry.
              if (const auto step = recordToChange<GoalStep>(stepID, context_, services_)) {
                // Toggles from the step's state in the store at the click, not from the state the
                // row was drawn with.
                setGoalStepDone(*step, !step->isDone(), today_, context_, services_);
              }
            });
          }));
    }
    section->reconcileRows(std::move(rows));
    setSectionFooter(section, localized("Шаги целей не входят в процент выполнения привычек."));
  }

  // Done on each rebuild, since the field is kept and would otherwise stay on the previous day.
  if (noteField_ != nullptr) noteField_->setDate(date_);
  if (quickHome_ != nullptr) {
    // The row was hidden explicitly when it left its last place, and a layout does not reveal a
    // widget hidden that way.
    quickRow_->show();
    // Gives back a focus lost in the move between cards. movedByPerson() does not count this
    // reason, so eventFilter() leaves the page where it is.
    if (quickHadFocus && !quickField_->hasFocus()) quickField_->setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace quelto

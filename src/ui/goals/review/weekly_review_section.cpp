/*
 * Shows the weekly review as a card: week navigation, the week's fact, the result, the actions and
 * an editor for the next step. The widgets are built once, and refresh() fills them from the model
 * after each change. The editor is handled apart from that: its text is copied into the model on
 * every edit, and loadField() brings the model's text back after a move or a pick. Typed text is
 * stored when focus leaves the editor, on Return, before the week or goal changes, and on
 * destruction.
 */
#include "ui/goals/review/weekly_review_section.h"

#include <algorithm>

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "mascot/tovi_settings.h"
#include "operations/data_services.h"
#include "platform/settings.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "ui/components/accessible_names.h"
#include "ui/components/block_title.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/menu_button.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/symbol_label.h"
#include "ui/components/word_breaking_label.h"
#include "ui/goals/goals_summary_model.h"
#include "ui/mascot/tovi_icon.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The review names the person's own actions and steps: a word of any length
// breaks rather than widening the page.
InkLabel* wrapped(TextStyle style, InkProvider ink = primaryTextColor, QFont::Weight weight = QFont::Normal) {
  auto* label = new WordBreakingLabel({}, std::move(ink));
  label->setFont(textFont(style, weight));
  return label;
}

// A labelled row: an amber caption with its symbol over a wrapping text.
QWidget* reviewRow(const std::string& title, std::string_view symbol, InkLabel** text) {
  // The text label is handed back through the pointer argument so that refresh() can fill it; the
  // row owns it through its layout.
  auto* row = new QWidget;
  auto* column = new QVBoxLayout(row);
  column->setContentsMargins(0, 2, 0, 2);
  column->setSpacing(4);
  auto* label = new QHBoxLayout;
  label->setSpacing(4);
  label->addWidget(new SymbolLabel(symbol, Color::highlight, textPixelSize(TextStyle::caption)));
  label->addWidget(wrapped(TextStyle::caption, Color::highlight, QFont::DemiBold));
  // The caption is fetched back by its position: the symbol is item 0 and the caption item 1.
  // Adding a widget before it would make this cast hit the wrong one.
  static_cast<InkLabel*>(label->itemAt(1)->widget())->setText(qs(localized(title)));
  label->addStretch(1);
  column->addLayout(label);
  *text = wrapped(TextStyle::subheadline);
  column->addWidget(*text);
  return row;
}

// The button shows only a symbol, so the name is set for assistive technology.
QToolButton* iconButton(std::string_view symbol, const std::string& name, int width) {
  auto* button = new QToolButton;
  button->setIcon(symbolIcon(symbol, Color::accent));
  button->setAutoRaise(true);
  button->setFixedSize(width, 36);
  setSpokenName(*button, qs(localized(name)));
  return button;
}

}  // namespace

// Builds all rows up front, including both forms of the week fact. The texts stay empty until the
// calls at the end, so those must come after every widget exists.
WeeklyReviewSection::WeeklyReviewSection(std::shared_ptr<Goal> goal, WeeklyReviewInputs inputs, ModelContext& context,
                                         DataServices& services, QWidget* parent)
    : QWidget(parent), model_(std::move(goal), std::move(inputs)), context_(context), services_(services) {
  setObjectName(QStringLiteral("weeklyReview"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* section = new CardSection;
  section->setHeader(new BlockTitle(qs(localized("Недельный обзор"))));

  auto* navigation = new QWidget;
  auto* navRow = new QHBoxLayout(navigation);
  navRow->setContentsMargins(0, 0, 0, 0);
  previous_ = iconButton("chevron.backward", "Предыдущая неделя", 40);
  connect(previous_, &QToolButton::clicked, this, [this] { showPreviousWeek(); });
  navRow->addWidget(previous_);
  navRow->addStretch(1);
  weekTitle_ = wrapped(TextStyle::subheadline, primaryTextColor, QFont::Medium);
  weekTitle_->setAlignment(Qt::AlignCenter);
  // The stretch factors 1, 4 and 1 give the title most of the space between the two buttons and
  // keep it centred.
  navRow->addWidget(weekTitle_, 4);
  navRow->addStretch(1);
  next_ = iconButton("chevron.forward", "Следующая неделя", 40);
  connect(next_, &QToolButton::clicked, this, [this] { showNextWeek(); });
  navRow->addWidget(next_);
  section->addRow(navigation);

  // The week fact: Тови's line, or the plain row while the mascot is off.
  fact_ = new QWidget;
  auto* factStack = new QVBoxLayout(fact_);
  factStack->setContentsMargins(0, 0, 0, 0);
  mascotLine_ = new QWidget;
  auto* mascotRow = new QHBoxLayout(mascotLine_);
  mascotRow->setContentsMargins(0, 2, 0, 2);
  mascotRow->setSpacing(10);
  // Curious while a next step is saved for the week, neutral otherwise.
  mascotIcon_ = new ToviIcon;
  mascotIcon_->setObjectName(QStringLiteral("weekFactTovi"));
  mascotIcon_->setIconSize(44);
  mascotRow->addWidget(mascotIcon_, 0, Qt::AlignVCenter);
  auto* mascotTexts = new QVBoxLayout;
  mascotTexts->setSpacing(4);
  auto* name = wrapped(TextStyle::caption, Color::accent, QFont::DemiBold);
  name->setText(qs(localized("Тови")));
  mascotTexts->addWidget(name);
  mascotFact_ = wrapped(TextStyle::subheadline);
  mascotTexts->addWidget(mascotFact_);
  mascotNote_ = new QWidget;
  auto* noteRow = new QHBoxLayout(mascotNote_);
  noteRow->setContentsMargins(0, 0, 0, 0);
  noteRow->setSpacing(4);
  noteRow->addWidget(new SymbolLabel("arrow.forward.circle", Color::highlight, textPixelSize(TextStyle::caption)));
  mascotNoteText_ = wrapped(TextStyle::caption, Color::highlight);
  noteRow->addWidget(mascotNoteText_, 1);
  mascotTexts->addWidget(mascotNote_);
  mascotRow->addLayout(mascotTexts, 1);
  factStack->addWidget(mascotLine_);
  // The alternative to the mascot line in the same row; refresh() shows exactly one of the two.
  factPlain_ = reviewRow("Факт недели", "sparkles", &factPlainText_);
  factStack->addWidget(factPlain_);
  section->addRow(fact_);

  section->addRow(reviewRow("Результат", "flag.checkered", &result_));
  section->addRow(reviewRow("Действия", "figure.walk", &actions_));

  auto* nextStep = new QWidget;
  auto* nextColumn = new QVBoxLayout(nextStep);
  nextColumn->setContentsMargins(0, 2, 0, 2);
  nextColumn->setSpacing(6);
  auto* nextLabel = new QHBoxLayout;
  nextLabel->setSpacing(4);
  nextLabel->addWidget(new SymbolLabel("arrow.forward.circle", Color::highlight, textPixelSize(TextStyle::caption)));
  auto* nextTitle = wrapped(TextStyle::caption, Color::highlight, QFont::DemiBold);
  nextTitle->setText(qs(localized("Следующий шаг")));
  nextLabel->addWidget(nextTitle, 1);
  nextColumn->addLayout(nextLabel);
  auto* editorRow = new QHBoxLayout;
  field_ = new QPlainTextEdit;
  field_->setObjectName(QStringLiteral("nextStepField"));
  field_->setPlaceholderText(qs(localized("Что сделаю дальше")));
  // Tab moves on instead of inserting a tab character, and leaving the field this way also stores
  // the text.
  field_->setTabChangesFocus(true);
  field_->installEventFilter(this);
  connect(field_, &QPlainTextEdit::textChanged, this, [this] {
    // Keeps the model in step with every edit without saving; the height is adjusted here too, as
    // the number of lines may have changed.
    model_.nextStep = field_->toPlainText().toStdString();
    fitField();
  });
  editorRow->addWidget(field_, 1);
  steps_ = new MenuButton("list.bullet", qs(localized("Выбрать из шагов цели")));
  steps_->setFixedSize(36, 36);
  QMenu* menu = steps_->menu();
  // The open steps change with the store: the menu is made when it opens.
  connect(menu, &QMenu::aboutToShow, this, [this, menu] {
    // Clearing removes the actions of the last opening, along with the steps their handlers hold.
    menu->clear();
    for (const auto& step : model_.openSteps()) {
      // The entry shows the display form of the title, while the handler keeps the step itself, so
      // the stored note gets the title as written. Holding the shared pointer keeps the step alive
      // until the menu is rebuilt.
      menu->addAction(qs(displayedName(step->title())), [this, step] {
        model_.pickStep(*step, context_, services_);
        // Picking changes the model only, so the editor has to be reloaded; the refresh then shows
        // the newly stored note beside the fact.
        loadField();
        refresh();
      });
    }
  });
  editorRow->addWidget(steps_, 0, Qt::AlignVCenter);
  nextColumn->addLayout(editorRow);
  nameByLabel(*field_, *nextTitle);
  section->addRow(nextStep);

  auto* footer = wrapped(TextStyle::footnote, secondaryTextColor);
  footer->setText(qs(localized("Результат цели и выполнение плана показаны отдельно. Следующий шаг выбираете вы.")));
  section->setFooter(footer);
  outer->addWidget(section);

  // Switching the mascot on or off swaps the two fact rows at once, without rebuilding the
  // section.
  toviWatch_ = services_.settings().observe(std::string(kToviEnabledKey.name), [this] { refresh(); });
  // The order is needed: the model loads the note, loadField() copies it into the editor, and
  // refresh() fills the rest.
  model_.loadNextStep();
  loadField();
  refresh();
}

// Stores text that no focus change has saved yet, for instance when the section closes while the
// person is typing. The filter is removed first, so that a focus event during teardown does not
// reach this object. The editor is still alive here because child widgets are deleted only after
// this body has run.
WeeklyReviewSection::~WeeklyReviewSection() {
  field_->removeEventFilter(this);
  const auto& goal = model_.goal();
  if (goal && !goal->isDeleted() && !goal->isDetached()) saveNextStep();
}

void WeeklyReviewSection::setInputs(WeeklyReviewInputs inputs) {
  // The inputs go in first, since weekMoved() compares the loaded week with the one that follows
  // from the new today and calendar.
  model_.setInputs(std::move(inputs));
  if (model_.weekMoved()) {
    // The day or the week rule moved the week: the typed step stays with
    // the week it was written for, and the new week's note is shown.
    model_.nextStep = field_->toPlainText().toStdString();
    model_.followWeek(context_, services_);
    loadField();
  }
  refresh();
}

// The model stores the typed step for the old goal before switching, from the copy that
// textChanged keeps current.
void WeeklyReviewSection::setGoal(std::shared_ptr<Goal> goal) {
  if (goal == model_.goal()) return;
  model_.setGoal(std::move(goal), context_, services_);
  loadField();
  refresh();
}

void WeeklyReviewSection::loadField() {
  const QString text = qs(model_.nextStep);
  // Setting the same text again would reset the cursor and the undo history, so an unchanged field
  // is left alone.
  if (field_->toPlainText() != text) {
    // With signals blocked, loading a note is not taken for typing. The textChanged handler does
    // not run either, which is why fitField() is called below.
    const QSignalBlocker blocker(field_);
    field_->setPlainText(text);
  }
  fitField();
}

// The field grows with its text from one to three lines and scrolls beyond that. With a line
// spacing of 20 and a document margin of 4, two lines give 40 + 8 + 6 = 54 pixels.
void WeeklyReviewSection::fitField() {
  const int lines = std::clamp(field_->document()->lineCount(), 1, 3);
  field_->setFixedHeight(lines * field_->fontMetrics().lineSpacing() +
                         2 * static_cast<int>(field_->document()->documentMargin()) + 6);
}

// Leaves the editor's text alone, so it can run while the person is typing without disturbing the
// input.
void WeeklyReviewSection::refresh() {
  weekTitle_->setText(qs(model_.weekTitle()));
  next_->setEnabled(model_.canShowNextWeek());
  const std::string factText = model_.weekFactText();
  // This is the stored note, not the text in the editor, so the mascot's mood and note line do not
  // react to unsaved typing.
  const std::string note = model_.storedNote();
  const bool tovi = services_.settings().get(kToviEnabledKey);
  mascotLine_->setVisible(tovi);
  factPlain_->setVisible(!tovi);
  mascotFact_->setText(qs(factText));
  mascotIcon_->setEmotion(note.empty() ? ToviEmotion::neutral : ToviEmotion::curious);
  mascotNote_->setVisible(!note.empty());
  mascotNoteText_->setText(qs(localizedFormat("Следующий шаг: %@", {note})));
  // The whole line gets one spoken name that joins the fact and the note.
  setSpokenName(*mascotLine_, qs(model_.factAccessibleName()));
  factPlainText_->setText(qs(factText));
  result_->setText(qs(model_.weekResult()));
  actions_->setText(qs(model_.actionsText()));
  // Without open steps the button is hidden, so it does not offer an empty menu.
  steps_->setVisible(!model_.openSteps().empty());
}

// The editor's text is handed over first because the model stores it for the old week before
// moving; loadField() then shows the other week's note.
void WeeklyReviewSection::showPreviousWeek() {
  model_.nextStep = field_->toPlainText().toStdString();
  model_.showPreviousWeek(context_, services_);
  loadField();
  refresh();
}

// In the current week the model does not move, and the reload finds the same text and leaves the
// editor untouched.
void WeeklyReviewSection::showNextWeek() {
  model_.nextStep = field_->toPlainText().toStdString();
  model_.showNextWeek(context_, services_);
  loadField();
  refresh();
}

// Saves without refreshing; the model skips the write when the text equals the stored note.
void WeeklyReviewSection::saveNextStep() {
  model_.nextStep = field_->toPlainText().toStdString();
  model_.saveNextStep(context_, services_);
}

// Losing focus saves and the event still goes on to the editor, which needs it for its own focus
// handling.
bool WeeklyReviewSection::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_) {
    if (event->type() == QEvent::FocusOut) saveNextStep();
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Return saves rather than breaking the line.
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Returning true consumes the key, so the editor never sees it. Modifiers are not checked,
        // so Shift+Return saves as well.
        saveNextStep();
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace quelto

/*
 * Builds the goal editing form as a column of cards and keeps it in step with a GoalEditorModel.
 * The widgets hand what is typed or chosen to the model, and where other parts of the form depend
 * on it the callback then runs refresh, which copies the model's state back into the widgets. The
 * steps list has its own pair: fillSteps writes the model's steps into rows, and readSteps reads
 * order, titles and ticks back, matched by the id each row carries. Photos load on a pool thread
 * and return to the main thread before the model or a widget is touched.
 */
#include "ui/goals/editor/goal_editor_dialog.h"

#include <algorithm>
#include <functional>
#include <set>
#include <type_traits>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QPointer>
#include <QThreadPool>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "domain/money.h"
#include "domain/text_context.h"
#include "ui/components/accessible_events.h"
#include "ui/components/accessible_names.h"
#include "ui/components/app_locale_date.h"
#include "ui/components/block_title.h"
#include "ui/components/button_ink.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/colors.h"
#include "ui/components/ink_label.h"
#include "ui/components/keyed_rows.h"
#include "ui/components/labelled_row.h"
#include "ui/components/picker_option.h"
#include "ui/components/segmented_picker.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/title_field.h"
#include "ui/goals/goal_list_order.h"
#include "ui/goals/goal_photo.h"
#include "ui/components/file_dialogs.h"

namespace quelto {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }
std::string ss(const QString& text) { return text.toStdString(); }

// `edit` showing `text`, with `placeholder` while it is empty; what is typed
// is handed to `write`.
QLineEdit* lineEdit(const std::string& text, const std::string& placeholder, std::function<void(std::string)> write,
                    QLineEdit* edit = new QLineEdit) {
  // The text is set before the connection, and textEdited reports typing alone, not setText. Code
  // that later sets a field's text must therefore write the model itself, and refresh can run from
  // a typing callback without setting it off again.
  edit->setText(qs(text));
  edit->setPlaceholderText(qs(placeholder));
  QObject::connect(edit, &QLineEdit::textEdited, edit, [write](const QString& t) { write(ss(t)); });
  return edit;
}

// The same in a field for a number beside its label.
QLineEdit* numberLine(const std::string& text, const std::string& placeholder, std::function<void(std::string)> write) {
  QLineEdit* edit = lineEdit(text, placeholder, std::move(write), numberField());
  // A hint longer than a number («необязательно») is shown whole.
  const int hint = edit->fontMetrics().horizontalAdvance(edit->placeholderText()) + 24;
  // The limit is only ever raised: a short hint such as "80" leaves the width numberField gave,
  // while a hint that needs more than the present maximum, its 24 pixels of margin included, moves
  // the maximum up to fit.
  if (hint > edit->maximumWidth()) edit->setMaximumWidth(hint);
  return edit;
}

// The heading of a card. The form's headings are whole questions: one
// wraps between words where a line cannot hold it.
BlockTitle* heading(const std::string& text) {
  auto* title = new BlockTitle(qs(text));
  title->setWordWrap(true);
  return title;
}

// A field whose placeholder is its only visible label: read by `name` (a
// source text), with the placeholder's hint after it.
QLineEdit* named(QLineEdit* edit, const char* name) {
  setSpokenName(*edit, qs(localized(name)));
  return edit;
}

// A segmented switch over `options`, named `name`, showing `chosen`; a
// choice is handed to `write`.
// A switch of several words stands under its label, across the row: beside
// the label, a narrow window would leave its segments too little room.
QWidget* switchRow(const QString& label, QWidget* control) {
  // The control is passed in ready made and gets its spoken name from the label above it, so the
  // two have to be built together here for the link to hold.
  auto* row = new QWidget;
  auto* column = new QVBoxLayout(row);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  auto* title = new InkLabel(label);
  title->setWordWrap(true);
  column->addWidget(title);
  column->addWidget(control);
  nameByLabel(*control, *title);
  return row;
}

// T is deduced from options alone: type_identity_t keeps the chosen value and the callback out of
// deduction, so a plain lambda can be passed for write. A chosen value that is not among the
// options leaves the selection at -1.
template <class T>
SegmentedPicker* segmentedPicker(const std::vector<PickerOption<T>>& options, std::type_identity_t<T> chosen,
                                 const std::string& name, std::type_identity_t<std::function<void(T)>> write) {
  QStringList titles;
  int selected = -1;
  for (const auto& option : options) {
    if (option.value == chosen) selected = static_cast<int>(titles.size());
    titles << qs(option.title);
  }
  auto* picker = new SegmentedPicker(titles, qs(name));
  picker->setSelected(selected);
  // The options are captured by copy, since the caller's vector is a local that is gone by the
  // time a segment is picked. The range check keeps an index without an option, -1 included, from
  // reaching the vector.
  QObject::connect(picker, &SegmentedPicker::picked, picker, [options, write = std::move(write)](int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < options.size()) write(options[static_cast<std::size_t>(index)].value);
  });
  return picker;
}

// Side of the square at a row's end that takes the click; it is also the least height of a row
// with a flag, and the icon is drawn at half of it, 18 pixels, in the middle.
constexpr int kFlagSide = 36;
// The height of the steps list beyond which it scrolls its rows itself.
constexpr int kStepListMostHeight = 240;

}  // namespace

// Lays out the steps list's rows: the required flag is drawn at the row's
// trailing end and a click on it flips the flag; the title (and its editor
// while renaming) keeps clear of it. The flag is painted rather than a
// widget on the row, because the view takes a row's widget for its editor:
// a double-click or F2 would focus the flag instead of renaming the row.
class StepRowDelegate : public QStyledItemDelegate {
 public:
  // Whether the row's step is required, as the item holds it.
  static constexpr int kRequiredRole = Qt::UserRole + 1;

  // The delegate does not touch the model itself: it reports the row that was clicked, and the
  // dialog's flipRequired changes the step and writes the new flag back into the rows.
  StepRowDelegate(QObject* parent, std::function<void(int row)> flip)
      : QStyledItemDelegate(parent), flip_(std::move(flip)) {}

  // Changes the state alone. The caller has to lay the rows out again and repaint, as placeFlags
  // does, because both the height of a row and the room for its title depend on it.
  void setFlagsShown(bool shown) { flagsShown_ = shown; }
  bool flagsShown() const { return flagsShown_; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem shown = option;
    if (!flagsShown_) {
      QStyledItemDelegate::paint(painter, shown, index);
      return;
    }
    // The base class paints the tick box and title into the narrowed rectangle, so a long title
    // ends before the flag. The flag's own place is then worked out from the full, unchanged
    // option.
    shown.rect = clearOfFlag(option);
    QStyledItemDelegate::paint(painter, shown, index);
    const bool required = index.data(kRequiredRole).toBool();
    const QIcon icon = required ? symbolIcon("flag.fill", Color::accent) : symbolIcon("flag", Color::mutedInk);
    const int side = kFlagSide / 2;
    const QRect flag = flagRect(option);
    icon.paint(painter, QRect(flag.center().x() - side / 2, flag.center().y() - side / 2, side, side));
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // A row grows to the flag's height but is not shrunk to it: a text row 20 pixels high becomes
    // 36, one of 44 stays 44.
    if (flagsShown_) size.setHeight(std::max(size.height(), kFlagSide));
    // A step's title of any length is cut short in its row (whole in its
    // tooltip) rather than making the list scroll sideways.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) {
      size.setWidth(std::min(size.width(), view->viewport()->width()));
    }
    return size;
  }

  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override {
    QStyleOptionViewItem shown = option;
    if (flagsShown_) shown.rect = clearOfFlag(option);
    QStyledItemDelegate::updateEditorGeometry(editor, shown, index);
  }

  // The flag's place on a row drawn in `option.rect`.
  static QRect flagRect(const QStyleOptionViewItem& option) {
    // Worked out for left to right and mirrored by visualRect for the other direction. In a row
    // from x 0 to 299 the flag starts at 299 - 36 + 1 = 264 and ends at 299; mirrored, it covers 0
    // to 35. Painting and hit testing both use this rectangle, so a click lands where the flag is
    // seen.
    return QStyle::visualRect(option.direction, option.rect,
                              QRect(option.rect.right() - kFlagSide + 1, option.rect.center().y() - kFlagSide / 2,
                                    kFlagSide, kFlagSide));
  }

 protected:
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
                       event->type() == QEvent::MouseButtonDblClick;
    if (flagsShown_ && press) {
      // The cast holds because press is true for the three mouse event types alone. Other buttons,
      // and clicks outside the flag, fall through to the base class, which handles the tick box.
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton && flagRect(option).contains(mouse->position().toPoint())) {
        // The release flips it; the press and a double-click on the flag
        // neither select nor rename the row.
        if (event->type() == QEvent::MouseButtonRelease) flip_(index.row());
        // Returning true marks the event as handled, so the base class does not get to treat a
        // click on the flag as one on the tick box.
        return true;
      }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
  }

 private:
  // The row without the flag's place at its trailing end.
  static QRect clearOfFlag(const QStyleOptionViewItem& option) {
    // QRect's right edge is inclusive, so taking kFlagSide off it leaves exactly the flag's width
    // free: a row from 0 to 299 keeps 0 to 263, and the flag begins at 264. This has to stay in
    // line with flagRect, which mirrors the same way.
    QRect rect = option.rect;
    if (option.direction == Qt::RightToLeft) {
      rect.setLeft(rect.left() + kFlagSide);
    } else {
      rect.setRight(rect.right() - kFlagSide);
    }
    return rect;
  }

  std::function<void(int row)> flip_;
  // Starts hidden; placeFlags sets it for the chosen kind when the steps are first filled in.
  bool flagsShown_ = false;
};

GoalEditorDialog::GoalEditorDialog(std::unique_ptr<GoalEditorModel> model, QWidget* parent)
    : QDialog(parent), model_(std::move(model)) {
  GoalEditorModel& m = *model_;
  // Has to come before the sections are built: they copy the model's values into their widgets
  // once, and refresh later brings only some of those up to date.
  m.load();
  setWindowTitle(qs(m.navigationTitle()));
  setMinimumSize(600, 760);

  auto* buttons = new DialogButtons(this);
  buttons->addCancel();
  // Kept as a member because refresh turns the button on and off with canSave.
  save_ = buttons->addPrimary(qs(localized("Сохранить")), [this] { trySave(); });
  QVBoxLayout* outer = layOutSheet(this, buttons, qs(m.navigationTitle())).content;
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* body = new QWidget;
  // The habit editor's layout: each part of the form on a card of its own.
  auto* form = new QVBoxLayout(body);
  form->setContentsMargins(20, 8, 20, 20);
  form->setSpacing(16);
  // The sections create the widgets that refresh and fillSteps use through members, so they must
  // be built before either runs. A new section that refresh touches belongs above those two calls
  // as well.
  form->addWidget(titleSection());
  form->addWidget(resultSection());
  form->addWidget(actionsSection());
  form->addWidget(optionalSection());
  form->addWidget(captionSection());
  form->addWidget(photoSection());
  form->addWidget(stepsSection());
  form->addWidget(notesSection());
  // Deletion, only for a goal that exists.
  if (m.isEditing()) form->addWidget(deleteSection());
  form->addStretch(1);
  scroll->setWidget(body);
  outer->addWidget(scroll, 1);

  messageBar_ = new InkLabel({}, secondaryTextColor);
  messageBar_->setWordWrap(true);
  messageBar_->setContentsMargins(10, 10, 10, 10);
  outer->addWidget(messageBar_);

  // Filling the steps first also records in flagsShown_ whether the kind shows flags, so the
  // refresh that follows finds it up to date and does not lay the list out a second time.
  fillSteps();
  refresh();
  // Typing goes into the title at once, for a new goal and an edited one.
  title_->setFocus();
}

QWidget* GoalEditorDialog::titleSection() {
  const GoalEditorModel& m = *model_;
  auto* section = new CardSection;
  // Each keystroke refreshes the form, because the message bar, the save button and the suggested
  // captions are worked out again from the model there.
  title_ = lineEdit(m.title, m.titlePlaceholder(), [this](std::string t) {
    model_->title = std::move(t);
    refresh();
  });
  limitToTitleLength(title_);
  // The placeholder shows an example title, not what the field is.
  setSpokenName(*title_, qs(localized("Название")));
  title_->setFont(textFont(TextStyle::body, QFont::Medium));
  section->addRow(title_);
  if (const auto note = m.templateNote()) section->setFooter(footnoteLabel(qs(*note)));
  return section;
}

QWidget* GoalEditorDialog::resultSection() {
  const GoalEditorModel& m = *model_;
  auto* section = new CardSection;
  section->setHeader(heading(localized("Как я пойму, что достиг цели?")));
  kind_ = new QComboBox;
  for (const GoalKind k : GoalKind::allCases()) {
    // Each item carries its enum value as an int. Both the initial selection and the callback go
    // through that value rather than the position in the box, so the order of the kinds can change
    // without harm.
    kind_->addItem(symbolIcon(goalKindSymbol(k.rawValue()), Color::highlight), qs(k.title()), static_cast<int>(k));
  }
  kind_->setCurrentIndex(kind_->findData(static_cast<int>(m.kind)));
  // activated reports the person's choice and not setCurrentIndex, so setting up the selection
  // does not write to the model. The other combo boxes of the form rely on the same.
  connect(kind_, &QComboBox::activated, this, [this](int i) {
    model_->kind = static_cast<GoalKind::Value>(kind_->itemData(i).toInt());
    refresh();
  });
  section->addRow(new LabelledRow(qs(localized("Результат")), kind_));
  stepsHint_ = footnoteLabel(qs(localized("Отметьте этапы ниже как обязательные — по ним считается результат.")));
  section->addRow(stepsHint_);

  currency_ = new QComboBox;
  for (const auto& c : Money::currencies()) currency_->addItem(qs(c.code + " · " + c.symbol), qs(c.code));
  // A goal whose currency is not among the known ones gets an item for it, with the bare code as
  // its text. Without it findData would give -1, and the box would stand empty although the goal
  // has a currency.
  if (currency_->findData(qs(m.currencyCode)) < 0) currency_->addItem(qs(m.currencyCode), qs(m.currencyCode));
  currency_->setCurrentIndex(currency_->findData(qs(m.currencyCode)));
  connect(currency_, &QComboBox::activated, this, [this](int i) {
    model_->currencyCode = ss(currency_->itemData(i).toString());
    refresh();
  });
  // Rows that belong to the savings kind, shown and hidden together by refresh. Hiding a row does
  // not clear its field, so what was typed is still there when the person switches the kind and
  // comes back. target_ and start_ are assigned while the list is built, because refresh needs the
  // fields and not just their rows.
  savingsRows_ = {
      new LabelledRow(qs(localized("Валюта")), currency_),
      new LabelledRow(qs(localized("Сумма цели")), target_ = numberLine(m.targetText, "2 000", [this](std::string t) {
                        model_->targetText = std::move(t);
                        refresh();
                      })),
      new LabelledRow(qs(localized("Уже есть")),
                      start_ = numberLine(m.startText, localized("необязательно"), [this](std::string t) {
                        model_->startText = std::move(t);
                        refresh();
                      })),
  };
  for (QWidget* row : savingsRows_) section->addRow(row);

  std::vector<PickerOption<ChangeDirection>> directions;
  for (const ChangeDirection d : {ChangeDirection::decrease, ChangeDirection::increase}) {
    directions.push_back(pickerOptionRow(d, d.title()));
  }
  // The direction goes into the model without a refresh. The row is kept as a member because it
  // belongs to the change kind alone, while the rest of the measured rows serve each measured
  // kind.
  directionRow_ = switchRow(qs(localized("Направление")),
                            segmentedPicker(directions, m.direction, localized("Направление"),
                                            [this](ChangeDirection d) { model_->direction = d; }));
  goalValue_ = numberLine(m.goalValueText, "5", [this](std::string t) {
    model_->goalValueText = std::move(t);
    refresh();
  });
  // The label starts empty: refresh gives it its words, which differ between the change kind and
  // the other measured ones.
  auto* goalValueRow = new LabelledRow({}, goalValue_);
  goalValueLabel_ = goalValueRow->label();
  nameByLabel(*goalValue_, *goalValueLabel_);
  auto* unitField = lineEdit(m.unit, localized("кг"), [this](std::string t) { model_->unit = std::move(t); });
  limitToUnitLength(unitField);
  measuredRows_ = {
      new LabelledRow(qs(localized("Что измеряю")), lineEdit(m.metricName, localized("Вес"), [this](std::string t) {
                        model_->metricName = std::move(t);
                      })),
      new LabelledRow(qs(localized("Единица")), unitField),
      new LabelledRow(qs(localizedInContext("Сейчас", "current value")),
                      startValue_ = numberLine(m.startValueText, "80", [this](std::string t) {
                        model_->startValueText = std::move(t);
                        refresh();
                      })),
      directionRow_,
      goalValueRow,
  };
  for (QWidget* row : measuredRows_) section->addRow(row);
  resultFooter_ = footnoteLabel();
  section->setFooter(resultFooter_);
  return section;
}

QWidget* GoalEditorDialog::actionsSection() {
  const GoalEditorModel& m = *model_;
  auto* section = new CardSection;
  section->setHeader(heading(localized("Какие действия помогут к ней прийти?")));
  for (const auto& row : m.suggestedActionRows()) {
    // The detail (how the action counts, its target and period) stands
    // under the title, aligned with it, and wraps: in some languages it is
    // wider than the smallest sheet, and a switch's own text never wraps.
    auto* toggle = new QCheckBox(qs(row.title));
    toggle->setChecked(m.chosenActions.contains(row.id));
    setSpokenDescription(*toggle, qs(row.detail));
    // The row's id is captured by value, since row lives only for this turn of the loop. The
    // choice is recorded by id, so it does not depend on where the row stands.
    connect(toggle, &QCheckBox::toggled, this, [this, id = row.id](bool on) { model_->setActionChosen(id, on); });
    auto* detail = footnoteLabel(qs(row.detail));
    auto* action = new QWidget;
    auto* lines = new QVBoxLayout(action);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    lines->addWidget(toggle);
    auto* under = new QHBoxLayout;
    // Indents the detail by the width of the tick box and its gap, as the current style reports
    // them, so that it starts under the first letter of the title. With a box of 16 pixels and a
    // gap of 6 the indent is 22.
    under->addSpacing(toggle->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, toggle) +
                      toggle->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, toggle));
    under->addWidget(detail, 1);
    lines->addLayout(under);
    section->addRow(action);
    // The two vectors run in parallel, in the order of suggestedActionRows. refresh writes new
    // texts into them by index, so the model has to keep giving the same rows in the same order
    // while the dialog is open.
    actionToggles_.push_back(toggle);
    actionDetails_.push_back(detail);
  }
  for (const auto& row : m.planActionRows()) {
    auto* detail = new InkLabel(qs(row.detail), secondaryTextColor);
    section->addRow(new LabelledRow(qs(row.title), detail));
  }
  // Left empty here: refresh fills in the choices and selects the stored one, because the options
  // may change while the form is being edited.
  quickAction_ = new QComboBox;
  // Its choices name the person's own steps, habits and actions, of any
  // length: the picker elides a longer one instead of widening the form.
  quickAction_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  quickAction_->setMinimumContentsLength(12);
  quickAction_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(quickAction_, &QComboBox::activated, this, [this](int i) {
    model_->quickActionRaw = ss(quickAction_->itemData(i).toString());
  });
  quickRow_ = new LabelledRow(qs(localized("Быстрое действие на «Сегодня»")), quickAction_);
  section->addRow(quickRow_);
  section->setFooter(footnoteLabel(qs(m.actionsFooter())));
  return section;
}

QWidget* GoalEditorDialog::optionalSection() {
  const GoalEditorModel& m = *model_;
  auto* section = new CardSection;
  section->setHeader(heading(localized("Необязательно")));
  section->addRow(named(lineEdit(m.details, localized("Описание (необязательно)"),
                                 [this](std::string t) { model_->details = std::move(t); }),
                        "Описание"));
  auto* sphere = new QComboBox;
  for (const LifeSphere s : LifeSphere::allCases()) {
    sphere->addItem(symbolIcon(lifeSphereSymbol(s.rawValue()), Color::highlight), qs(s.title()), static_cast<int>(s));
  }
  sphere->setCurrentIndex(sphere->findData(static_cast<int>(m.sphere)));
  // Refreshes because the custom sphere shows the field for its name. The text of that field stays
  // in the model when another sphere is chosen.
  connect(sphere, &QComboBox::activated, this, [this, sphere](int i) {
    model_->sphere = static_cast<LifeSphere::Value>(sphere->itemData(i).toInt());
    refresh();
  });
  section->addRow(new LabelledRow(qs(localized("Сфера")), sphere));
  customSphere_ = lineEdit(m.customSphere, localized("Название своей сферы"),
                           [this](std::string t) { model_->customSphere = std::move(t); });
  limitToTitleLength(customSphere_);
  named(customSphere_, "Своя сфера");
  section->addRow(customSphere_);
  auto* hasDeadline = new QCheckBox(qs(localized("Есть срок")));
  hasDeadline->setChecked(m.hasDeadline);
  // Turning the deadline off keeps the date in the model and in the field; refresh hides the row,
  // and turning it on again brings the same date back.
  connect(hasDeadline, &QCheckBox::toggled, this, [this](bool on) {
    model_->hasDeadline = on;
    refresh();
  });
  section->addRow(hasDeadline);
  deadline_ = dateField();
  // Set before dateChanged is connected, since that signal, unlike a combo box's activated, also
  // fires for dates set in code.
  deadline_->setDate(QDate(static_cast<int>(m.deadline.year()), static_cast<int>(m.deadline.month()),
                           static_cast<int>(m.deadline.day())));
  connect(deadline_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
    // An invalid QDate has no year, month or day to hand on, so the model keeps its last date.
    if (d.isValid()) model_->deadline = LocalDate(d.year(), d.month(), d.day());
  });
  deadlineRow_ = new LabelledRow(qs(localized("Срок")), deadline_);
  section->addRow(deadlineRow_);
  std::vector<PickerOption<GoalPriority>> priorities;
  for (const GoalPriority p : {GoalPriority::low, GoalPriority::medium, GoalPriority::high}) {
    priorities.push_back(pickerOptionRow(p, p.title()));
  }
  section->addRow(switchRow(qs(localized("Приоритет")),
                            segmentedPicker(priorities, m.priority, localized("Приоритет"),
                                            [this](GoalPriority p) { model_->priority = p; })));
  section->addRow(named(lineEdit(m.reward, localized("Награда, например «Поездка к морю»"),
                                 [this](std::string t) { model_->reward = std::move(t); }),
                        "Награда"));
  auto* status = new QComboBox;
  for (const GoalStatus s : GoalStatus::allCases()) status->addItem(qs(s.title()), static_cast<int>(s));
  status->setCurrentIndex(status->findData(static_cast<int>(m.status)));
  // Saved with the goal but not shown elsewhere by refresh, so no refresh follows. The same goes
  // for the priority, the reward and the sport mark.
  connect(status, &QComboBox::activated, this, [this, status](int i) {
    model_->status = static_cast<GoalStatus::Value>(status->itemData(i).toInt());
  });
  section->addRow(new LabelledRow(qs(localized("Статус")), status));
  auto* sport = new QCheckBox(qs(localized("Спортивная цель")));
  sport->setChecked(m.isSport);
  connect(sport, &QCheckBox::toggled, this, [this](bool on) { model_->isSport = on; });
  section->addRow(sport);
  section->setFooter(footnoteLabel(qs(localized("Тови в виджете этой цели будет в спортивном костюме. "
                                                "Категория «Здоровье» спортивной не считается: "
                                                "отметка только ваша."))));
  return section;
}

QWidget* GoalEditorDialog::captionSection() {
  const GoalEditorModel& m = *model_;
  auto* section = new CardSection;
  section->setHeader(heading(localized("Моя подпись")));
  auto* captionOn = new QCheckBox(qs(localized("Показывать подпись")));
  captionOn->setChecked(m.captionEnabled);
  section->addRow(captionOn);
  auto* captionBox = new QWidget;
  auto* captionRows = new QVBoxLayout(captionBox);
  captionRows->setContentsMargins(0, 0, 0, 0);
  caption_ = lineEdit(m.caption, localized("Моя подпись"), [this](std::string t) { model_->caption = std::move(t); });
  captionRows->addWidget(named(caption_, "Подпись"));
  suggest_ = new QPushButton(qs(localized("Предложить подпись")));
  suggest_->setIcon(symbolIcon("sparkles", Color::accent));
  suggest_->setAutoDefault(false);
  suggest_->setFlat(true);
  captionRows->addWidget(suggest_, 0, Qt::AlignLeading);
  phrases_ = new KeyedRows;
  phrases_->boxLayout()->setContentsMargins(0, 0, 0, 0);
  phrases_->setVisible(false);
  captionRows->addWidget(phrases_);
  section->addRow(captionBox);
  // Set by hand for the opening state: captionOn was ticked before its signal was connected, so
  // the handler below has not run. Turning the caption off hides the box and leaves the text in
  // the model.
  captionBox->setVisible(m.captionEnabled);
  connect(captionOn, &QCheckBox::toggled, this, [this, captionBox](bool on) {
    model_->captionEnabled = on;
    captionBox->setVisible(on);
  });
  // Flips the state in the model and brings just the suggestions up to date; the rest of the form
  // does not depend on it, so a full refresh is not needed.
  connect(suggest_, &QPushButton::clicked, this, [this] {
    model_->showSuggestions = !model_->showSuggestions;
    syncSuggestions();
  });
  section->setFooter(footnoteLabel(qs(localized("Подпись видна в карточке и виджете. Предложения подставляются "
                                                "только по нажатию и не заменяют ваш текст сами. "
                                                "Статус цели — отдельное поле."))));
  return section;
}

QWidget* GoalEditorDialog::photoSection() {
  auto* section = new CardSection;
  section->setHeader(heading(localized("Фото (необязательно)")));
  photo_ = new GoalPhotoView(140, 12, 0);
  section->addRow(photo_);
  widgetPhoto_ = new QCheckBox(qs(localized("Показывать фото в виджете")));
  widgetPhoto_->setChecked(model_->widgetPhoto);
  connect(widgetPhoto_, &QCheckBox::toggled, this, [this](bool on) { model_->widgetPhoto = on; });
  section->addRow(widgetPhoto_);
  removePhoto_ = new QPushButton(qs(localized("Убрать изображение")));
  removePhoto_->setAutoDefault(false);
  removePhoto_->setFlat(true);
  markDestructive(removePhoto_);
  // The model drops the photo first; refresh then reads it back and hides the switch and this
  // button.
  connect(removePhoto_, &QPushButton::clicked, this, [this] {
    model_->removePhoto();
    refresh();
  });
  section->addRow(removePhoto_);
  pickPhoto_ = new QPushButton(symbolIcon("photo", Color::accent), {});
  pickPhoto_->setAutoDefault(false);
  pickPhoto_->setFlat(true);
  connect(pickPhoto_, &QPushButton::clicked, this, [this] {
    QStringList patterns;
    // Builds the filter from the formats this Qt installation can read, plugins included. With jpg
    // and png it would end in "(*.jpg *.png)".
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
      patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    }
    auto* files = new QFileDialog(this, pickPhoto_->text(), QString(),
                                  qs(localized("Изображения")) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                                      QStringLiteral(")"));
    files->setAttribute(Qt::WA_DeleteOnClose);
    files->setFileMode(QFileDialog::ExistingFile);
    setUpFileDialog(*files);
    connect(files, &QFileDialog::fileSelected, this, [this](const QString& path) { pickPhotoFile(path); });
    // open returns at once and the choice arrives later through fileSelected. That is why the
    // dialog lives on the heap and deletes itself on closing; on the stack it would be gone when
    // this handler ends.
    files->open();
  });
  section->addRow(pickPhoto_);
  section->setFooter(footnoteLabel(
      qs(localized("Фото — обложка карточки. В виджет оно попадает, только если включить переключатель."))));
  return section;
}

QWidget* GoalEditorDialog::stepsSection() {
  // Steps: ticked done, renamed in place, dragged to reorder, deleted with
  // Delete or the context menu; under the steps kind each row's flag (also
  // in the menu) makes it a required stage.
  auto* section = new CardSection;
  stepsHeader_ = heading({});
  section->setHeader(stepsHeader_);
  stepList_ = new QListWidget;
  stepList_->setFrameShape(QFrame::NoFrame);
  stepList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The list is the delegate's parent and so its owner: setItemDelegate does not take ownership.
  stepRows_ = new StepRowDelegate(stepList_, [this](int row) { flipRequired(row); });
  stepList_->setItemDelegate(stepRows_);
  stepList_->setDragDropMode(QAbstractItemView::InternalMove);
  stepList_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  stepList_->setContextMenuPolicy(Qt::CustomContextMenu);
  stepList_->installEventFilter(this);
  // A finished drag changes the order alone, so the model is read back but the template offers
  // stay as they are. After it the rows and model_->steps stand in the same order again, which
  // removal and flag flipping by row number rely on.
  connect(stepList_->model(), &QAbstractItemModel::rowsMoved, this, [this] {
    readSteps();
  });
  // Fires for a tick and for a rename, and also for data set in code. That is why placeFlags
  // blocks the list's signals while it writes to the rows.
  connect(stepList_, &QListWidget::itemChanged, this, [this] {
    readSteps();
    // A renamed row may take or give back a template step's title.
    fillTemplateOffers();
  });
  connect(stepList_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const int row = stepList_->row(stepList_->itemAt(at));
    // Below the last row itemAt finds nothing and the row is -1: no menu is opened there.
    if (row < 0) return;
    QMenu menu;
    if (model_->kind == GoalKind::steps) {
      menu.addAction(qs(localized("Переключить, обязателен ли этап")), this, [this, row] { flipRequired(row); });
    }
    menu.addAction(qs(localized("Удалить")), this, [this, row] {
      model_->removeSteps({static_cast<std::size_t>(row)});
      fillSteps();
    });
    // exec returns only once the menu has closed, so the menu can live on the stack.
    menu.exec(stepList_->viewport()->mapToGlobal(at));
  });
  section->addRow(stepList_);
  templateSteps_ = new QWidget;
  new QVBoxLayout(templateSteps_);
  templateSteps_->layout()->setContentsMargins(0, 0, 0, 0);
  templateSteps_->hide();
  section->addRow(templateSteps_);
  auto* newRow = new QWidget;
  auto* newLayout = new QHBoxLayout(newRow);
  newLayout->setContentsMargins(0, 0, 0, 0);
  // The text is kept in the model while it is still being typed, so that a step typed but not yet
  // added can be taken in on saving. The callback uses addStep_, which is created just below; that
  // holds because it runs on typing, not during construction.
  newStep_ = lineEdit({}, {}, [this](std::string t) {
    model_->newStep = std::move(t);
    addStep_->setEnabled(GoalEditorModel::canAddStep(model_->newStep));
  });
  addStep_ = new QPushButton(qs(localized("Добавить")));
  addStep_->setAutoDefault(false);
  addStep_->setFlat(true);
  addStep_->setEnabled(false);
  // The field takes back whatever the model left in newStep instead of being cleared outright.
  // setText does not set off the typing callback, so the button's state has to be worked out here
  // again.
  auto addPending = [this] {
    model_->addStep();
    newStep_->setText(qs(model_->newStep));
    addStep_->setEnabled(GoalEditorModel::canAddStep(model_->newStep));
    fillSteps();
  };
  // Return here adds the step and nothing else.
  keepsReturn(newStep_);
  connect(newStep_, &QLineEdit::returnPressed, this, addPending);
  connect(addStep_, &QPushButton::clicked, this, addPending);
  newLayout->addWidget(newStep_, 1);
  newLayout->addWidget(addStep_);
  section->addRow(newRow);
  stepsFooter_ = footnoteLabel();
  section->setFooter(stepsFooter_);
  return section;
}

QWidget* GoalEditorDialog::notesSection() {
  auto* section = new CardSection;
  BlockTitle* notesHeader = heading(localized("Заметки"));
  section->setHeader(notesHeader);
  auto* notes = new QPlainTextEdit(qs(model_->notes));
  notes->setPlaceholderText(qs(localized("Заметки")));
  notes->setMaximumHeight(160);
  // Connected after the constructor has put the notes in, so opening the dialog does not write
  // them back. The whole text is copied on each change.
  connect(notes, &QPlainTextEdit::textChanged, this, [this, notes] { model_->notes = ss(notes->toPlainText()); });
  section->addRow(notes);
  nameByLabel(*notes, *notesHeader);
  return section;
}

QWidget* GoalEditorDialog::deleteSection() {
  auto* section = new CardSection;
  auto* remove = new QPushButton(symbolIcon("trash", Color::negative), qs(localized("Удалить цель")));
  remove->setObjectName(QStringLiteral("deleteGoal"));
  remove->setFlat(true);
  markDestructive(remove);
  connect(remove, &QPushButton::clicked, this, [this] { confirmDelete(); });
  section->addRow(remove);
  return section;
}

void GoalEditorDialog::pickPhotoFile(const QString& path) {
  // The number stands for this pick and travels with the loaded photo, so that finishPhotoPick can
  // tell which pick a result belongs to. If it returns false, the form is not refreshed and
  // photoApplied is not emitted.
  const std::uint64_t pick = model_->startPhotoPick();
  const QPointer<GoalEditorDialog> self(this);
  // Reading and decoding a large photo would freeze the form, so it runs on a pool thread. The
  // worker captures the path by value and does not look into self, because the dialog may be
  // closed meanwhile and widgets belong to the main thread.
  QThreadPool::globalInstance()->start([self, pick, file = ss(path)] {
    PhotoLoad load = loadCoverPhoto(file);
    // Queued to the application object, which outlives the dialog, and not to the dialog itself.
    // The lambda then runs on the main thread, where the QPointer can be tested and used with
    // nothing destroying the dialog in between.
    QMetaObject::invokeMethod(
        qApp,
        [self, pick, load = std::move(load)] {
          if (!self || !self->model_->finishPhotoPick(pick, load)) return;
          self->refresh();
          Q_EMIT self->photoApplied();
        },
        Qt::QueuedConnection);
  });
}

void GoalEditorDialog::trySave() {
  // Guards the method itself, so the check holds even if it is reached by a way other than the
  // button that refresh disables.
  if (!model_->canSave()) return;
  const bool saved = model_->save();
  fillSteps();  // a pending step now stands in the list
  // Done whether or not the save went through: the model may have moved the pending text into its
  // steps, and the field would otherwise still offer it. A failed save leaves the dialog open.
  newStep_->setText(qs(model_->newStep));
  if (saved) accept();
}

// Copies the model into the widgets and may be run as often as needed, on each keystroke too. It
// must not set off a callback that calls refresh again: setText on a line edit does not emit
// textEdited, selecting in a combo box does not emit activated, and the one tick box set here
// writes the same value back without refreshing.
void GoalEditorDialog::refresh() {
  const GoalEditorModel& m = *model_;
  const GoalKind kind = m.kind;
  kind_->setEnabled(m.resultPickersEnabled());
  currency_->setEnabled(m.resultPickersEnabled());
  stepsHint_->setVisible(kind == GoalKind::steps);
  for (QWidget* row : savingsRows_) row->setVisible(kind == GoalKind::savings);
  for (QWidget* row : measuredRows_) row->setVisible(kind.isMeasured());
  // Must follow the loop above: the direction row is one of the measured rows, and the loop has
  // just shown it for each measured kind. Run the other way round, it would also appear where no
  // direction applies.
  directionRow_->setVisible(kind == GoalKind::change);
  goalValueLabel_->setText(qs(localized(kind == GoalKind::change ? "На сколько изменить" : "Нужно достичь")));
  goalValue_->setPlaceholderText(qs(kind == GoalKind::change ? "5" : "85"));
  resultFooter_->setText(qs(m.resultFooter()));
  // A typed number that does not read is refused aloud as it turns so, and
  // its field tells why for as long as it stays; the bar shows it.
  const std::pair<GoalEditorModel::NumberField, QLineEdit*> numbers[] = {
      {GoalEditorModel::NumberField::target, target_},
      {GoalEditorModel::NumberField::start, start_},
      {GoalEditorModel::NumberField::startValue, startValue_},
      {GoalEditorModel::NumberField::goalValue, goalValue_},
  };
  // Each field is asked on each refresh, hidden or not; one with no refusal hands over an empty
  // text.
  for (const auto& [field, edit] : numbers) tellRefusal(*edit, qs(m.refusal(field).value_or("")));
  // The image is decoded again from the model's bytes each time. Without a photo, or with bytes Qt
  // cannot decode, it is null, and the switch and the remove button are hidden.
  const QImage image = m.imageData ? QImage::fromData(QByteArray(reinterpret_cast<const char*>(m.imageData->data()),
                                                                 static_cast<qsizetype>(m.imageData->size())))
                                   : QImage();
  photo_->setImage(image);
  widgetPhoto_->setVisible(!image.isNull());
  widgetPhoto_->setChecked(m.widgetPhoto);
  removePhoto_->setVisible(!image.isNull());
  pickPhoto_->setText(qs(localized(m.imageData ? "Заменить фото" : "Выбрать фото для обложки")));
  // A money action's detail names the currency picked above.
  const auto actionRows = m.suggestedActionRows();
  // Pairs the widgets with the rows by position and stops at the shorter of the two, so a
  // differing count cannot run past either vector.
  for (std::size_t i = 0; i < actionToggles_.size() && i < actionRows.size(); ++i) {
    actionToggles_[i]->setText(qs(actionRows[i].title));
    setSpokenDescription(*actionToggles_[i], qs(actionRows[i].detail));
    actionDetails_[i]->setText(qs(actionRows[i].detail));
  }
  quickRow_->setVisible(m.showsQuickActionPicker());
  // Runs on every keystroke in the title, so the box is refilled only when its options differ from
  // those last shown. The selection is set again afterwards in either case, since quickActionRaw
  // is the source and the box only shows it.
  if (auto options = m.quickActionOptions(); options != shownQuickOptions_) {
    const QSignalBlocker block(quickAction_);
    quickAction_->clear();
    for (const auto& option : options) quickAction_->addItem(qs(option.title), qs(option.raw));
    shownQuickOptions_ = std::move(options);
  }
  // A stored choice no longer offered shows no selection and stays as it is.
  quickAction_->setCurrentIndex(quickAction_->findData(qs(m.quickActionRaw)));
  customSphere_->setVisible(m.sphere == LifeSphere::custom);
  deadline_->setEnabled(m.hasDeadline);
  // The whole row goes, its label "Срок" with it.
  deadlineRow_->setVisible(m.hasDeadline);
  stepsHeader_->setText(qs(m.stepsHeader()));
  // The heading shows its words in capitals; the list is read by them as written.
  setSpokenName(*stepList_, spokenText(m.stepsHeader()));
  // Switching the kind shows or hides the flags; the rows keep theirs.
  if ((kind == GoalKind::steps) != flagsShown_) placeFlags();
  stepsFooter_->setText(qs(m.stepsFooter()));
  newStep_->setPlaceholderText(qs(m.newStepPlaceholder()));
  // A new step joins the list: the list's title names the field too.
  setSpokenName(*newStep_, spokenText(stepsHeader_->text()));
  syncSuggestions();
  const auto message = m.messageBar();
  messageBar_->setVisible(message.has_value());
  messageBar_->setText(qs(message.value_or(std::string())));
  save_->setEnabled(m.canSave());
}

std::vector<QPushButton*> GoalEditorDialog::captionPhrases() const {
  std::vector<QPushButton*> buttons;
  // Hiding the suggestions keeps their buttons for the next time, so phrases_ may still hold some;
  // they are not reported while out of sight. The cast below holds because syncSuggestions builds
  // a QPushButton for each row.
  if (!model_->showSuggestions) return buttons;
  for (QWidget* row : phrases_->widgets()) buttons.push_back(static_cast<QPushButton*>(row));
  return buttons;
}

void GoalEditorDialog::syncSuggestions() {
  const bool shown = model_->showSuggestions;
  suggest_->setText(qs(localized(shown ? "Скрыть предложения" : "Предложить подпись")));
  phrases_->setVisible(shown);
  // Hidden phrases are left as they are; opening them runs this again and brings them up to date.
  if (!shown) return;
  // The phrases follow the title and the kind as they are typed and chosen;
  // a phrase that stays keeps its button.
  std::vector<KeyedRows::Row> rows;
  std::set<std::string> listed;
  for (const std::string& phrase : model_->captionSuggestions()) {
    // The phrase is also the key of its row, and two rows must not share one. From A, B, A the
    // second A is skipped and two rows remain.
    if (!listed.insert(phrase).second) continue;
    rows.push_back(keyedRow<std::string>(phrase, phrase, [this](const std::string& text) -> QWidget* {
      auto* take = new QPushButton;
      take->setAutoDefault(false);
      setSpokenName(*take, qs(text));
      setSpokenDescription(*take, qs(localized("Подставить в поле подписи; текст можно изменить")));
      auto* row = new QHBoxLayout(take);
      row->setContentsMargins(10, 4, 10, 4);
      auto* phrase = new InkLabel(qs(text));
      phrase->setWordWrap(true);
      row->addWidget(phrase, 1);
      auto* action = new InkLabel(qs(localized("Взять")), Color::accent);
      action->setFont(textFont(TextStyle::footnote));
      row->addWidget(action);
      // The button has no text of its own, and a QPushButton's size hint does not count a layout
      // placed inside it. Without this minimum it could be lower than its labels.
      take->setMinimumHeight(row->sizeHint().height());
      connect(take, &QPushButton::clicked, this, [this, text] {
        // Both are set because setText does not emit textEdited: setting the field alone would
        // leave the old caption in the model.
        model_->caption = text;
        caption_->setText(qs(text));
      });
      return take;
    }));
  }
  phrases_->reconcile(std::move(rows));
}

void GoalEditorDialog::fillSteps() {
  // Rebuilds the rows from the model, so changes made in the list must already have been read
  // back. The list's own signals are held off meanwhile, so a half-filled list is not read into
  // the model as the full set of steps.
  const QSignalBlocker block(stepList_);
  stepList_->clear();
  for (const auto& step : model_->steps) {
    auto* item = new QListWidgetItem(qs(step.title));
    item->setToolTip(qs(step.title));
    item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
    item->setCheckState(step.isDone ? Qt::Checked : Qt::Unchecked);
    // The id is what ties a row to its step: readSteps and placeFlags look the step up by it, so a
    // row still finds its step after a drag or a rename.
    item->setData(Qt::UserRole, qs(step.id.toString()));
    stepList_->addItem(item);
  }
  // Comes after the rows exist, because it writes each step's flag into them and sets the list's
  // height from them.
  placeFlags();
  fillTemplateOffers();
}

void GoalEditorDialog::placeFlags() {
  const bool stages = model_->kind == GoalKind::steps;
  flagsShown_ = stages;
  stepRows_->setFlagsShown(stages);
  // The rows carry the flags as data: no signal, as they change no step.
  const QSignalBlocker block(stepList_);
  // If itemChanged got through here, readSteps would replace model_->steps while the inner loop is
  // still walking it.
  for (int row = 0; row < stepList_->count(); ++row) {
    QListWidgetItem* item = stepList_->item(row);
    const auto id = Uuid::parse(ss(item->data(Qt::UserRole).toString()));
    for (const auto& step : model_->steps) {
      if (!id || step.id != *id) continue;
      // Written under each kind, so the data is in place when flags are switched on; the spoken
      // description is given only while they are shown.
      item->setData(StepRowDelegate::kRequiredRole, step.isRequired);
      item->setData(Qt::AccessibleDescriptionRole,
                    stages ? qs(localized(step.isRequired ? "Обязательный этап" : "Необязательный шаг")) : QString());
    }
  }
  // Rows with flags are at least kFlagSide high and may be lower without them, so positions from
  // the earlier layout no longer fit.
  stepList_->doItemsLayout();
  stepList_->viewport()->update();
  // The list is as tall as its rows, scrolling only past a handful, and
  // gone while it holds none: no blank box stands on the card.
  int rows = 0;
  for (int row = 0; row < stepList_->count(); ++row) rows += stepList_->sizeHintForRow(row);
  // Three rows of 36 pixels give 108, and the list is just that tall. Ten give 360, which is cut
  // to 240, and the list scrolls. The frame width is added on both sides so that a frame would not
  // eat into the rows.
  stepList_->setFixedHeight(std::min(rows, kStepListMostHeight) + 2 * stepList_->frameWidth());
  stepList_->setVisible(stepList_->count() > 0);
}

void GoalEditorDialog::flipRequired(int row) {
  // The number comes from a click or from the menu and is used as an index into the steps, so it
  // is checked against them first.
  if (row < 0 || static_cast<std::size_t>(row) >= model_->steps.size()) return;
  auto& step = model_->steps[static_cast<std::size_t>(row)];
  step.isRequired = !step.isRequired;
  // The model is changed first and the rows are then brought in line with it. The item's flag is
  // just a copy for painting: readSteps does not read it back.
  placeFlags();
}

void GoalEditorDialog::fillTemplateOffers() {
  // The template's steps not taken yet, one button each.
  const std::vector<std::string> remaining = model_->remainingTemplateSteps();
  // This runs after each tick and rename, mostly with nothing to change; the buttons are rebuilt
  // only when the offers differ. With no offers from the start the two lists are both empty, and
  // the row stays hidden as stepsSection left it.
  if (remaining == shownOffers_) return;
  shownOffers_ = remaining;
  // An empty row would stand as a blank line on the card.
  templateSteps_->setVisible(!remaining.empty());
  QLayout* offers = templateSteps_->layout();
  // Never run from an offer's own click: that one refills the list later.
  while (QLayoutItem* old = offers->takeAt(0)) {
    // takeAt hands over the layout item alone. The button it points to still belongs to
    // templateSteps_ and would stay on screen if it were not deleted too.
    delete old->widget();
    delete old;
  }
  for (const auto& text : remaining) {
    auto* add = new QPushButton(qs(localizedFormat("Добавить «%@»", {text})));
    add->setIcon(symbolIcon("plus", Color::accent));
    add->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, [this, text] {
      model_->addTemplateStep(text);
      // Refilling at once would delete the very button whose click is being handled. Queued, it
      // runs after the click is over, and it is dropped if the dialog is destroyed first.
      QMetaObject::invokeMethod(this, [this] { fillSteps(); }, Qt::QueuedConnection);
    });
    offers->addWidget(add);
  }
}

void GoalEditorDialog::readSteps() {
  // The list's order and texts after a drag, a tick or an edit, by identity.
  std::vector<EditableStep> next;
  for (int i = 0; i < stepList_->count(); ++i) {
    const QListWidgetItem* item = stepList_->item(i);
    const auto id = Uuid::parse(ss(item->data(Qt::UserRole).toString()));
    for (const auto& step : model_->steps) {
      if (id && step.id == *id) {
        // Starts from a copy of the step, so what the row does not hold as its source, such as
        // isRequired, is carried over. With steps A, B, C and C dragged to the top, next becomes
        // C, A, B.
        EditableStep updated = step;
        updated.title = ss(item->text());
        updated.isDone = item->checkState() == Qt::Checked;
        next.push_back(std::move(updated));
      }
    }
  }
  // Replaced only after the loop, which still searches the old steps. A step without a row is not
  // carried over, so this must not run on a partly filled list.
  model_->steps = std::move(next);
}

bool GoalEditorDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == stepList_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) &&
        stepList_->currentRow() >= 0) {
      // Keys typed into a row being renamed go to its editor, not here.
      model_->removeSteps({static_cast<std::size_t>(stepList_->currentRow())});
      fillSteps();
      // Stops the key here, so neither the list nor the dialog acts on it as well.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void GoalEditorDialog::confirmDelete() {
  askDestructive(this, qs(localized("Удалить цель?")), qs(GoalEditorModel::deleteMessage()), qs(localized("Удалить")),
                 [this] {
                   // Closes the dialog only if the goal was deleted. It ends through accept, as a
                   // save does, so the caller cannot tell the two apart by the dialog's result.
                   if (model_->deleteGoal()) accept();
                 });
}

}  // namespace quelto

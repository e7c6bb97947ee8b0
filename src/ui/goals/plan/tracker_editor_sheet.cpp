/*
 * Builds the action dialog once and afterwards only shows, hides and relabels its widgets. The
 * constructor loads the model, copies its values into fields and pickers, connects user edits back
 * to the model and calls sync() last. A text edit stores the raw text in the model and runs
 * sync(), which asks the model what is visible, what the bar says and whether saving is allowed;
 * the style, aggregation and threshold pickers do the same with the chosen value. Saving and
 * deleting are handed to the model, and the dialog is accepted only when the model reports
 * success.
 */
#include "ui/goals/plan/tracker_editor_sheet.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "operations/data_services.h"
#include "ui/components/accessible_events.h"
#include "ui/components/accessible_names.h"
#include "ui/components/block_title.h"
#include "ui/components/button_ink.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/picker_option.h"
#include "ui/components/save_error_notice.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/title_field.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Word wrap lets a long footer break into lines instead of forcing the sheet wider.
InkLabel* footnote(const std::string& text = {}) {
  auto* label = new InkLabel(qs(text), secondaryTextColor);
  label->setFont(textFont(TextStyle::footnote));
  label->setWordWrap(true);
  return label;
}

// Adds one item per value in array order, so an item's index is also the value's index in the
// array; the handlers in the constructor rely on this to turn a picked index back into a value.
// Callers spell out T because it cannot be deduced from a lambda passed as a std::function.
template <class T, std::size_t N>
QComboBox* pickerOf(const std::array<T, N>& values, T current, const std::function<std::string(T)>& title) {
  auto* picker = new QComboBox;
  for (const T value : values) {
    const auto option = pickerOptionRow(value, title(value));
    picker->addItem(qs(option.title));
    // The item just added sits at count() - 1: if the third value matches, count() is 3 and index
    // 2 is selected. With no match the combo box stays on its first item.
    if (value == current) picker->setCurrentIndex(picker->count() - 1);
  }
  return picker;
}

// The layout makes the control a child of the returned row, so hiding the row hides label and
// control together, as sync() does with the aggregation row.
QWidget* labelledRow(const QString& label, QWidget* control, InkLabel** labelOut = nullptr) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 2, 0, 2);
  auto* text = new InkLabel(label);
  layout->addWidget(text);
  layout->addStretch(1);
  layout->addWidget(control);
  nameByLabel(*control, *text);
  if (labelOut != nullptr) *labelOut = text;
  return row;
}

}  // namespace

TrackerEditorSheet::TrackerEditorSheet(std::shared_ptr<Goal> goal, std::shared_ptr<GoalTracker> tracker,
                                       ModelContext& context, DataServices& services, QWidget* parent)
    : QDialog(parent), model_(std::move(goal), std::move(tracker)), context_(context), services_(services) {
  setObjectName(QStringLiteral("trackerEditorSheet"));
  setWindowTitle(qs(model_.title()));
  setMinimumSize(520, 620);
  // Must run before the widgets below are filled: each copies its starting value from the model
  // once, and sync() never writes the typed texts or picker choices back into them.
  model_.load();

  auto* buttons = new DialogButtons(this);
  buttons->addCancel();
  save_ = buttons->addPrimary(qs(localized("Сохранить")), [this] { save(); });
  QVBoxLayout* layout = layOutSheet(this, buttons, qs(model_.title())).content;
  layout->setContentsMargins(0, 0, 0, 0);

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(16, 8, 16, 16);
  column->setSpacing(16);

  auto* first = new CardSection;
  name_ = new QLineEdit;
  name_->setObjectName(QStringLiteral("trackerName"));
  name_->setPlaceholderText(qs(localized("Название, например «Занятия»")));
  setSpokenName(*name_, qs(localized("Название")));
  name_->setText(qs(model_.name));
  limitToTitleLength(name_);
  first->addRow(name_);
  style_ = pickerOf<TrackerStyle>(kAllTrackerStyles, model_.style, [](TrackerStyle s) { return quelto::title(s); });
  first->addRow(labelledRow(qs(localized("Как записывать")), style_));
  auto* unit = new QLineEdit;
  unit->setPlaceholderText(qs(localized("Единица, например «мин», «км»")));
  setSpokenName(*unit, qs(localized("Единица")));
  unit->setText(qs(model_.unit));
  limitToUnitLength(unit);
  // The unit field serves as its own row, so sync() can hide it without a wrapper widget.
  unitRow_ = unit;
  first->addRow(unit);
  aggregation_ = pickerOf<TrackerAggregation>(kAllTrackerAggregations, model_.aggregation,
                                              [](TrackerAggregation a) { return quelto::title(a); });
  aggregationRow_ = labelledRow(qs(localized("Как считать")), aggregation_);
  first->addRow(aggregationRow_);
  // Created empty because its text depends on the chosen style; sync() fills it.
  styleFooter_ = footnote();
  first->setFooter(styleFooter_);
  column->addWidget(first);

  auto* plan = new CardSection;
  plan->setHeader(new BlockTitle(qs(localized("План"))));
  period_ = new QComboBox;
  // The labels must keep the order of kAllPeriodKinds and of the enum's numeric values: the cast
  // below turns the period into an index, and the handler reads the index back through the array.
  // In a different order a picked label would store another period.
  for (const char* option : {"День", "Неделя", "Месяц"}) period_->addItem(qs(localized(option)));
  period_->setCurrentIndex(static_cast<int>(model_.period));
  plan->addRow(labelledRow(qs(localized("Период")), period_));
  threshold_ = pickerOf<TrackerThreshold>(kAllTrackerThresholds, model_.threshold,
                                          [](TrackerThreshold t) { return quelto::title(t); });
  plan->addRow(labelledRow(qs(localized("Порог")), threshold_));
  // Builds one bound row and hands its field, label and unit label back through the pointers. The
  // label and unit start empty, since their wording depends on the style and threshold, and sync()
  // sets them.
  const auto boundRow = [this](std::string* text, QLineEdit** fieldOut, InkLabel** label, InkLabel** unitLabel) {
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 2, 0, 2);
    *label = new InkLabel;
    rowLayout->addWidget(*label);
    rowLayout->addStretch(1);
    auto* field = new QLineEdit;
    *fieldOut = field;
    field->setPlaceholderText(QStringLiteral("0"));
    field->setAlignment(Qt::AlignRight);
    field->setText(qs(*text));
    // The handler keeps the pointer to the model's text, not a copy, so one lambda serves both
    // bounds. The pointer stays valid because model_ is a member of the sheet that receives the
    // signal.
    connect(field, &QLineEdit::textEdited, this, [this, text](const QString& typed) {
      *text = typed.toStdString();
      sync();
    });
    rowLayout->addWidget(field);
    nameByLabel(*field, **label);
    *unitLabel = new InkLabel({}, secondaryTextColor);
    rowLayout->addWidget(*unitLabel);
    return row;
  };
  lowRow_ = boundRow(&model_.lowText, &low_, &lowLabel_, &lowUnit_);
  plan->addRow(lowRow_);
  highRow_ = boundRow(&model_.highText, &high_, &highLabel_, &highUnit_);
  plan->addRow(highRow_);
  plan->setFooter(footnote(localized(
      "Для максимума и диапазона итог предварительный до конца периода. Порог — ваш ориентир, приложение норм не "
      "назначает.")));
  column->addWidget(plan);

  quickCard_ = new CardSection;
  quickCard_->setHeader(new BlockTitle(qs(localized("Быстрые значения"))));
  quick_ = new QLineEdit;
  quick_->setObjectName(QStringLiteral("quickValues"));
  quick_->setPlaceholderText(qs(localized("Например: 2 5")));
  setSpokenName(*quick_, qs(localized("Быстрые значения")));
  quick_->setText(qs(model_.quickText));
  quickCard_->addRow(quick_);
  // The watch has no counterpart here: the buttons appear on the goal page and on Today.
  quickCard_->setFooter(footnote(localized("Кнопки «+2 км», «+30 мин» на «Сегодня» и на странице цели. Через пробел или «;».")));
  column->addWidget(quickCard_);

  // A new action has nothing to delete, so this card is built only when the model holds an
  // existing one.
  if (model_.tracker()) {
    auto* removal = new CardSection;
    auto* remove = new QPushButton(symbolIcon("trash", [] { return Color::negative(); }), qs(localized("Удалить действие")));
    remove->setFlat(true);
    remove->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; }"));
    markDestructive(remove);
    connect(remove, &QPushButton::clicked, this, [this] { confirmDelete(); });
    removal->addRow(remove);
    removal->setFooter(footnote(localized("Удаляются действие и его записи. Цель, привычки и шаги не меняются.")));
    column->addWidget(removal);
  }
  column->addStretch(1);
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // The scroll area takes ownership of the content widget and, being resizable, stretches it to
  // the width of the viewport.
  scroll->setWidget(content);
  layout->addWidget(scroll, 1);

  // Added to the sheet's layout below the scroll area, not inside it, so the message stays in view
  // however far the cards are scrolled.
  validation_ = new InkLabel;
  validation_->setObjectName(QStringLiteral("validationBar"));
  validation_->setFont(textFont(TextStyle::footnote));
  validation_->setAlignment(Qt::AlignCenter);
  validation_->setContentsMargins(12, 8, 12, 8);
  layout->addWidget(validation_);
  new SaveErrorNotice(this, services_.notifications());

  // textEdited fires for typing but not for setText(), so filling a field from code does not reach
  // the model; code that sets a field must update the model as well.
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.name = text.toStdString();
    sync();
  });
  connect(unit, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.unit = text.toStdString();
    sync();
  });
  connect(quick_, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.quickText = text.toStdString();
    sync();
  });
  // activated fires on a user's choice, not on setCurrentIndex(), so selecting from code leaves
  // the model unchanged. at() throws on an index outside the array instead of reading past it.
  connect(style_, &QComboBox::activated, this, [this](int index) {
    model_.style = kAllTrackerStyles.at(static_cast<std::size_t>(index));
    sync();
  });
  connect(aggregation_, &QComboBox::activated, this, [this](int index) {
    model_.aggregation = kAllTrackerAggregations.at(static_cast<std::size_t>(index));
    sync();
  });
  connect(period_, &QComboBox::activated, this,
          [this](int index) { model_.period = kAllPeriodKinds.at(static_cast<std::size_t>(index)); });
  connect(threshold_, &QComboBox::activated, this, [this](int index) {
    model_.threshold = kAllTrackerThresholds.at(static_cast<std::size_t>(index));
    sync();
  });
  // Has to come last: it dereferences the rows, labels, fields, bar and save button created above,
  // and gives them their first visibility and wording.
  sync();
}

// Brings the widgets in line with the model and can be repeated at will, as it changes no model
// state. A new model setting that affects visibility, wording or validity needs its handler to
// call this.
void TrackerEditorSheet::sync() {
  unitRow_->setVisible(model_.showsUnitAndAggregation());
  aggregationRow_->setVisible(model_.showsUnitAndAggregation());
  styleFooter_->setText(qs(model_.styleFooter()));
  lowRow_->setVisible(model_.showsLowBound());
  highRow_->setVisible(model_.showsHighBound());
  lowLabel_->setText(qs(model_.lowBoundLabel()));
  highLabel_->setText(qs(model_.highBoundLabel()));
  lowUnit_->setText(qs(model_.boundUnit()));
  highUnit_->setText(qs(model_.boundUnit()));
  quickCard_->setVisible(model_.showsQuickValues());
  // Uses the shown message, which may be absent while the input still has a problem: with an empty
  // name and no refused number the bar is hidden, yet the save button below is disabled.
  const auto message = model_.shownValidationMessage();
  validation_->setVisible(message.has_value());
  validation_->setText(qs(message.value_or("")));
  // A typed number that does not read is refused aloud as it turns so, and
  // its field tells why for as long as it stays; the bar shows it.
  using Field = TrackerEditorModel::NumberField;
  const std::pair<Field, QLineEdit*> numbers[] = {{Field::quickValues, quick_}, {Field::low, low_}, {Field::high, high_}};
  // Runs for all three fields on each pass, with an empty text standing for no refusal, so a field
  // whose number became readable or whose row was hidden loses its old reason.
  for (const auto& [field, edit] : numbers) tellRefusal(*edit, qs(model_.refusal(field).value_or("")));
  // Asks for the full validation, not the bar's message, so an untouched new action cannot be
  // saved even though no complaint is displayed.
  save_->setEnabled(!model_.validationMessage().has_value());
}

// A false result covers both a problem in the input and a failed store save; either way the sheet
// stays open with the typed text intact.
void TrackerEditorSheet::save() {
  if (model_.save(context_, services_)) accept();
}

// Nothing is deleted until the callback runs on confirmation, and the sheet closes only if the
// model's deletion was saved.
void TrackerEditorSheet::confirmDelete() {
  askDestructive(this, qs(localized("Удалить действие и его записи?")), {}, qs(localized("Удалить")), [this] {
    if (model_.remove(context_, services_)) accept();
  });
}

}  // namespace quelto

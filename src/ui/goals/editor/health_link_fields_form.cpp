/*
 * Builds the controls for one health link once and afterwards only fills, shows or hides them. A
 * user's edit copies the draft last shown, changes one member and hands the copy to the callback;
 * the form does not keep the change itself. The owner has to come back through showDraft() with
 * the new draft, or the next edit starts from the old one. The handlers listen to textEdited and
 * activated, which Qt emits for user input and not for changes made from code, so filling the
 * controls does not set off another edit.
 */
#include "ui/goals/editor/health_link_fields_form.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "domain/text_context.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/title_field.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The handlers index these two arrays with the picker's row, so their order must match the
// addItem() calls in the constructor: row 1 of the period picker is week in both places.
constexpr PeriodKind kPeriods[] = {PeriodKind::day, PeriodKind::week, PeriodKind::month};
constexpr TrackerAggregation kAggregations[] = {TrackerAggregation::sum, TrackerAggregation::average};

InkLabel* smallLabel(TextStyle style, InkProvider ink) {
  auto* label = new InkLabel({}, std::move(ink));
  label->setFont(textFont(style));
  label->setWordWrap(true);
  return label;
}

// Selects the item whose data equals `value`; none when no item has it.
void selectData(QComboBox* picker, int value) {
  // setCurrentIndex() would otherwise emit currentIndexChanged for a change the user did not make.
  const QSignalBlocker blocker(picker);
  picker->setCurrentIndex(picker->findData(value));
}

void setText(QLineEdit* field, const std::string& text) {
  // A field keeps its cursor while its own edit comes back.
  if (field->text() != qs(text)) showWhole(field, qs(text));
}

}  // namespace

// Rows appear in the order of the addRow() calls. Until the first showDraft() the role list is
// empty and the two bound labels have no text, so the owner calls it before the form is of use.
HealthLinkFieldsForm::HealthLinkFieldsForm(HealthMetric metric, std::function<void(const HealthLinkDraft&)> onChange,
                                           QWidget* parent)
    : QWidget(parent), metric_(metric), onChange_(std::move(onChange)) {
  form_ = new QVBoxLayout(this);
  form_->setContentsMargins(0, 0, 0, 0);
  title_ = new QLineEdit;
  limitToTitleLength(title_);
  addRow(qs(localized("Название в плане")), title_);
  connect(title_, &QLineEdit::textEdited, this,
          [this](const QString& text) { edit([&text](HealthLinkDraft& d) { d.title = text.toStdString(); }); });

  role_ = new QComboBox;
  addRow(qs(localized("Роль")), role_);
  connect(role_, &QComboBox::activated, this, [this](int index) {
    // Read from the item's data and not from the row number, because the list can lack the result
    // role, which may shift the other rows.
    const auto role = HealthRole(static_cast<HealthRole::Value>(role_->itemData(index).toInt()));
    edit([role](HealthLinkDraft& d) { d.role = role; });
  });
  explanation_ = smallLabel(TextStyle::caption, secondaryTextColor);
  addRow(explanation_);

  period_ = new QComboBox;
  period_->addItem(qs(localized("День")), static_cast<int>(PeriodKind::day));
  period_->addItem(qs(localized("Неделя")), static_cast<int>(PeriodKind::week));
  period_->addItem(qs(localized("Месяц")), static_cast<int>(PeriodKind::month));
  addRow(qs(localized("Период")), period_);
  connect(period_, &QComboBox::activated, this, [this](int index) {
    const PeriodKind period = kPeriods[index];
    edit([period](HealthLinkDraft& d) { d.period = period; });
  });

  aggregation_ = new QComboBox;
  aggregation_->addItem(qs(localizedInContext("Сумма", "sum of the values")), static_cast<int>(TrackerAggregation::sum));
  aggregation_->addItem(qs(localized("Среднее за день")), static_cast<int>(TrackerAggregation::average));
  addRow(qs(localized("Как считать")), aggregation_);
  connect(aggregation_, &QComboBox::activated, this, [this](int index) {
    const TrackerAggregation aggregation = kAggregations[index];
    edit([aggregation](HealthLinkDraft& d) { d.aggregation = aggregation; });
  });

  threshold_ = new QComboBox;
  for (TrackerThreshold threshold : kAllTrackerThresholds) {
    threshold_->addItem(qs(title(threshold)), static_cast<int>(threshold));
  }
  addRow(qs(localized("Условие")), threshold_);
  connect(threshold_, &QComboBox::activated, this, [this](int index) {
    // The picker was filled from this same array, so its row is the index.
    const TrackerThreshold threshold = kAllTrackerThresholds[static_cast<std::size_t>(index)];
    edit([threshold](HealthLinkDraft& d) { d.threshold = threshold; });
  });

  // Sets the two members passed by reference. The field and its unit share one row widget, so they
  // are shown and hidden together.
  const auto boundField = [this](QLineEdit*& field, QWidget*& row) {
    row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    field = new QLineEdit;
    field->setPlaceholderText(QStringLiteral("0"));
    field->setAlignment(Qt::AlignRight);
    field->setFont(textFont(TextStyle::body));
    line->addWidget(field, 1);
    line->addWidget(new InkLabel(qs(metric_.unit()), secondaryTextColor));
  };
  boundField(low_, lowRow_);
  // The label starts empty because its wording depends on the condition. The row is registered
  // under lowRow_, not low_, so setRowShown() has to be given lowRow_.
  lowLabel_ = addRow(QString(), lowRow_);
  connect(low_, &QLineEdit::textEdited, this,
          [this](const QString& text) { edit([&text](HealthLinkDraft& d) { d.lowText = text.toStdString(); }); });
  boundField(high_, highRow_);
  highLabel_ = addRow(QString(), highRow_);
  connect(high_, &QLineEdit::textEdited, this,
          [this](const QString& text) { edit([&text](HealthLinkDraft& d) { d.highText = text.toStdString(); }); });
  thresholdMessage_ = smallLabel(TextStyle::caption, Color::negative);
  addRow(thresholdMessage_);
  resultProblem_ = smallLabel(TextStyle::caption2, secondaryTextColor);
  addRow(resultProblem_);
}

// The change runs before edit() returns, which is why the text handlers may capture their argument
// by reference.
void HealthLinkFieldsForm::edit(const std::function<void(HealthLinkDraft&)>& change) {
  // The callback may lead straight back into showDraft(), which assigns draft_; a local copy keeps
  // the callback's argument independent of that.
  HealthLinkDraft draft = draft_;
  change(draft);
  if (onChange_) onChange_(draft);
}

QLabel* HealthLinkFieldsForm::addRow(const QString& label, QWidget* field) {
  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  auto* title = new QLabel(label);
  title->setMinimumWidth(150);
  title->setBuddy(field);
  line->addWidget(title);
  line->addWidget(field, 1);
  form_->addWidget(row);
  // Showing or hiding goes to the container, so the label disappears along with its field.
  rows_[field] = row;
  return title;
}

void HealthLinkFieldsForm::addRow(QWidget* field) {
  form_->addWidget(field);
  // The field stands for its own row, which lets setRowShown() treat both kinds of row alike.
  rows_[field] = field;
}

// at() throws for a widget that was not registered through addRow().
void HealthLinkFieldsForm::setRowShown(QWidget* field, bool shown) { rows_.at(field)->setVisible(shown); }

void HealthLinkFieldsForm::showDraft(const HealthLinkDraft& draft, const std::optional<std::string>& resultProblem) {
  // The base that edit() copies for the next change.
  draft_ = draft;
  setText(title_, draft.title);

  {
    const QSignalBlocker blocker(role_);
    role_->clear();
    for (HealthRole role : HealthRole::allCases()) {
      // The result role is not offered while the goal cannot take it.
      if (role == HealthRole::result && resultProblem) continue;
      role_->addItem(qs(role.title()), static_cast<int>(role));
    }
  }
  // An empty combo box selects the first item it is given, so the draft's role is chosen after the
  // loop. If the result role was withheld and the draft still has it, the picker shows no
  // selection.
  selectData(role_, static_cast<int>(draft.role));
  explanation_->setText(qs(draft.role.explanation()));

  // A result link shows only its name, role and explanation. A weekly action shows period,
  // counting and condition; a daily reference link shows the period alone, since counting needs a
  // longer period and a condition needs an action.
  const bool counted = draft.role != HealthRole::result;
  const bool longPeriod = draft.period != PeriodKind::day;
  const bool action = draft.role == HealthRole::action;
  selectData(period_, static_cast<int>(draft.period));
  selectData(aggregation_, static_cast<int>(draft.aggregation));
  selectData(threshold_, static_cast<int>(draft.threshold));
  setRowShown(period_, counted);
  setRowShown(aggregation_, counted && longPeriod);
  setRowShown(threshold_, counted && action);

  // A minimum shows the low row, a maximum the high row and a range both; the wording changes from
  // "Не меньше" and "Не больше" to "От" and "До" for a range.
  const bool usesLow = draft.threshold == TrackerThreshold::min || draft.threshold == TrackerThreshold::range;
  const bool usesHigh = draft.threshold == TrackerThreshold::max || draft.threshold == TrackerThreshold::range;
  const bool range = draft.threshold == TrackerThreshold::range;
  // Both bounds are written even while their rows are hidden, so a bound kept in the draft is
  // there again when the condition brings its row back.
  setText(low_, draft.lowText);
  setText(high_, draft.highText);
  // "До" alone is the end of the quiet hours, a time of day.
  const QString lowName = qs(range ? localized("От") : localized("Не меньше"));
  const QString highName = qs(range ? localizedInContext("До", "top of a range") : localized("Не больше"));
  lowLabel_->setText(lowName);
  highLabel_->setText(highName);
  setSpokenName(*low_, lowName);
  setSpokenName(*high_, highName);
  setRowShown(lowRow_, counted && action && usesLow);
  setRowShown(highRow_, counted && action && usesHigh);
  const auto problem = draft.thresholdProblem();
  thresholdMessage_->setText(qs(problem.value_or("")));
  // The draft is checked whatever its role, but the message appears only where the condition can
  // be edited.
  setRowShown(thresholdMessage_, counted && action && problem.has_value());

  resultProblem_->setText(qs(resultProblem.value_or("")));
  setRowShown(resultProblem_, resultProblem.has_value() && counted);
}

}  // namespace quelto

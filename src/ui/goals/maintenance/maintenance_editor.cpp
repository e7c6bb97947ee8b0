/*
 * Builds the maintenance dialog over an editor model that holds the values and the rules for them.
 * The model is loaded first, the widgets are filled from it, and their change handlers then write
 * each edit back into it. Edits that alter what the dialog shows or allows end in sync(), which
 * derives the interval text, the time row, the validation bar and the save button from the model.
 * Saving closes the dialog before the model writes.
 */
#include "ui/goals/maintenance/maintenance_editor.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTime>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "operations/data_services.h"
#include "operations/local_notification_center.h"
#include "ui/components/accessible_names.h"
#include "ui/components/block_title.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/app_locale_date.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Keeps the rule field between one and three lines high as the text grows.
void fitLines(QPlainTextEdit* field) {
  // With a line spacing of 16 and a margin of 4, two lines give 2 * 16 + 8 + 4 = 44 pixels; five
  // lines are held at three and give 60, and the rest scrolls.
  const int lines = std::clamp(field->document()->lineCount(), 1, 3);
  const int lineHeight = field->fontMetrics().lineSpacing();
  field->setFixedHeight(lines * lineHeight + 2 * static_cast<int>(field->document()->documentMargin()) + 4);
}

}  // namespace

MaintenanceEditor::MaintenanceEditor(std::shared_ptr<Goal> goal, LocalDate today, ModelContext& context,
                                     DataServices& services, QWidget* parent)
    : QDialog(parent), model_(std::move(goal)), today_(today), context_(context), services_(services) {
  setObjectName(QStringLiteral("maintenanceEditor"));
  setWindowTitle(qs(localized("Поддержание")));
  setMinimumSize(480, 480);
  // Minutes since midnight, so 14:05 becomes 845. The model uses it only when the stored reminder
  // time lies outside one day.
  const QTime now = QTime::currentTime();
  // Must run before the widgets are made, because each takes its starting value from the model.
  model_.load(now.hour() * 60 + now.minute());
  auto* buttons = new DialogButtons(this);
  buttons->addCancel();
  save_ = buttons->addPrimary(qs(localized("Сохранить")), [this] { save(); });
  QVBoxLayout* layout = layOutSheet(this, buttons, qs(localized("Поддержание"))).content;
  layout->setContentsMargins(20, 16, 20, 16);
  layout->setSpacing(14);

  auto* first = new CardSection;
  rule_ = new QPlainTextEdit;
  rule_->setObjectName(QStringLiteral("maintenanceRule"));
  rule_->setPlaceholderText(qs(localized("Правило, например «Держать вес 74–76 кг»")));
  setSpokenName(*rule_, qs(localized("Правило")));
  rule_->setPlainText(qs(model_.rule));
  rule_->setTabChangesFocus(true);
  // Called by hand, as the text was set before textChanged was connected.
  fitLines(rule_);
  connect(rule_, &QPlainTextEdit::textChanged, this, [this] {
    model_.rule = rule_->toPlainText().toStdString();
    fitLines(rule_);
  });
  first->addRow(rule_);
  range_ = new QWidget;
  auto* rangeLayout = new QHBoxLayout(range_);
  rangeLayout->setContentsMargins(0, 0, 0, 0);
  rangeLayout->addWidget(new InkLabel(qs(localized("Диапазон"))));
  rangeLayout->addStretch(1);
  // The handler keeps a pointer to the model's own string. This holds because model_ is a member
  // of the dialog and the field ends up as its descendant, so the string outlives the field's
  // edits.
  const auto boundField = [this](const char* placeholder, std::string* text) {
    auto* field = new QLineEdit(qs(*text));
    field->setPlaceholderText(qs(localized(placeholder)));
    // Both ends are named by the row's label; the placeholder tells which.
    setSpokenName(*field, qs(localized("Диапазон")));
    field->setAlignment(Qt::AlignRight);
    field->setMaximumWidth(90);
    connect(field, &QLineEdit::textEdited, this, [this, text](const QString& typed) {
      *text = typed.toStdString();
      sync();
    });
    return field;
  };
  rangeLayout->addWidget(boundField("от", &model_.lowText));
  rangeLayout->addWidget(new InkLabel(QStringLiteral("–")));
  rangeLayout->addWidget(boundField("до", &model_.highText));
  rangeLayout->addWidget(new InkLabel(qs(model_.unitText()), secondaryTextColor));
  // Decided once, when the dialog is built. A hidden row leaves both bounds as loaded, and the
  // model still writes them on save.
  range_->setVisible(model_.showsRange());
  first->addRow(range_);
  auto* footer = new InkLabel(
      qs(localized("Дата достижения и вся история цели сохраняются. Поддержание показывается отдельно.")),
      secondaryTextColor);
  footer->setFont(textFont(TextStyle::footnote));
  footer->setWordWrap(true);
  first->setFooter(footer);
  layout->addWidget(first);

  auto* checks = new CardSection;
  checks->setHeader(new BlockTitle(qs(localized("Проверки"))));
  auto* everyRow = new QWidget;
  auto* everyLayout = new QHBoxLayout(everyRow);
  everyLayout->setContentsMargins(0, 0, 0, 0);
  everyText_ = new InkLabel;
  everyLayout->addWidget(everyText_);
  everyLayout->addStretch(1);
  every_ = new QSpinBox;
  // The range is set before the value, since a spin box forces a value into the range it has at
  // that moment.
  every_->setRange(static_cast<int>(MaintenanceEditorModel::kMinEvery),
                   static_cast<int>(MaintenanceEditorModel::kMaxEvery));
  every_->setValue(static_cast<int>(model_.every));
  useAppLocale(*every_);
  // Connected after the starting value is set, so filling the box does not call sync() while the
  // widgets it uses are still null.
  connect(every_, &QSpinBox::valueChanged, this, [this](int value) {
    model_.every = value;
    sync();
  });
  everyLayout->addWidget(every_);
  nameByLabel(*every_, *everyText_);
  checks->addRow(everyRow);
  reminder_ = new QCheckBox(qs(localized("Напоминать о проверке")));
  reminder_->setChecked(model_.reminder);
  connect(reminder_, &QCheckBox::toggled, this, [this](bool on) {
    model_.reminder = on;
    sync();
  });
  checks->addRow(reminder_);
  timeRow_ = new QWidget;
  auto* timeLayout = new QHBoxLayout(timeRow_);
  timeLayout->setContentsMargins(0, 0, 0, 0);
  auto* timeLabel = new InkLabel(qs(localized("Время")));
  timeLayout->addWidget(timeLabel);
  timeLayout->addStretch(1);
  // Splits minutes after midnight into hour and minute: 600 gives 10:00 and 845 gives 14:05. The
  // model's load keeps the count within 0 to 1439, so the time is valid.
  time_ = new QTimeEdit(QTime(static_cast<int>(model_.timeMinutes / 60), static_cast<int>(model_.timeMinutes % 60)));
  useAppLocale(*time_);
  // Needs no sync(), because neither the labels nor the validation depend on the time.
  connect(time_, &QTimeEdit::timeChanged, this,
          [this](const QTime& time) { model_.timeMinutes = time.hour() * 60 + time.minute(); });
  timeLayout->addWidget(time_);
  nameByLabel(*time_, *timeLabel);
  checks->addRow(timeRow_);
  layout->addWidget(checks);
  layout->addStretch(1);
  validation_ = new InkLabel;
  validation_->setObjectName(QStringLiteral("validationBar"));
  validation_->setFont(textFont(TextStyle::footnote));
  validation_->setAlignment(Qt::AlignCenter);
  validation_->setWordWrap(true);
  layout->addWidget(validation_);
  // Comes last, as it touches the interval label, time row, validation bar and save button, which
  // must all exist by now.
  sync();
}

// Reads only the model, so a handler must store its new value there before calling this.
void MaintenanceEditor::sync() {
  everyText_->setText(qs(model_.everyText()));
  timeRow_->setVisible(model_.reminder);
  const auto message = model_.validationMessage();
  validation_->setVisible(message.has_value());
  validation_->setText(qs(message.value_or("")));
  // The same message drives the bar and the button, so a disabled button has its reason shown
  // above it.
  save_->setEnabled(!message.has_value());
}

void MaintenanceEditor::save() {
  // Checked before closing: the model would refuse the same input, but by then the dialog would be
  // gone and the typing with it.
  if (model_.validationMessage()) return;
  // Closed first: a failed save's notice then belongs to the window beneath.
  accept();
  // False stands for a refused write as well as for a reminder that is off; neither leads to a
  // permission request.
  if (model_.save(today_, context_, services_)) {
    services_.localNotifications().requestAuthorization([](bool) {});
  }
}

}  // namespace quelto

/*
 * Shows the log form as a dialog and carries each edit back into it. The form is loaded first, the
 * widgets are filled from it, and the signals are connected after that; sync then derives the
 * footer, the save button and the spoken refusal from the form. The form holds the state, and the
 * widgets are not read again at save time, so a new input must write to the form as it changes.
 * Saving and deleting go through the form, and the dialog closes only when it reports success.
 */
#include "ui/goals/logs/goal_log_sheet.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "operations/data_services.h"
#include "ui/components/accessible_events.h"
#include "ui/components/button_ink.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/save_error_notice.h"
#include "ui/components/segmented_picker.h"
#include "ui/components/symbol_icon.h"
#include "ui/goals/logs/log_sheet_parts.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

GoalLogSheet::GoalLogSheet(std::shared_ptr<Goal> goal, std::shared_ptr<GoalLog> log, LocalDate today,
                           ModelContext& context, DataServices& services, UndoCenter& undo, QWidget* parent)
    : QDialog(parent), form_(std::move(goal), std::move(log), today), context_(context), services_(services), undo_(undo) {
  setObjectName(QStringLiteral("goalLogSheet"));
  setWindowTitle(qs(form_.title()));
  setMinimumSize(440, 460);
  // Must run before the widgets are built, since they take their first values from the form. The
  // title above does not need it: it depends only on the goal's kind and on whether a log was
  // given.
  form_.load();
  auto* buttons = new DialogButtons(this);
  buttons->addCancel();
  save_ = buttons->addPrimary(qs(localized("Сохранить")), [this] { save(); });
  QVBoxLayout* layout = layOutSheet(this, buttons, qs(form_.title())).content;
  layout->setContentsMargins(20, 16, 20, 16);
  layout->setSpacing(14);

  auto* section = new CardSection;
  // A measurement has no direction, so type_ stays null for it.
  if (form_.isSavings()) {
    type_ = new SegmentedPicker({qs(localized("Взнос")), qs(localized("Списание"))}, qs(localized("Тип записи")));
    type_->setSelected(form_.isWithdrawal ? 1 : 0);
    connect(type_, &SegmentedPicker::picked, this, [this](int index) {
      // Segment 0 is a contribution and 1 a write-off, in the order of the labels above.
      form_.isWithdrawal = index == 1;
      sync();
    });
    section->addRow(type_);
  }
  amount_ = logAmountField(this);
  amount_->setText(qs(form_.amountText));
  section->addRow(logAmountRow(qs(form_.amountLabel()), amount_, qs(form_.unitText())));
  auto* dateRow = new QWidget;
  auto* dateLayout = new QHBoxLayout(dateRow);
  dateLayout->setContentsMargins(0, 0, 0, 0);
  dateLayout->addWidget(new InkLabel(qs(localized("Дата"))));
  dateLayout->addStretch(1);
  date_ = logDateEdit(form_.date, form_.today(), dateRow);
  dateLayout->addWidget(date_);
  section->addRow(dateRow);
  note_ = logNoteField(form_.note, this);
  section->addRow(note_);
  footer_ = new InkLabel({}, secondaryTextColor);
  footer_->setFont(textFont(TextStyle::footnote));
  footer_->setWordWrap(true);
  section->setFooter(footer_);
  layout->addWidget(section);

  // Only an existing record can be deleted; for a new one delete_ stays null, and deleteButton()
  // returns that.
  if (form_.log()) delete_ = addLogDeleteSection(layout, [this] { confirmDelete(); });
  layout->addStretch(1);
  new SaveErrorNotice(this, services_.notifications());

  // textEdited fires for typing but not for setText, so filling the field from code does not write
  // back into the form.
  connect(amount_, &QLineEdit::textEdited, this, [this](const QString& text) {
    form_.amountText = text.toStdString();
    sync();
  });
  // Return on an amount that does not read presses nothing: it says why.
  connect(amount_, &QLineEdit::returnPressed, this, [this] {
    if (!form_.amountText.empty() && !form_.parsedAmount()) announce(*amount_, qs(form_.footer()));
  });
  // The note affects neither the footer nor whether saving is allowed, so no sync is needed; the
  // same goes for the date.
  connect(note_, &QLineEdit::textEdited, this, [this](const QString& text) { form_.note = text.toStdString(); });
  connect(date_, &QDateEdit::dateChanged, this, [this] { form_.date = logDateOf(*date_); });
  // Brings the footer and the button in line with the loaded values before the first edit.
  sync();
}

void GoalLogSheet::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A new record starts with typing the amount; a correction leaves the focus where the dialog
  // puts it.
  if (!form_.log()) amount_->setFocus();
}

void GoalLogSheet::sync() {
  footer_->setText(qs(form_.footer()));
  footer_->setVisible(!form_.footer().empty());
  // The button follows the form's own rule, so 0 for a savings goal disables it although the text
  // reads as a number and gets no refusal.
  save_->setEnabled(form_.canSave());
  // The footer says why a typed amount does not read; the field says it too.
  const bool refused = !form_.amountText.empty() && !form_.parsedAmount();
  // An empty text is passed when nothing is refused, including while the field is still empty.
  tellRefusal(*amount_, refused ? qs(form_.footer()) : QString());
}

void GoalLogSheet::save() {
  // save is public and can be called without the button, so the check is made here too.
  if (!form_.canSave()) return;
  // On failure the dialog stays open with the typed values still in the form.
  if (form_.save(context_, services_, undo_)) accept();
}

void GoalLogSheet::confirmDelete() {
  // The deletion sits in the callback handed to the question; nothing is removed by asking.
  askDestructive(this, qs(localized("Удалить запись?")), {}, qs(localized("Удалить")), [this] {
    if (form_.remove(context_, services_, undo_)) accept();
  });
}

}  // namespace quelto

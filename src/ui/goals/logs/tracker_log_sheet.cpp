/*
 * Lays out the entry dialog and ties its fields to the form, which holds the input and does the
 * saving. The form is loaded first and the widgets are filled from it once; after that, edits flow
 * only from the widgets into the form. Each change of the value also decides whether the save
 * button is enabled.
 */
#include "ui/goals/logs/tracker_log_sheet.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "operations/data_services.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/save_error_notice.h"
#include "ui/components/symbol_icon.h"
#include "ui/goals/logs/log_sheet_parts.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TrackerLogSheet::TrackerLogSheet(std::shared_ptr<GoalTracker> tracker, std::shared_ptr<TrackerLog> log,
                                 LocalDate today, ModelContext& context, DataServices& services, UndoCenter& undo,
                                 QWidget* parent)
    : QDialog(parent),
      form_(std::move(tracker), std::move(log), today),
      context_(context),
      services_(services),
      undo_(undo) {
  setObjectName(QStringLiteral("trackerLogSheet"));
  setWindowTitle(qs(form_.title()));
  setMinimumSize(420, 400);
  // Has to come before the fields are built, because they copy their text and day from the form
  // and are not filled again.
  form_.load();
  auto* buttons = new DialogButtons(this);
  buttons->addCancel();
  save_ = buttons->addPrimary(qs(localized("Сохранить")), [this] { save(); });
  QVBoxLayout* layout = layOutSheet(this, buttons, qs(displayedName(form_.title()))).content;
  layout->setContentsMargins(20, 16, 20, 16);
  layout->setSpacing(14);

  auto* section = new CardSection;
  value_ = logAmountField(this);
  value_->setText(qs(form_.valueText));
  section->addRow(logAmountRow(qs(displayedName(form_.title())), value_, qs(form_.unitText())));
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
  auto* footer = new InkLabel(qs(TrackerLogForm::footer()), secondaryTextColor);
  footer->setFont(textFont(TextStyle::footnote));
  footer->setWordWrap(true);
  section->setFooter(footer);
  layout->addWidget(section);

  // For a new entry there is nothing to delete, so delete_ stays null and deleteButton() returns
  // null.
  if (form_.log()) delete_ = addLogDeleteSection(layout, [this] { remove(); });
  layout->addStretch(1);
  new SaveErrorNotice(this, services_.notifications());

  // textEdited fires for the user's typing but not for setText, so a value set from code reaches
  // neither the form nor the button.
  connect(value_, &QLineEdit::textEdited, this, [this](const QString& text) {
    form_.valueText = text.toStdString();
    save_->setEnabled(form_.canSave());
  });
  connect(note_, &QLineEdit::textEdited, this, [this](const QString& text) { form_.note = text.toStdString(); });
  // Unlike textEdited, dateChanged also fires when the date is set from code.
  connect(date_, &QDateEdit::dateChanged, this, [this] { form_.date = logDateOf(*date_); });
  // Sets the button's first state, since filling the field above ran no handler.
  save_->setEnabled(form_.canSave());
}

void TrackerLogSheet::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only a new entry starts with the cursor in the amount; a correction keeps the dialog's own
  // focus order.
  if (!form_.log()) value_->setFocus();
}

void TrackerLogSheet::save() {
  // save() is public and can be called while the button is disabled.
  if (!form_.canSave()) return;
  if (form_.save(context_, services_, undo_)) accept();
}

void TrackerLogSheet::remove() {
  if (form_.remove(context_, services_, undo_)) accept();
}

}  // namespace quelto

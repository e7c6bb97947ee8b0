/*
 * Builds the dialog that edits one health link and leaves its state and decisions to the model.
 * Each edit in the fields form goes to the model, after which `refresh` shows the model's draft
 * and problem in the form and updates the save button. Saving and a confirmed disconnect both end
 * in `accept`, so the dialog's result code does not tell them apart.
 */
#include "ui/goals/editor/health_link_editor.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "operations/health_source.h"
#include "ui/components/block_title.h"
#include "ui/components/button_ink.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/symbol_icon.h"
#include "ui/goals/editor/health_link_fields_form.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

InkLabel* footnote(const std::string& text) {
  auto* label = new InkLabel(qs(text), secondaryTextColor);
  label->setFont(textFont(TextStyle::footnote));
  label->setWordWrap(true);
  return label;
}

}  // namespace

HealthLinkEditor::HealthLinkEditor(std::unique_ptr<HealthLinkEditorModel> model, QWidget* parent)
    : QDialog(parent), model_(std::move(model)) {
  setWindowTitle(qs(model_->title()));
  setMinimumSize(520, 560);
  auto* buttons = new DialogButtons(this);
  buttons->addCancel();
  save_ = buttons->addPrimary(qs(localized("Сохранить")), [this] {
    // `refresh` already disables the button for a draft that cannot be saved; asking again here
    // keeps the rule even if the click handler runs by another route.
    if (!model_->canSave()) return;
    model_->save();
    accept();
  });
  QVBoxLayout* outer = layOutSheet(this, buttons, qs(model_->title())).content;

  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setSpacing(16);
  auto* fieldsSection = new CardSection;
  fieldsSection->setHeader(new BlockTitle(qs(model_->sectionHeader())));
  // The callback reaches `fields_` through `refresh`, and `fields_` is assigned only once the
  // form's constructor returns. The form must therefore not report a draft while it is being
  // constructed.
  fields_ = new HealthLinkFieldsForm(model_->metric(), [this](const HealthLinkDraft& draft) {
    model_->setDraft(draft);
    refresh();
  });
  fieldsSection->addRow(fields_);
  if (!HealthSource::isAvailable()) fieldsSection->setFooter(footnote(noHealthDataNotice()));
  column->addWidget(fieldsSection);

  auto* removeSection = new CardSection;
  disconnect_ = new QPushButton(symbolIcon("heart.slash", Color::negative), qs(localized("Отключить показатель")));
  disconnect_->setFlat(true);
  markDestructive(disconnect_);
  onClick(disconnect_, [this] { askDisconnect(); });
  removeSection->addRow(disconnect_);
  removeSection->setFooter(footnote(
      localized("Показатель уберётся только из этой цели. Ручные записи останутся.")));
  column->addWidget(removeSection);
  column->addStretch(1);
  scroll->setWidget(body);
  outer->addWidget(scroll, 1);
  // Runs last because it needs both `save_` and `fields_`; it puts the model's draft into the form
  // and gives the save button its first state.
  refresh();
}

void HealthLinkEditor::refresh() {
  // The draft goes back to the form even when the form itself sent it. `showDraft` must not answer
  // each call by reporting a change, or the two would call each other without end.
  fields_->showDraft(model_->draft(), model_->resultProblem());
  save_->setEnabled(model_->canSave());
}

void HealthLinkEditor::askDisconnect() {
  // The link is disconnected only inside the callback passed here, so opening the question changes
  // nothing by itself.
  askDestructive(this, qs(model_->confirmationTitle()),
                 qs(localized("Ручные записи цели сохранятся.")),
                 qs(localized("Отключить")), [this] {
                   model_->disconnect();
                   accept();
                 });
}

}  // namespace quelto

/*
 * A dialog for entering the amount of a habit on one day, by typing or with the step buttons. Each
 * input changes `model_` first and then calls `sync`, which copies the model's text, footer and
 * validity to the widgets. The stored amount is loaded when the sheet is shown, and progress saved
 * elsewhere comes in through a subscription. `save` closes the sheet if the model reports success
 * or no change, and otherwise keeps it open.
 */
#include "ui/today/habit_amount_sheet.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "operations/data_services.h"
#include "operations/save_path.h"
#include "platform/notification_center.h"
#include "ui/components/accessible_events.h"
#include "ui/components/accessible_names.h"
#include "ui/components/block_title.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/save_error_notice.h"

namespace quelto {
namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

QPushButton* stepButton(const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setFont(textFont(TextStyle::body, QFont::DemiBold));
  button->setMinimumWidth(56);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace

HabitAmountSheet::HabitAmountSheet(std::shared_ptr<Habit> habit, LocalDate date, LocalDate today,
                                   ModelContext& context, DataServices& services, UndoCenter& undo, QWidget* parent)
    : QDialog(parent), model_(std::move(habit), date, today), context_(context), services_(services), undo_(undo) {
  setObjectName(QStringLiteral("habitAmountSheet"));
  setWindowTitle(qt(model_.title()));
  // As wide as the sheet needs, and as high as what it shows: no empty
  // band under the card.
  setMinimumWidth(420);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 16);
  layout->setSpacing(14);

  auto* title = new InkLabel(qt(displayedName(model_.title())));
  title->setFont(textFont(TextStyle::headline, QFont::DemiBold));
  title->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);

  auto* section = new CardSection;
  section->setHeader(new BlockTitle(qt(model_.header())));
  auto* fieldRow = new QWidget;
  auto* fieldLayout = new QHBoxLayout(fieldRow);
  fieldLayout->setContentsMargins(0, 4, 0, 4);
  field_ = new QLineEdit(fieldRow);
  field_->setObjectName(QStringLiteral("amountField"));
  field_->setPlaceholderText(qt(localized("Сколько")));
  setSpokenName(*field_, qt(localized("Количество")));
  // The field keeps the height of the large digits typed into it, so the
  // sheet does not jump when the first one comes.
  field_->setFont(textFont(TextStyle::title2, QFont::DemiBold));
  // The height is taken while the large font is set; the `fitFieldFont` call below then switches
  // an empty field to the smaller type.
  field_->setMinimumHeight(field_->sizeHint().height());
  // `textChanged` also fires for text set by `sync`, so the font follows the step buttons as well
  // as typing.
  connect(field_, &QLineEdit::textChanged, this, [this] { fitFieldFont(); });
  fitFieldFont();
  fieldLayout->addWidget(field_, 1);
  auto* unit = new InkLabel(qt(model_.unitText()), secondaryTextColor);
  unit->setFont(textFont(TextStyle::body));
  fieldLayout->addWidget(unit);
  section->addRow(fieldRow);

  auto* buttons = new QWidget;
  auto* buttonLayout = new QHBoxLayout(buttons);
  buttonLayout->setContentsMargins(0, 6, 0, 6);
  buttonLayout->setSpacing(10);
  auto* minus = stepButton(qt(model_.minusLabel()), buttons);
  connect(minus, &QPushButton::clicked, this, [this] {
    model_.stepDown();
    sync();
  });
  buttonLayout->addWidget(minus);
  auto* plus = stepButton(qt(model_.plusLabel()), buttons);
  connect(plus, &QPushButton::clicked, this, [this] {
    model_.stepUp();
    sync();
  });
  buttonLayout->addWidget(plus);
  // The button exists only if the model offers a norm when the sheet is built; it is not added
  // later.
  if (model_.showsNorm()) {
    auto* norm = stepButton(qt(localized("Норма")), buttons);
    connect(norm, &QPushButton::clicked, this, [this] {
      model_.setNorm();
      sync();
    });
    buttonLayout->addWidget(norm);
  }
  buttonLayout->addStretch(1);
  section->addRow(buttons);

  footer_ = new InkLabel({}, secondaryTextColor);
  footer_->setFont(textFont(TextStyle::footnote));
  footer_->setWordWrap(true);
  section->setFooter(footer_);
  layout->addWidget(section);

  refusal_ = new InkLabel({}, [] { return Color::negative(); });
  refusal_->setObjectName(QStringLiteral("amountRefusal"));
  refusal_->setFont(textFont(TextStyle::footnote, QFont::DemiBold));
  refusal_->setWordWrap(true);
  refusal_->hide();
  layout->addWidget(refusal_);

  auto* row = new DialogButtons(this);
  row->addCancel();
  saveButton_ = row->addPrimary(qt(localized("Сохранить")), [this] { save(); });
  layout->addWidget(row);

  new SaveErrorNotice(this, services_.notifications());
  // A command or the widget queue may record the day while the sheet is open.
  saved_ = services_.notifications().subscribe(std::string(kProgressDataSaved), [this](const Notification&) {
    // `follow` tells whether the model took something over; if not, the widgets are left alone.
    if (model_.follow(context_)) sync();
  });

  // `textEdited` fires for the person's typing and not for `setText`, so the write in `sync` does
  // not come back here as new input.
  connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.setText(text.toStdString());
    sync();
  });
  // Return on a text that does not read presses nothing: it says why.
  connect(field_, &QLineEdit::returnPressed, this, [this] {
    if (!model_.isValid()) announce(*field_, qt(model_.footer()));
  });
  sync();
}

void HabitAmountSheet::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The base class handles the event first. Loading comes before the fit because a new footer text
  // can change the height needed.
  if (model_.load(context_)) sync();
  field_->setFocus();
  fitContent(true);
}

void HabitAmountSheet::fitFieldFont() {
  // The hint reads as a hint, in the body's type; what is typed stands large.
  field_->setFont(field_->text().isEmpty() ? textFont(TextStyle::body) : textFont(TextStyle::title2, QFont::DemiBold));
}

// Grows the sheet when its content needs more height, and reduces it only if `shrink` is set. With
// 380 needed at a height of 420, `fitContent(true)` resizes to 380 and `fitContent(false)` does
// nothing; with 450 needed both resize to 450.
void HabitAmountSheet::fitContent(bool shrink) {
  QLayout* column = layout();
  // Brings the layout up to date first, so that the heights below reflect the texts just set.
  column->activate();
  // Wrapped labels need more height in a narrower sheet, so the height is asked for at the present
  // width.
  const int needed =
      column->hasHeightForWidth() ? column->totalHeightForWidth(width()) : column->totalSizeHint().height();
  if (needed > height() || (shrink && needed < height())) resize(width(), needed);
}

void HabitAmountSheet::sync() {
  const QString text = qt(model_.text());
  // Setting the text moves the cursor to the end, so a field that already agrees with the model is
  // left alone; otherwise typing in the middle of a number would lose its place.
  if (field_->text() != text) field_->setText(text);
  footer_->setText(qt(model_.footer()));
  saveButton_->setEnabled(model_.isValid());
  // A text that does not read is refused aloud as it turns so, and the
  // field tells why for as long as it stays.
  tellRefusal(*field_, model_.isValid() ? QString() : qt(model_.footer()));
}

void HabitAmountSheet::save() {
  if (!model_.isValid()) return;
  switch (model_.save(context_, services_, undo_)) {
    case HabitAmountSheetModel::SaveOutcome::unchanged:
    // An unchanged amount closes the sheet just as a saved one does.
    case HabitAmountSheetModel::SaveOutcome::saved: accept(); return;
    case HabitAmountSheetModel::SaveOutcome::refused:
      refusal_->setText(qt(model_.refusal()));
      refusal_->setVisible(!model_.refusal().empty());
      // The refusal needs extra room, so the sheet may grow here, but it does not shrink under the
      // person's hands.
      fitContent(false);
      if (!model_.refusal().empty()) announce(*field_, qt(model_.refusal()));
      return;
    // Hides the refusal of an earlier attempt, which does not explain this failure. The sheet
    // stays open with the amount still in the field.
    case HabitAmountSheetModel::SaveOutcome::failed: refusal_->hide(); return;
  }
}

}  // namespace quelto

/*
 * Lays out a dialog of choice rows and reports the chosen one through a callback. The constructor
 * builds everything once from the model: an automatic row in its own section, then one row per
 * candidate period. Each row's click leads to pick, which calls back first and closes the dialog
 * second. The checkmarks are set at construction and do not follow later changes.
 */
#include "ui/stats/period_picker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "domain/date_texts.h"
#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/symbol_label.h"

namespace quelto {

namespace {

QString text(const char* source) { return QString::fromStdString(localized(source)); }

// A flat row button: the title, a spacer and a checkmark when chosen.
QPushButton* choiceRow(const QString& title, bool checked) {
  auto* button = new QPushButton;
  button->setFlat(true);
  // The button has no text of its own, as the title sits in a child label, so its accessible name
  // is set explicitly.
  setSpokenName(*button, title);
  auto* row = new QHBoxLayout(button);
  row->setContentsMargins(12, 6, 12, 6);
  auto* label = new InkLabel(title);
  // Presses on the label go to the button beneath it, so the whole row is clickable.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(label);
  row->addStretch(1);
  if (checked) {
    auto* mark = new SymbolLabel("checkmark", Color::accent, 16);
    mark->setObjectName(QStringLiteral("checkmark"));
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(mark);
  }
  button->setMinimumHeight(36);
  // Return picks the row, as Space does.
  keepsReturn(button);
  return button;
}

}  // namespace

// The arguments are moved into the members, so the body must read model_ and not model.
PeriodPicker::PeriodPicker(PeriodPickerModel model, std::function<void(std::optional<Period>)> onPick,
                           QWidget* parent)
    : QDialog(parent), model_(std::move(model)), onPick_(std::move(onPick)) {
  setObjectName(QStringLiteral("periodPicker"));
  setWindowTitle(text("Сравнить с"));
  resize(420, 560);
  auto* buttons = new DialogButtons(this);
  buttons->addCancel();
  QVBoxLayout* column = layOutSheet(this, buttons, text("Сравнить с")).content;

  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* list = new QWidget;
  auto* sections = new QVBoxLayout(list);
  auto* automatic = new CardSection;
  QPushButton* automaticRow = choiceRow(QString::fromStdString(model_.automaticTitle()), model_.automaticChecked());
  connect(automaticRow, &QPushButton::clicked, this, [this] { pick(std::nullopt); });
  automatic->addRow(automaticRow);
  rows_.push_back(automaticRow);
  sections->addWidget(automatic);

  auto* others = new CardSection;
  others->setHeader(new InkLabel(text("Другой период"), secondaryTextColor));
  for (const Period& period : model_.candidates()) {
    QPushButton* row = choiceRow(QString::fromStdString(periodTitle(period)), model_.isChecked(period));
    // period is captured by value: the loop variable refers into a temporary list that is gone by
    // the time of a click.
    connect(row, &QPushButton::clicked, this, [this, period] { pick(period); });
    others->addRow(row);
    rows_.push_back(row);
  }
  sections->addWidget(others);
  sections->addStretch(1);
  // list already has its layout here, as QScrollArea expects before setWidget, and the scroll area
  // takes ownership of it.
  scroll->setWidget(list);
  column->addWidget(scroll, 1);
}

// An empty callback is allowed and the sheet just closes. The callback runs while the sheet is
// still open and must not delete it, because accept follows.
void PeriodPicker::pick(std::optional<Period> period) {
  if (onPick_) onPick_(std::move(period));
  accept();
}

}  // namespace quelto

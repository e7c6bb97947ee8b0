/*
 * Builds the input controls of a log sheet, so that they look and are named the same wherever they
 * are used. The functions create and fill the widgets but keep no state; listening for edits is
 * left to the caller, except for the delete button, which takes its action up front. logDateEdit
 * and logDateOf convert between LocalDate and QDate in opposite directions, and need to stay in
 * step.
 */
#include "ui/goals/logs/log_sheet_parts.h"

#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/app_locale_date.h"
#include "ui/components/button_ink.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/word_breaking_label.h"

namespace quelto {

QDateEdit* logDateEdit(LocalDate day, LocalDate today, QWidget* parent) {
  auto* edit = new QDateEdit(parent);
  edit->setObjectName(QStringLiteral("logDate"));
  edit->setCalendarPopup(true);
  useAppLocale(*edit);
  // The picker's range runs from the first storable day to the given today, so no other day can be
  // chosen in it.
  edit->setMinimumDate(firstStorableDay());
  const QDate last(static_cast<int>(today.year()), static_cast<int>(today.month()), static_cast<int>(today.day()));
  edit->setMaximumDate(last);
  // Set after the range, because the editor holds a date to its limits: a day later than today
  // shows as today.
  edit->setDate(QDate(static_cast<int>(day.year()), static_cast<int>(day.month()), static_cast<int>(day.day())));
  setSpokenName(*edit, QString::fromStdString(localized("Дата")));
  return edit;
}

LocalDate logDateOf(const QDateEdit& edit) {
  const QDate date = edit.date();
  return LocalDate(date.year(), date.month(), date.day());
}

QLineEdit* logAmountField(QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QStringLiteral("amountField"));
  // The field sits inside a card row, so it goes without a frame of its own.
  field->setFrame(false);
  field->setFont(textFont(TextStyle::title2, QFont::DemiBold));
  return field;
}

QWidget* logAmountRow(const QString& label, QLineEdit* field, const QString& unit) {
  // Made without a parent: whoever adds the row to a layout takes it over. Adding the field below
  // moves it from its first parent into this row.
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 4, 0, 4);
  // The label and the unit may be the person's own (a metric, a plan
  // action's name and unit): a word of any length breaks rather than
  // widening the sheet.
  auto* title = new WordBreakingLabel(label);
  title->setFont(textFont(TextStyle::body));
  layout->addWidget(title);
  // The stretch of 1 gives the field the width that the label and the unit leave over.
  layout->addWidget(field, 1);
  // The field has no text of its own to be announced by, so it is named after the visible label.
  nameByLabel(*field, *title);
  auto* unitLabel = new WordBreakingLabel(unit, secondaryTextColor);
  unitLabel->setFont(textFont(TextStyle::body));
  layout->addWidget(unitLabel);
  return row;
}

QLineEdit* logNoteField(const std::string& note, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QStringLiteral("noteField"));
  field->setPlaceholderText(QString::fromStdString(localized("Заметка (необязательно)")));
  setSpokenName(*field, QString::fromStdString(localized("Заметка")));
  // Setting the text from code does not emit textEdited, so a caller that listens to it hears only
  // typing.
  field->setText(QString::fromStdString(note));
  return field;
}

QPushButton* addLogDeleteSection(QVBoxLayout* layout, std::function<void()> action) {
  auto* removal = new CardSection;
  auto* button = new QPushButton(symbolIcon("trash", [] { return Color::negative(); }),
                                 QString::fromStdString(localized("Удалить запись")));
  button->setFlat(true);
  button->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; }"));
  markDestructive(button);
  // The button is also the connection's context, so the action is dropped with it. Whatever the
  // action captures must live as long as the button.
  QObject::connect(button, &QPushButton::clicked, button, [action = std::move(action)] { action(); });
  removal->addRow(button);
  // The section goes to the end of the layout as it stands, so the place of the call matters: a
  // caller that adds a closing stretch does so afterwards.
  layout->addWidget(removal);
  return button;
}

}  // namespace quelto

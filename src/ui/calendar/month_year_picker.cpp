/*
 * Lets the user choose a month and a year from two menus and hands the result to a callback. The
 * constructor fills the menus from the model, each choice is written straight back to it, and
 * confirm reads the result from there, not from the menus.
 */
#include "ui/calendar/month_year_picker.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "domain/date_texts.h"
#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"

namespace quelto {

MonthYearPicker::MonthYearPicker(LocalDate initial, LocalDate today, std::function<void(LocalDate)> onPick,
                                 QWidget* parent)
    : QDialog(parent), model_(initial, today), onPick_(std::move(onPick)), month_(new QComboBox), year_(new QComboBox) {
  setObjectName(QStringLiteral("monthYearPicker"));
  const QString title = QString::fromStdString(localized("Месяц и год"));
  setWindowTitle(title);
  auto* buttons = new DialogButtons(this);
  buttons->addCancel();
  buttons->addPrimary(QString::fromStdString(localized("Готово")), [this] { confirm(); });
  QVBoxLayout* column = layOutSheet(this, buttons, title).content;
  auto* menus = new QHBoxLayout;
  menus->setSpacing(0);
  setSpokenName(*month_, QString::fromStdString(localized("Месяц")));
  setSpokenName(*year_, QString::fromStdString(localized("Год")));
  // Each entry carries its number as data, so the handlers below need not parse the shown text.
  // Months run from 1 and entries from 0, hence the minus 1 when selecting.
  for (std::int64_t m = 1; m <= 12; ++m) month_->addItem(QString::fromStdString(monthName(m)), QVariant::fromValue(m));
  month_->setCurrentIndex(static_cast<int>(model_.month - 1));
  for (std::int64_t y : model_.years()) year_->addItem(QString::number(y), QVariant::fromValue(y));
  // A year outside the list selects no entry and stays as it was.
  year_->setCurrentIndex(model_.yearIndex() ? static_cast<int>(*model_.yearIndex()) : -1);
  // Unlike currentIndexChanged, activated fires only when the user chooses, so selecting entries
  // in code leaves the model alone.
  connect(month_, &QComboBox::activated, this,
          [this](int index) { model_.month = month_->itemData(index).toLongLong(); });
  connect(year_, &QComboBox::activated, this, [this](int index) { model_.year = year_->itemData(index).toLongLong(); });
  menus->addWidget(month_);
  menus->addWidget(year_);
  column->addLayout(menus);
}

// The sole place that calls onPick_, so closing the sheet any other way reports nothing. The
// callback runs before accept, while the dialog is still open.
void MonthYearPicker::confirm() {
  if (onPick_) onPick_(model_.picked());
  accept();
}

}  // namespace quelto

/*
 * Lays out two chevron buttons around a title and turns a click into a request for another month.
 * A click runs step(), which only calls the host's callback; the shown month and title change in
 * setMonth(), so the host has to call that for the row to move on.
 */
#include "ui/habits/month_switcher.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "domain/date_texts.h"
#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/symbol_icon.h"
#include "ui/habits/habit_month_grid_model.h"

namespace quelto {

MonthSwitcher::MonthSwitcher(std::function<void(LocalDate)> onChange, QWidget* parent)
    : QWidget(parent), onChange_(std::move(onChange)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  const auto button = [this](const char* symbol, const char* name, int delta) {
    auto* b = new QToolButton(this);
    b->setAutoRaise(true);
    b->setFixedSize(36, 36);
    b->setIcon(symbolIcon(symbol, Color::accent, SymbolWeight::semibold));
    b->setIconSize(QSize(18, 18));
    setSpokenName(*b, QString::fromStdString(localized(name)));
    // Reads back the name set just above, so the two calls keep this order.
    setNameTip(*b, b->accessibleName());
    connect(b, &QToolButton::clicked, this, [this, delta] { step(delta); });
    return b;
  };
  // The layout puts "previous" on the right in a right-to-left language, and
  // the chevrons turn with it.
  layout->addWidget(button("chevron.backward", "Предыдущий месяц", -1));
  // Equal stretches on both sides of the title, with buttons of equal width, keep it centred.
  layout->addStretch(1);
  title_ = new InkLabel;
  title_->setFont(textFont(TextStyle::headline, QFont::DemiBold));
  layout->addWidget(title_);
  layout->addStretch(1);
  layout->addWidget(button("chevron.forward", "Следующий месяц", 1));
}

void MonthSwitcher::setMonth(LocalDate month) {
  month_ = month;
  title_->setText(QString::fromStdString(monthTitle(month)));
}

QString MonthSwitcher::title() const { return title_->text(); }

// Counts from the month last given to setMonth(), so a second step before that call asks for the
// same month again.
void MonthSwitcher::step(int delta) {
  if (onChange_) onChange_(steppedMonth(month_, delta));
}

}  // namespace quelto

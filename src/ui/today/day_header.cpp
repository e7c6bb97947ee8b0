/*
 * Lays out a day's date between two arrow buttons and turns each click into a call of `onSelect`
 * with a day. The constructor does all the work from one model, and the target days are fixed at
 * that point. Nothing here moves the header to the chosen day, so showing another date takes a new
 * header.
 */
#include "ui/today/day_header.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/symbol_icon.h"
#include "ui/today/week_strip_model.h"

namespace quelto {
namespace {

// A Russian source text in the interface language.
QString text(const char* source) { return QString::fromStdString(localized(source)); }

// The button carries an icon and no text, so `label` supplies its wording both as the spoken name
// and as the tip.
QToolButton* stepButton(const char* symbol, const QString& label, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setAutoRaise(true);
  button->setIcon(symbolIcon(symbol, Color::accent, SymbolWeight::semibold));
  button->setIconSize(QSize(22, 22));
  button->setFixedSize(44, 44);
  button->setCursor(Qt::PointingHandCursor);
  setSpokenName(*button, label);
  setNameTip(*button, label);
  return button;
}

}  // namespace

// `onSelect` must hold a callable, since the click handlers run it unchecked. Each handler keeps
// its own copy of it and of its day, because the parameters and `model` are gone once the
// constructor returns.
DayHeader::DayHeader(LocalDate date, LocalDate today, std::function<void(LocalDate)> onSelect, QWidget* parent)
    : QWidget(parent) {
  const DayHeaderModel model = dayHeaderModel(date, today);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* previous = stepButton("chevron.backward", text("Предыдущий день"), this);
  previous->setObjectName(QStringLiteral("previousDay"));
  connect(previous, &QToolButton::clicked, this, [onSelect, day = model.previousDay] { onSelect(day); });
  layout->addWidget(previous);

  // The middle takes all the room between the arrows, so the date stays on
  // one line while it fits and wraps only when it does not.
  auto* middle = new QVBoxLayout;
  middle->setSpacing(2);
  auto* title = new InkLabel(QString::fromStdString(model.dateText));
  title->setFont(textFont(TextStyle::title3, QFont::DemiBold));
  title->setAlignment(Qt::AlignCenter);
  title->setObjectName(QStringLiteral("dayTitle"));
  title->setWordWrap(true);
  title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  middle->addWidget(title);
  // Only one of the two widgets exists: on today there is no `backToToday` button to find by name.
  if (model.isToday) {
    auto* todayLabel = new InkLabel(text("Сегодня"), [] { return Color::accent(); });
    todayLabel->setFont(textFont(TextStyle::footnote));
    todayLabel->setAlignment(Qt::AlignCenter);
    middle->addWidget(todayLabel);
  } else {
    auto* back = new QPushButton(text("Вернуться к сегодня"), this);
    back->setObjectName(QStringLiteral("backToToday"));
    back->setFlat(true);
    back->setFont(textFont(TextStyle::footnote));
    back->setCursor(Qt::PointingHandCursor);
    back->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; }"));
    connect(back, &QPushButton::clicked, this, [onSelect, today] { onSelect(today); });
    middle->addWidget(back, 0, Qt::AlignCenter);
  }
  // Only the middle has a stretch factor, so it takes the spare width: in a header 320 wide the
  // two 44-wide arrows leave 232, less the layout's spacing. Adding it to the installed layout
  // also gives the parentless labels their parent.
  layout->addLayout(middle, 1);

  auto* next = stepButton("chevron.forward", text("Следующий день"), this);
  next->setObjectName(QStringLiteral("nextDay"));
  connect(next, &QToolButton::clicked, this, [onSelect, day = model.nextDay] { onSelect(day); });
  layout->addWidget(next);
}

}  // namespace quelto

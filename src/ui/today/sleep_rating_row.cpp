#include "ui/today/sleep_rating_row.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>

#include "domain/localization.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_settings.h"
#include "platform/settings.h"
#include "ui/components/accessible_names.h"
#include "ui/components/app_style.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/readable_ink.h"

namespace quelto {

SleepRatingRow::SleepRatingRow(ToviCenter& center, std::function<void()> onAnswered, QWidget* parent)
    : QWidget(parent), center_(center), onAnswered_(std::move(onAnswered)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  auto* question = new InkLabel(QString::fromStdString(localized("Как спалось?")), secondaryTextColor);
  question->setFont(textFont(TextStyle::footnote));
  layout->addWidget(question);
  layout->addSpacing(4);
  layout->addStretch(1);
  rested_ = new QPushButton(QString::fromStdString(localized("Выспался")));
  tired_ = new QPushButton(QString::fromStdString(localized("Не выспался")));
  rested_->setObjectName(QStringLiteral("sleep-rested"));
  tired_->setObjectName(QStringLiteral("sleep-tired"));
  for (QPushButton* button : {rested_, tired_}) {
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    layout->addWidget(button);
  }
  onClick(rested_, [this] { answer(false); });
  onClick(tired_, [this] { answer(true); });

  timer_ = new QTimer(this);
  timer_->setInterval(60'000);
  connect(timer_, &QTimer::timeout, this, &SleepRatingRow::reevaluate);
  timer_->start();
  modeWatch_ = center_.settings().observe(kToviSleepModeKey.name, [this] { reevaluate(); });
  ratingWatch_ = center_.observe("sleepRating", [this] { reevaluate(); });
  reevaluate();
  // The answers' colours are set in style sheets: a new theme or accent
  // sets them again at once, not at the next look of the row.
  followLook(this, [this] { restyle(); });
}

void SleepRatingRow::reevaluate() {
  model_ = sleepRatingRowModel(center_, center_.now());
  // A row that has no parent yet would open as a window of its own when
  // shown, taking the activation from the main window: it only stops being
  // hidden on purpose, and shows with the parent it is placed in.
  if (isWindow() && model_.visible) {
    setAttribute(Qt::WA_WState_ExplicitShowHide, false);
  } else {
    setVisible(model_.visible);
  }
  restyle();
}

void SleepRatingRow::restyle() {
  style(rested_, model_.restedSelected());
  style(tired_, model_.tiredSelected());
}

void SleepRatingRow::answer(bool tired) {
  answerSleepQuestion(center_, tired, model_.current, center_.now());
  reevaluate();
  if (onAnswered_) onAnswered_();
}

void SleepRatingRow::style(QPushButton* button, bool selected) {
  QFont font = textFont(TextStyle::footnote, selected ? QFont::DemiBold : QFont::Normal);
  button->setFont(font);
  constexpr double kChosenFill = 0.25;
  constexpr double kPlainFill = 0.35;
  const QColor fill =
      selected ? withOpacity(Color::accent(), kChosenFill) : withOpacity(Color::cardStroke(), kPlainFill);
  const QColor ink =
      selected ? accentPillInk(kChosenFill) : readableOnTint(secondaryTextColor(), Color::cardStroke(), kPlainFill);
  // The faint capsule alone hardly differs from the card: an edge shows
  // where to click, and the chosen answer's edge in the accent shows which
  // one is chosen.
  const QColor edge = selected ? readableInk(Color::accent(), Color::cardFill(), 3.0) : controlEdge();
  button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3;"
                                       " border-radius: 12px; padding: 4px 9px; }")
                            .arg(fill.name(QColor::HexArgb), ink.name(QColor::HexArgb), edge.name()));
  setSpokenDescription(*button, QString::fromStdString(
      localized(selected ? "Нажмите ещё раз, чтобы снять оценку" : "Оценка последнего сна")));
  button->setCheckable(true);
  button->setChecked(selected);
}

}  // namespace quelto

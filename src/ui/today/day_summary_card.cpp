#include "ui/today/day_summary_card.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "mascot/tovi_center.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/progress_ring.h"
#include "ui/mascot/tovi_nod_badge.h"
#include "ui/mascot/tovi_focus_line_view.h"
#include "ui/today/sleep_rating_row.h"

namespace quelto {

DaySummaryCard::DaySummaryCard(const DaySummaryCardModel& model, std::function<void()> onSleepAnswered,
                               std::function<FocusStatus()> focusStatus, QWidget* parent)
    : QWidget(parent) {
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, 4, 0, 4);
  stack->setSpacing(12);
  auto* layout = new QHBoxLayout;
  layout->setContentsMargins(0, 0, 0, 0);
  stack->addLayout(layout);
  layout->setSpacing(18);

  auto* ring = new ProgressRing(86, 10, [] { return Color::positive(); }, this);
  ring->setValue(model.ringValue, false);
  auto* percent = new InkLabel(QString::fromStdString(model.ringLabel));
  percent->setFont(textFont(TextStyle::title3, QFont::DemiBold));
  percent->setAlignment(Qt::AlignCenter);
  ring->setLabel(percent);
  ring->setFixedSize(86, 86);
  layout->addWidget(ring, 0, Qt::AlignVCenter);

  auto* column = new QVBoxLayout;
  column->setSpacing(6);
  auto* caption = new InkLabel(QString::fromStdString(model.caption), secondaryTextColor);
  caption->setFont(textFont(TextStyle::caption));
  caption->setWordWrap(true);
  column->addWidget(caption);
  auto* headline = new InkLabel(QString::fromStdString(model.headline));
  headline->setFont(textFont(TextStyle::headline, QFont::DemiBold));
  headline->setWordWrap(true);
  column->addWidget(headline);
  for (const auto& line : {model.weekLine, model.monthLine}) {
    if (!line) continue;
    auto* label = new InkLabel(QString::fromStdString(*line), secondaryTextColor);
    label->setFont(textFont(TextStyle::footnote));
    column->addWidget(label);
  }
  column->addStretch(1);
  layout->addLayout(column, 1);

  ToviCenter* tovi = ToviCenter::shared();
  if (model.showsMascot && tovi) {
    // The badge hides itself while the mascot is off.
    auto* badge = new ToviNodBadge(this);
    badge->setDone(model.dayComplete);
    layout->addWidget(badge, 0, Qt::AlignTop);
  }
  if (model.showsMascot && tovi && tovi->enabled()) {
    auto* sleep = new SleepRatingRow(*tovi, std::move(onSleepAnswered));
    sleep->setObjectName(QStringLiteral("sleep-question"));
    stack->addWidget(sleep);
    if (focusStatus) stack->addWidget(new ToviFocusLineView(*tovi, std::move(focusStatus), this));
  }

  QString spoken = QString::fromStdString(model.caption + ". " + model.headline);
  setAccessibleName(spoken);
}

}  // namespace quelto

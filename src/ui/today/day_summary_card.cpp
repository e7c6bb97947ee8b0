#include "ui/today/day_summary_card.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/progress_ring.h"

namespace quelto {

DaySummaryCard::DaySummaryCard(const DaySummaryCardModel& model, QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 4, 0, 4);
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

  QString spoken = QString::fromStdString(model.caption + ". " + model.headline);
  setAccessibleName(spoken);
}

}  // namespace quelto

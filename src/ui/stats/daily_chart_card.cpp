/*
 * Shows a period's daily results as bars against a dashed target line, or a sentence when the
 * model is empty. showModel() picks between the two, sets the legend names and passes the model to
 * the nested chart view. There draw() keeps a copy of the model, builds a whole new QChart from
 * it, axes first and then the series attached to them, and swaps it for the old one. A change of
 * look redraws from that copy, so the model needn't be supplied again.
 */
#include "ui/stats/daily_chart_card.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/block_title.h"
#include "ui/components/card_background.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/readable_ink.h"
#include "ui/components/symbol_label.h"
#include "ui/stats/daily_chart_model.h"
#include "ui/stats/stats_cards.h"

namespace quelto {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }
QString text(const char* source) { return QString::fromStdString(localized(source)); }

}  // namespace

class DailyChartCard::Chart : public QChartView {
 public:
  Chart() {
    setRenderHint(QPainter::Antialiasing);
    setFixedHeight(kChartHeight);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("background: transparent"));
    // Drops belong to the block frame around the card.
    setAcceptDrops(false);
    setSpokenName(*this, text("График ежедневных результатов"));
    readAs(*this, QAccessible::Chart);
    // The chart takes its colours as it is drawn: it is drawn again in the
    // new look.
    followLook(this, [this] {
      if (shown_) draw(*shown_);
    });
  }

  void draw(const DailyChartModel& model) {
    // A redraw after a change of look passes the kept copy itself, and the address test avoids
    // assigning it to itself; the first test keeps an empty optional from being dereferenced.
    if (!shown_ || &model != &*shown_) shown_ = model;
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(0, 4, 0, 0));
    chart->setBackgroundRoundness(0);

    const QColor green = Color::positive();
    const QColor gold = Color::highlight();
    const QColor ink = secondaryTextColor();
    const QColor grid = Color::palette(PaletteColor::cardStroke);
    const std::int64_t n = model.dayCount();
    // Right to left the days run from the right, as the week strip and the
    // calendar beside the chart do, and the scale stands on the right.
    const bool mirrored = isRightToLeft();
    // Bars, target points and day labels all get their place here: with n = 7, day 0 lands in slot
    // 0, or in slot 6 when mirrored.
    const auto slot = [&](std::int64_t index) { return static_cast<double>(mirrored ? n - 1 - index : index); };

    // x: the days' slots from −0.5 to n − 0.5, labels only at the chosen days.
    auto* x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Bars are centred on whole numbers, so the half slot on either side gives the first and last
    // their full width: 7 days span −0.5 to 6.5.
    x->setRange(-0.5, static_cast<double>(n) - 0.5);
    x->setStartValue(-0.5);
    // The axis takes its labels in the order they stand from the left.
    std::vector<std::int64_t> labelled = model.xAxisValues();
    // append() drops a label whose value isn't above the previous one. Mirrored with n = 7, days
    // 0, 3 and 6 sit at slots 6, 3 and 0, so only the reversed list rises.
    if (mirrored) std::reverse(labelled.begin(), labelled.end());
    for (std::int64_t i : labelled) x->append(q(model.dayLabel(i)), slot(i));
    x->setGridLineVisible(false);
    x->setLineVisible(false);
    x->setLabelsColor(ink);
    x->setLabelsFont(textFont(TextStyle::caption2));
    chart->addAxis(x, Qt::AlignBottom);

    auto* y = new QCategoryAxis;
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    y->setRange(0, 100);
    y->setStartValue(0);
    for (std::int64_t mark : DailyChartModel::kYMarks) {
      y->append(q(DailyChartModel::percentAxisLabel(mark)), static_cast<double>(mark));
    }
    y->setGridLineColor(grid);
    y->setLineVisible(false);
    y->setLabelsColor(ink);
    y->setLabelsFont(textFont(TextStyle::caption2));
    chart->addAxis(y, mirrored ? Qt::AlignRight : Qt::AlignLeft);

    // Bars: one value per slot; a day without a point stays empty (0).
    auto* bars = new QBarSet(QStringLiteral("current"));
    // The clamp keeps a negative day count from turning into a huge unsigned size.
    std::vector<double> values(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)), 0);
    int pale = -1;
    for (const auto& point : model.current) {
      // An index outside the period would write outside the vector; checking before slot() is
      // enough, as mirroring maps 0…n − 1 onto itself.
      if (point.index < 0 || point.index >= n) continue;
      const auto at = static_cast<std::size_t>(slot(point.index));
      values[at] = point.value;
      if (point.preliminary) pale = static_cast<int>(at);
    }
    // A bar's place in the set is its x value, so zeros are appended too; skipping one would shift
    // the later bars.
    for (double v : values) bars->append(v);
    bars->setColor(green);
    bars->setBorderColor(Qt::transparent);
    // Today's bar is pale, its total not final, yet it stands out from the
    // card as much as a bar has to.
    bars->setSelectedColor(faintestMark(green, Color::cardFill()));
    // A bar set has one colour for its bars, so selection serves to give a single bar another; −1
    // means no day is preliminary.
    if (pale >= 0) bars->selectBar(pale);
    auto* barSeries = new QBarSeries;
    barSeries->setBarWidth(0.6);
    barSeries->append(bars);
    chart->addSeries(barSeries);
    // attachAxis() works only once both the series and the axis belong to the chart.
    barSeries->attachAxis(x);
    barSeries->attachAxis(y);

    // The target: one dashed line through its points, and the points.
    auto* line = new QLineSeries;
    auto* dots = new QScatterSeries;
    for (const auto& point : model.target) {
      line->append(slot(point.index), point.value);
      dots->append(slot(point.index), point.value);
    }
    QPen pen(gold, 1.5);
    // Dash lengths count in pen widths: dividing by the width 1.5 gives 4 pixels drawn and 3 left
    // open. The flat cap adds nothing to them.
    pen.setDashPattern({4 / 1.5, 3 / 1.5});
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(10);
    line->setPen(pen);
    dots->setColor(gold);
    dots->setBorderColor(gold);
    dots->setMarkerSize(5);
    for (QXYSeries* series : {static_cast<QXYSeries*>(line), static_cast<QXYSeries*>(dots)}) {
      chart->addSeries(series);
      series->attachAxis(x);
      series->attachAxis(y);
    }
    QChart* old = this->chart();
    // The view gives up the previous chart here, which leaves it to be deleted below together with
    // its axes and series.
    setChart(chart);
    delete old;
  }

 private:
  std::optional<DailyChartModel> shown_;
};

DailyChartCard::DailyChartCard(QWidget* parent) : QWidget(parent) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  QVBoxLayout* column = nullptr;
  outer->addWidget(makeCard(column, 10, this));
  column->addWidget(new BlockTitle(text("Ежедневные результаты")));
  empty_ = new InkLabel(text("Нет ежедневных действий в этом периоде."), secondaryTextColor);
  empty_->setFont(textFont(TextStyle::subheadline));
  column->addWidget(empty_);

  chartArea_ = new QWidget;
  auto* area = new QVBoxLayout(chartArea_);
  area->setContentsMargins(0, 0, 0, 0);
  area->setSpacing(10);
  chart_ = new Chart;
  area->addWidget(chart_);
  auto* legend = new QHBoxLayout;
  legend->setSpacing(16);
  // The last parameter refers to a member pointer, so showModel() can fill in the label's text
  // later.
  const auto entry = [&](const char* symbol, InkProvider ink, InkLabel*& name) {
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(new SymbolLabel(symbol, ink, 12));
    name = new InkLabel(QString(), ink);
    name->setFont(textFont(TextStyle::caption));
    row->addWidget(name);
    legend->addLayout(row);
  };
  entry("square.fill", Color::positive, currentLegend_);
  entry("circle.dotted", Color::highlight, targetLegend_);
  legend->addStretch(1);
  area->addLayout(legend);
  auto* note = new InkLabel(text("Бледный столбец — сегодняшний день, итог предварительный."), secondaryTextColor);
  note->setFont(textFont(TextStyle::caption2));
  note->setWordWrap(true);
  area->addWidget(note);
  column->addWidget(chartArea_);
}

void DailyChartCard::showModel(const DailyChartModel& model) {
  empty_->setVisible(model.isEmpty());
  chartArea_->setVisible(!model.isEmpty());
  // For an empty model the hidden chart keeps its last model and picture, and the legend its last
  // names.
  if (model.isEmpty()) return;
  currentLegend_->setText(q(model.currentLabel));
  targetLegend_->setText(q(model.targetLabel));
  chart_->draw(model);
}

}  // namespace quelto

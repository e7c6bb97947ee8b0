#pragma once

#include <QWidget>

class QLabel;

namespace quelto {

class InkLabel;
struct DailyChartModel;

// The "Ежедневные результаты" card: the selected period's days as bars
// (today's pale), the comparison target as a dashed line with its points,
// on a 0–100 % scale with marks at 0, 50 and 100, and the legend. Drawn
// with Qt Charts; the chart is rebuilt from the model on every update.
class DailyChartCard : public QWidget {
  Q_OBJECT
 public:
  explicit DailyChartCard(QWidget* parent = nullptr);
  void showModel(const DailyChartModel& model);

  // The chart's height in points.
  static constexpr int kChartHeight = 180;

 private:
  class Chart;
  InkLabel* empty_;
  QWidget* chartArea_;
  Chart* chart_;
  InkLabel* currentLegend_;
  InkLabel* targetLegend_;
};

}  // namespace quelto

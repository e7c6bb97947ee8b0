#pragma once

#include <optional>

#include <QWidget>

#include "ui/components/colors.h"

class QVariantAnimation;

namespace quelto {

// A progress ring: a track in the card stroke colour, an arc in `tint` from
// the top clockwise over `value` (clamped to 0…1; none draws no arc), and an
// optional label widget in the centre. Changes of the value ease out over
// 0.35 seconds.
class ProgressRing : public QWidget {
  Q_OBJECT

 public:
  // `diameter` is the ring's outer size in points.
  explicit ProgressRing(int diameter = 64, double lineWidth = 6, InkProvider tint = Color::accent,
                        QWidget* parent = nullptr);

  // Sets the value; animates towards it unless `animated` is false.
  void setValue(std::optional<double> value, bool animated = true);
  // The fraction of the circle the arc will show once any animation ends.
  double fraction() const { return target_; }
  void setTint(InkProvider tint);
  // The track's colour, asked for as it paints; none: the card stroke at
  // 0.6 opacity, a faint frame for the arc. A ring that may show no arc and
  // still tells something (a day with plans) takes a mark's colour here.
  void setTrackInk(InkProvider ink);
  void setLineWidth(double lineWidth);
  // Centres `label` in the ring; the ring takes ownership (the previous
  // label is deleted).
  void setLabel(QWidget* label);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int diameter_;
  double lineWidth_;
  InkProvider tint_;
  InkProvider trackInk_;
  double shown_ = 0;
  double target_ = 0;
  QVariantAnimation* animation_;
  QWidget* label_ = nullptr;
};

}  // namespace quelto

#pragma once

#include <optional>

#include <QWidget>

#include "ui/components/colors.h"

namespace quelto {

// A thin linear progress bar: a track in the card stroke colour and the
// share `value` (held to 0…1; none draws an empty track) in `tint`.
class LinearBar : public QWidget {
  Q_OBJECT

 public:
  explicit LinearBar(InkProvider tint, QWidget* parent = nullptr);

  void setValue(std::optional<double> value);
  std::optional<double> value() const { return value_; }
  QSize sizeHint() const override { return {60, 6}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  InkProvider tint_;
  std::optional<double> value_;
};

}  // namespace quelto

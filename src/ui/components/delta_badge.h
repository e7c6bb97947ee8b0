#pragma once

#include <cstdint>
#include <optional>

#include <QWidget>

#include "ui/components/component_looks.h"

namespace quelto {

// A change in percentage points as a small capsule: an arrow up, down or an
// equals sign and "+5 п. п.", in the positive, negative or muted colour on a
// faint fill of the same colour. Draws nothing (and is hidden) for none.
// For accessibility one element saying "Рост: 5 п. п.".
class DeltaBadge : public QWidget {
  Q_OBJECT

 public:
  explicit DeltaBadge(std::optional<std::int64_t> points = std::nullopt, QWidget* parent = nullptr);

  void setPoints(std::optional<std::int64_t> points);
  // What is drawn; none when nothing is.
  const std::optional<DeltaBadgeLook>& look() const { return look_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<DeltaBadgeLook> look_;
};

}  // namespace quelto

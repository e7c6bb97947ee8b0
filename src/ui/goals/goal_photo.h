#pragma once

#include <optional>

#include <QImage>
#include <QWidget>

#include "domain/uuid.h"
#include "store/columns.h"

namespace quelto {

// The goal's cover photo decoded from its stored bytes, or a null image when
// there are none or they are no picture Qt can read within its allocation
// limit (a restored backup may hold anything). Each goal's bytes are decoded
// once and kept until they change.
QImage goalPhoto(const Uuid& goal, const std::optional<Bytes>& data);

// The photo, filling its box (cropping the overflow), clipped to a rounded
// rectangle; `borderOpacity` above 0 draws a 1-point inner border in the
// negative colour at that opacity.
class GoalPhotoView : public QWidget {
  Q_OBJECT

 public:
  GoalPhotoView(int height, double cornerRadius, double borderOpacity, QWidget* parent = nullptr);

  // Shows the image, or hides the view for a null one.
  void setImage(const QImage& image);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double cornerRadius_;
  double borderOpacity_;
  QImage image_;
};

}  // namespace quelto

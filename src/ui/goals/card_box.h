#pragma once

#include <QWidget>

namespace quelto {

// The rounded box in the card colour that the goal page's blocks set their
// rows on.
class CardBox : public QWidget {
 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quelto

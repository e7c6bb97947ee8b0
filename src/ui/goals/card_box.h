#pragma once

#include <QMargins>
#include <QWidget>

namespace quelto {

// The rounded box in the card colour that the goal page's blocks set their
// rows on. Its content is inset as a card section's rows are, and the
// block's heading and footer line up with that text (see alignWithCardText),
// so every block of the page reads as one kind of card.
class CardBox : public QWidget {
 public:
  // The margins of the box's own layout: the card section's text inset at
  // the sides, `top` and `bottom` as the block needs.
  static QMargins contentMargins(int top, int bottom);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Sets a block's heading or footer in by the card section's text inset.
void alignWithCardText(QWidget* headingOrFooter);

}  // namespace quelto

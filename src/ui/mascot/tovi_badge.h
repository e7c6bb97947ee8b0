#pragma once

#include <QWidget>

#include "mascot/tovi_figure.h"
#include "mascot/tovi_look.h"

namespace quelto {

// What the round badge shows.
struct ToviBadgeContent {
  ToviEmotion emotion = ToviEmotion::neutral;
  bool glowing = false;
  // False: the simple drawing for small sizes (thicker outlines, larger
  // eyes, fewer details).
  bool detailed = true;
  ToviLook look;
  friend bool operator==(const ToviBadgeContent&, const ToviBadgeContent&) = default;
};

// The small round portrait of the mascot: its head alone, still, on a disc
// in the look's background colour, with an optional warm glow. Square; it
// draws in the largest centred square of its rectangle and carries no
// accessible name (the view that places it names it).
class ToviBadge : public QWidget {
  Q_OBJECT

 public:
  explicit ToviBadge(QWidget* parent = nullptr);

  const ToviBadgeContent& content() const { return content_; }
  void setContent(const ToviBadgeContent& content);

  // Paints the badge into the rectangle (0, 0, width, height) of the
  // painter's current space.
  static void render(QPainter& painter, const ToviBadgeContent& content, double width, double height);

  QSize sizeHint() const override { return {52, 52}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ToviBadgeContent content_;
};

}  // namespace quelto

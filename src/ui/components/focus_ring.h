#pragma once

#include <vector>

#include <QPointer>
#include <QWidget>

namespace quelto {

// The ring drawn around the control that has the keyboard focus: two
// pixels in the accent colour, resolved when painting, so it shows in light
// and dark alike. Fusion draws no focus frame of its own, nor do the flat
// and styled buttons of the screens, so the ring is a widget of its own
// laid over the control's surroundings: it stands in the nearest ancestor
// with room for it (never outside the scrolled content the control lies
// in), follows the control's moves and resizes, hides with it, and takes no
// clicks. It lies just above the control, under whatever is laid over the
// control (a card, a bar). Main thread only.
class FocusRing : public QWidget {
  Q_OBJECT

 public:
  // Distance between the control's edge and the ring's outer edge.
  static constexpr int kMargin = 3;

  FocusRing();

  // Goes around `target`, or hides when it is null or a window.
  void follow(QWidget* target);
  QWidget* target() const { return target_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void place();
  void stackOverTarget();
  void stopWatching();

  QPointer<QWidget> target_;
  std::vector<QPointer<QWidget>> watched_;
};

}  // namespace quelto

#pragma once

#include <optional>
#include <string>

#include <QWidget>

#include "domain/instant.h"
#include "mascot/tovi_figure.h"
#include "mascot/tovi_look.h"
#include "mascot/tovi_motion.h"
#include "platform/subscription.h"

class QTimer;

namespace quelto {

class Clock;

// Paints one frame: fits the 200 × 220 design space centred into the
// canvas, draws the backdrop (never mirrored) and the figure, the right
// three-quarter view as the left one mirrored about x = 100.
void drawToviCanvas(QPainter& painter, const ToviFrame& frame, double width, double height);

// The one view that shows the whole mascot. It plays its scene from
// `startedAt` against the clock while it is shown and animated (about every
// 16 ms, at most 12 frames a second asleep); otherwise it paints the scene's
// end pose once per change. Its accessible name is "Тови: " and the scene's
// title. Without a clock of its own it asks the shared mascot centre for the
// time, and the system clock without one.
class ToviView : public QWidget {
  Q_OBJECT

 public:
  explicit ToviView(QWidget* parent = nullptr);

  void setScene(ToviScene scene);
  // None: the scene's own emotion for its progress.
  void setEmotion(std::optional<ToviEmotion> emotion);
  void setFacing(ToviFacing facing);
  void setBadge(std::optional<std::string> badge);
  // A new start restarts the scene.
  void setStartedAt(std::optional<Instant> startedAt);
  void setAnimated(bool animated);
  void setLook(const ToviLook& look);
  void setShowsBackdrop(bool shows);
  // The desktop asks for reduced motion: the end pose, still.
  void setReducedMotion(bool reduced);
  // The clock to play against; must outlive the view.
  void setClock(const Clock* clock);

  ToviScene scene() const { return scene_; }
  // Whether the scene plays (animated, started and motion allowed).
  bool plays() const;
  // Whether the repaint timer runs now (only while shown and playing).
  bool isTicking() const;
  // Milliseconds between repaints while ticking.
  int tickInterval() const;
  // The scene's clock at the clock's present moment.
  ToviClockReading frameClock() const;
  // The frame painted now.
  ToviFrame currentFrame() const;
  // Paints the view's current frame into a canvas of the given size.
  void renderFrame(QPainter& painter, double width, double height) const;

  QSize sizeHint() const override { return {200, 220}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return width * 220 / 200; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void changed();
  Instant now() const;

  ToviScene scene_ = ToviScene::idle;
  std::optional<ToviEmotion> emotion_;
  ToviFacing facing_ = ToviFacing::front;
  std::optional<std::string> badge_;
  std::optional<Instant> startedAt_;
  bool animated_ = true;
  ToviLook look_;
  bool showsBackdrop_ = true;
  bool reducedMotion_ = false;
  const Clock* clock_ = nullptr;
  QTimer* timer_;
  Subscription motionWatch_;
};

}  // namespace quelto

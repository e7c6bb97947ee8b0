#pragma once

#include <memory>
#include <vector>

#include <QElapsedTimer>
#include <QWidget>

#include "mascot/tovi_icon_model.h"
#include "platform/subscription.h"

class QTimer;

namespace quelto {

class ToviIcon;

// The mascot's badge on today's summary card: a 52-point glyph that shows
// whether the day is done and nods at every ordinary mark. A nod wakes it for
// 4 seconds with the nod's emotion; the nod itself plays only while the
// mascot may move ("toviAnimation" on, no reduced motion). With the mascot
// off ("toviEnabled") it is hidden and takes no space. It reads the shared
// mascot centre; without one it shows the glyph and never nods.
class ToviNodBadge : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kIconSize = 52;

  explicit ToviNodBadge(QWidget* parent = nullptr);
  ~ToviNodBadge() override;

  // Whether the day's plan is done: a happy, glowing glyph on green.
  void setDone(bool done);
  // The desktop asks for reduced motion: no nod plays.
  void setReducedMotion(bool reduced);

  bool isAwake() const;
  bool isNodding() const;
  ToviIcon* icon() const { return icon_; }

 private:
  void nod();
  // Plays the nod from `elapsed` seconds in, when the mascot may move.
  void playNod(double elapsed);
  void restart();
  void refreshIcon();
  void refreshEnabled();
  void stepNod();

  ToviIcon* icon_;
  QTimer* nodTimer_;
  QElapsedTimer nodClock_;
  double nodOffset_ = 0;
  bool done_ = false;
  bool reducedMotion_ = false;
  std::unique_ptr<ToviNodWake> wake_;
  std::vector<Subscription> watches_;
};

}  // namespace quelto

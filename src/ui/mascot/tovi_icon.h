#pragma once

#include <vector>

#include <QWidget>

#include "mascot/tovi_icon_model.h"
#include "platform/scheduler.h"
#include "platform/subscription.h"

namespace quelto {

// The small round mascot glyph. It follows the mascot's day by itself from
// the shared mascot and look centres: sleepy inside the sleep window, tired
// after a night rated tired, waking just after the window, and dressed by the
// look schedule. It reads them again every 30 seconds and whenever they
// change. Without the shared centres it shows the request as awake in the
// default look. Hidden from accessibility: whoever places it names it.
class ToviIcon : public QWidget {
  Q_OBJECT

 public:
  explicit ToviIcon(QWidget* parent = nullptr);
  ~ToviIcon() override;

  void setEmotion(ToviEmotion emotion);
  void setGlowing(bool glowing);
  // The diameter in points; the widget is at least this large and draws the
  // glyph centred.
  void setIconSize(double size);
  void setReacting(bool reacting);
  void setCalm(bool calm);
  // The nod's pose, applied about the glyph's centre.
  void setPose(const NodPose& pose);

  const ToviIconRequest& request() const { return request_; }
  const ToviIconFace& face() const { return face_; }
  // Reads the centres again now.
  void reread();

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void scheduleReread();
  void change(ToviIconRequest request);

  ToviIconRequest request_;
  ToviIconFace face_;
  NodPose pose_;
  ScheduledTask rereadTask_;
  std::vector<Subscription> watches_;
};

}  // namespace quelto

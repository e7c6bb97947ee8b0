#include "ui/components/first_frame.h"

#include <utility>

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace quelto {
namespace {

class FirstFrameWatch : public QObject {
 public:
  FirstFrameWatch(QWidget& widget, std::function<void()> work) : QObject(&widget), work_(std::move(work)) {
    QWidget* window = widget.window();
    // A window not shown yet gets its native window now, to be watched.
    if (window->windowHandle() == nullptr) (void)window->winId();
    QWindow* handle = window->windowHandle();
    if (handle != nullptr && !handle->isExposed()) {
      handle->installEventFilter(this);
    } else {
      QTimer::singleShot(0, this, [this] { run(); });
    }
    QTimer::singleShot(kFirstFrameWaitMs, this, [this] { run(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      watched->removeEventFilter(this);
      // Queued: the expose is painted and shown before the work starts.
      QTimer::singleShot(0, this, [this] { run(); });
    }
    return false;
  }

 private:
  void run() {
    if (!work_) return;
    const std::function<void()> work = std::exchange(work_, nullptr);
    deleteLater();
    work();
  }

  std::function<void()> work_;
};

}  // namespace

void runAfterFirstFrame(QWidget& widget, std::function<void()> work) { new FirstFrameWatch(widget, std::move(work)); }

}  // namespace quelto

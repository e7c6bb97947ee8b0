#pragma once

#include <functional>

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace quelto {

// A screen's redraw after a save or a new day, run at once while the screen
// may be on view and held while it is hidden on purpose (a tab that is not
// the selected one): the held redraw runs once, just before the screen shows
// again. So a save redraws only the tab the person looks at, and the other
// tabs catch up when they are opened, never showing an old figure.
//
// A screen never hidden on purpose (made but not shown yet, as in tests)
// redraws at once, as it would without this. Main thread only; lives as a
// child of the screen.
//
//   redraw_ = new RefreshWhenShown(this, [this] { refresh(); });
//   redraw_->request();  // in setInputs
class RefreshWhenShown : public QObject {
 public:
  RefreshWhenShown(QWidget* screen, std::function<void()> refresh);

  // Redraws now, or once the hidden screen shows again.
  void request();
  // Whether a redraw waits for the screen to show.
  bool pending() const { return pending_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The screen itself or the widget around it that is hidden on purpose.
  QWidget* hiddenHolder() const;

  QWidget* screen_;
  // The hidden widget whose showing runs the held redraw.
  QPointer<QWidget> watched_;
  std::function<void()> refresh_;
  bool pending_ = false;
};

}  // namespace quelto

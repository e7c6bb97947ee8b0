#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace quelto {

// Keeps what shows the pointer's hover (a row's quick buttons, a hovered
// cell or button) with the pointer when a page moves under it, by one event
// filter on the application. Qt tells widgets the pointer came or went only
// as the pointer moves: a page scrolled by the wheel, a key or a program
// would leave a row's buttons drawn where the pointer no longer is, and
// none on the row now under it. Once a scrolled page has moved, the window
// under a still pointer is told the pointer is where it is, as if it had
// moved there. Main thread only; a QApplication must exist.
class PointerHover : public QObject {
  Q_OBJECT

 public:
  // Installs the filter on the running application; later calls do nothing.
  static void install();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PointerHover();
  // Tells `window`, once the events now waiting are handled, where the
  // pointer is.
  void followLater(QWidget* window);
  void follow(QWidget* window);

  // The window the pointer was last seen over, and where.
  QPointer<QWidget> pointerWindow_;
  QPoint pointer_;
  bool pending_ = false;
};

}  // namespace quelto

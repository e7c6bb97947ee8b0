#pragma once

#include <vector>

#include <QObject>
#include <QPointer>
#include <QWidget>

class QRect;

namespace quelto {

// Keeps what opens over a window inside that window, by one event filter on
// the application:
// - a menu or a picker's list that pops up (a page's «•••» menu, a row's
//   context menu, a choice's list) stands inside the window it belongs to
//   wherever it fits there: Qt keeps it on the screen only, so a menu of a
//   button at the window's right edge would hang past that edge;
// - a picker's list is as wide as its widest choice, up to the window's
//   width, so every choice reads whole instead of cut in its middle;
// - a sheet or another dialog over a window opens inside it where Qt's
//   own placing would leave it standing past an edge, and is taken along
//   when the window moves away from under it.
// Main thread only; a QApplication must exist.
class InsideWindow : public QObject {
  Q_OBJECT

 public:
  // Installs the filter on the running application; later calls do nothing.
  static void install();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  InsideWindow();
  // Moves `sheet` the least that brings it inside `room` (global).
  static void place(QWidget& sheet, const QRect& room);

  // The sheets placed while they are open, to take along when their window
  // moves; a closed or deleted one is dropped at the next move.
  std::vector<QPointer<QWidget>> sheets_;
};

}  // namespace quelto

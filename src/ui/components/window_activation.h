#pragma once

#include <functional>

#include <QObject>
#include <QPointer>

class QWidget;

namespace quelto {

// Tells a widget inside a window when that window becomes active or stops
// being active. Qt sends its activation change only to the top-level window,
// so a widget laid inside another (the root view inside the main window, the
// reaction card inside the root view) never sees it in its own events: this
// watches the top-level window that holds the widget instead, and follows
// the widget when it is moved into another window. Main thread only. The
// widget keeps it as its last member, so that it goes before anything its
// callback reads.
//
//   activation_ = std::make_unique<WindowActivation>(*this, [this](bool active) { ... });
class WindowActivation : public QObject {
 public:
  // `onChange` runs with the window's new state after each activation change.
  WindowActivation(QWidget& widget, std::function<void(bool active)> onChange);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Watches the window that holds the widget now.
  void follow();

  QWidget& widget_;
  QPointer<QWidget> window_;
  std::function<void(bool)> onChange_;
};

}  // namespace quelto

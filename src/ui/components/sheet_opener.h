#pragma once

#include <QObject>
#include <QPointer>

class QDialog;
class QWidget;

namespace quelto {

// Gives the keyboard back to what opened a sheet once the sheet closes, by
// one event filter on the application: the control last clicked in the
// window under the sheet when the mouse opened it (the nearest control the
// keyboard reaches, such as the row whose menu was asked for), the focused
// control when a key did. Qt would hand the focus back to whatever held it
// before the click, however far away on the page, or to the window's first
// field when nothing did; a field that brings itself into view as it takes
// the focus would then move the page under the pointer. The focus given
// back moves no page. Nothing is given back to a control that is gone,
// hidden or disabled meanwhile. Main thread only; a QApplication must
// exist.
class SheetOpener : public QObject {
  Q_OBJECT

 public:
  // Installs the filter on the running application; later calls do nothing.
  static void install();

  // The control `sheet` gives the keyboard back to as it closes; null when
  // none is known.
  static QWidget* openerOf(const QDialog& sheet);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  SheetOpener();
  void sheetShown(QDialog& sheet);

  // The control of a window outside popups that the last mouse press was
  // on, while no key was pressed after it.
  QPointer<QWidget> clicked_;
};

}  // namespace quelto

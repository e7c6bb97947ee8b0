#include "app/main_window.h"

namespace quelto {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Квелто"));
  resize(kDefaultWidth, kDefaultHeight);
}

}  // namespace quelto

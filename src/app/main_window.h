#pragma once

#include <QMainWindow>

namespace quelto {

// The application's one window: "Квелто", 1100×760 by default.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kDefaultWidth = 1100;
  static constexpr int kDefaultHeight = 760;

  explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace quelto

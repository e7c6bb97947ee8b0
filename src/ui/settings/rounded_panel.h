#pragma once

#include <QWidget>

namespace quelto {

// A box of a given corner radius filled with the card colour, resolved at
// each paint; its children are laid out over it.
class RoundedPanel : public QWidget {
  Q_OBJECT

 public:
  explicit RoundedPanel(double cornerRadius, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  double cornerRadius_;
};

}  // namespace quelto

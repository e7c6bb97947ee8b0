#pragma once

#include <QWidget>

namespace quelto {

// A hairline between two rows of a list, starting `leadingIndent` points
// from the leading edge.
class LanguageDivider : public QWidget {
  Q_OBJECT

 public:
  explicit LanguageDivider(int leadingIndent, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int leadingIndent_;
};

}  // namespace quelto

#pragma once

#include <QWidget>

class QHBoxLayout;

namespace quelto {

// Keeps its content at most `maxWidth` points wide: in a wider space it adds
// equal margins on both sides (half the excess each), in a narrower one
// none. Its own background, if any, still reaches both edges.
class ReadableContentWidth : public QWidget {
  Q_OBJECT

 public:
  // Takes ownership of `content`.
  ReadableContentWidth(QWidget* content, int maxWidth, QWidget* parent = nullptr);

  int maxWidth() const { return maxWidth_; }
  // The margin now on each side.
  int sideMargin() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QHBoxLayout* layout_;
  int maxWidth_;
};

}  // namespace quelto

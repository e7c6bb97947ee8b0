#pragma once

#include <array>

#include <QBoxLayout>

namespace quelto {

// A box layout that remembers its height for the last few widths.
//
// Qt asks a layout with word-wrapped rows for its height at two widths in
// one pass: the width it gets and the width of its size hint. A plain box
// layout keeps one answer, and the minimum height for a width is not kept
// by the widget items at all, so every relayout after a click measured
// every row and every wrapped label of a long list again, twice. Used for
// lists of rows and for the rows themselves, it stops that walk at the
// first layout whose contents did not change. Main thread only.
class MemoBoxLayout : public QBoxLayout {
 public:
  explicit MemoBoxLayout(Direction direction, QWidget* parent = nullptr) : QBoxLayout(direction, parent) {}

  int heightForWidth(int width) const override;
  int minimumHeightForWidth(int width) const override;
  void invalidate() override;

 private:
  struct Heights {
    int width = -1;
    int height = -1;
    int minimum = -1;
  };
  const Heights& heights(int width) const;

  mutable std::array<Heights, 4> kept_{};
  mutable std::size_t next_ = 0;
};

}  // namespace quelto

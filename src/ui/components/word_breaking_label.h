#pragma once

#include "ui/components/ink_label.h"

class QTextLayout;

namespace quelto {

// A wrapping label for a narrow column of names: it breaks lines between
// words and, where one word alone is wider than the column (a long compound
// in Finnish or German), inside that word, so no name runs past the column;
// or, once told to keep words whole, ends such a word with an ellipsis
// instead («Morgengymna…», never «Morgengymnasti / k»). Its height follows
// the lines it needs at a given width, up to its maximum number of lines
// when it has one; given less, it shows the lines that fit and ends the
// last with an ellipsis. Its work is linear in the text's length, whatever
// the length of its words.
class WordBreakingLabel : public InkLabel {
  Q_OBJECT

 public:
  explicit WordBreakingLabel(const QString& text = {}, InkProvider ink = primaryTextColor, QWidget* parent = nullptr);

  // Breaks lines only where the text allows a line break (between words,
  // after a hyphen, between most Chinese or Japanese characters); a word
  // wider than the label is cut short with an ellipsis. Whoever shows such a
  // label gives the whole text as its tooltip.
  void keepWordsWhole();
  // At most `count` lines are shown, the last ending with an ellipsis when
  // the text goes on; 0 (the default): no limit.
  void setMaximumLineCount(int count);
  int maximumLineCount() const { return maximumLines_; }

  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Lays the text out in lines no wider than `width`; returns the height of
  // the lines shown (all of them, or the maximum number).
  int layOut(QTextLayout& layout, int width) const;

  bool wholeWords_ = false;
  int maximumLines_ = 0;
};

}  // namespace quelto

#pragma once

#include "ui/components/ink_label.h"

class QTextLayout;

namespace quelto {

// A wrapping label for a narrow column of names: it breaks lines between
// words and, where one word alone is wider than the column (a long compound
// in Finnish or German), inside that word, so no name runs past the column.
// Its height follows the lines it needs at a given width; given less, it
// shows the lines that fit and ends the last with an ellipsis. Its work is
// linear in the text's length, whatever the length of its words.
class WordBreakingLabel : public InkLabel {
  Q_OBJECT

 public:
  explicit WordBreakingLabel(const QString& text = {}, InkProvider ink = primaryTextColor, QWidget* parent = nullptr);

  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Lays the text out in lines no wider than `width`; returns its height.
  int layOut(QTextLayout& layout, int width) const;
};

}  // namespace quelto

#pragma once

#include <vector>

#include <QLayout>

namespace quelto {

// Lays its widgets out in reading order on lines that wrap where the next
// one would pass the layout's side, as words on a page: chips whose texts
// differ in length in every language fill each line as far as it goes
// instead of standing in columns as wide as the widest. A widget wider than
// the whole line gets a line of its own, at the line's width. Its height
// follows its width.
class FlowLayout : public QLayout {
 public:
  explicit FlowLayout(QWidget* parent = nullptr, int spacing = 8);
  ~FlowLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Places the items in `rect` (or only measures when `apply` is false);
  // returns the height they take.
  int arrange(const QRect& rect, bool apply) const;

  std::vector<QLayoutItem*> items_;
  int spacing_;
};

}  // namespace quelto

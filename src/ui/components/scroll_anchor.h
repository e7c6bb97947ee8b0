#pragma once

#include <utility>
#include <vector>

#include <QPointer>

class QScrollArea;
class QWidget;

namespace quelto {

// Keeps what a person is looking at in place while a page changes around
// it, such as a card that appears above the row just clicked. Made before
// the change, it notes the widget at the top of the scroll area's view and
// where it stands; when it goes, it lays the page out and scrolls by as
// much as that widget moved. At the top of the page it holds nothing, so
// what appears there is seen.
//
//   {
//     const ScrollAnchor keep(scroll);
//     refreshBlocks();
//   }  // the rows in view stay where they were
class ScrollAnchor {
 public:
  explicit ScrollAnchor(QScrollArea* area);
  ScrollAnchor(const ScrollAnchor&) = delete;
  ScrollAnchor& operator=(const ScrollAnchor&) = delete;
  ~ScrollAnchor();

 private:
  QPointer<QScrollArea> area_;
  // The widget at the top of the view and its ancestors up to the page, each
  // with its top in the page: the innermost that is still shown anchors.
  std::vector<std::pair<QPointer<QWidget>, int>> chain_;
};

}  // namespace quelto

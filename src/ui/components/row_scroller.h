#pragma once

#include <QPointer>
#include <QScrollArea>
#include <QString>

namespace quelto {

// Lets the day content scroll a habit row of the Today screen into view.
// The screen keeps one for its lifetime; its owner sets the scroll area that
// holds the rows once it is laid out. Rows are found by their object name.
class RowScroller {
 public:
  // The scroll area that holds the rows; none at first. Setting it redraws
  // nothing.
  void setProxy(QScrollArea* proxy) { proxy_ = proxy; }
  QScrollArea* proxy() const { return proxy_; }

  // Scrolls so that the centre of the row named `rowId` is at the centre of
  // the view, animated or at once as the caller asks. Returns false, doing
  // nothing, while there is no scroll area or no such row.
  bool scrollTo(const QString& rowId, bool animated = false);

 private:
  QPointer<QScrollArea> proxy_;
};

}  // namespace quelto

#include "ui/components/scroll_anchor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace quelto {

namespace {

// Lets the change settle now: widgets placed in shown layouts show through
// queued calls, and every layout then runs, so the page's widgets stand
// where the change put them.
void layOutNow() {
  for (int pass = 0; pass < 3; ++pass) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  }
}

}  // namespace

ScrollAnchor::ScrollAnchor(QScrollArea* area) : area_(area) {
  QWidget* page = area != nullptr ? area->widget() : nullptr;
  if (page == nullptr || !area->isVisible()) return;
  const int top = area->verticalScrollBar()->value();
  if (top <= 0) return;
  // The first widget a little below the view's top edge, across its middle.
  const int middle = page->width() / 2;
  QWidget* at = nullptr;
  for (int below = 1; at == nullptr && below < area->viewport()->height(); below += 12) {
    at = page->childAt(QPoint(middle, top + below));
  }
  for (QWidget* widget = at; widget != nullptr && widget != page; widget = widget->parentWidget()) {
    chain_.emplace_back(widget, widget->mapTo(page, QPoint(0, 0)).y());
  }
}

ScrollAnchor::~ScrollAnchor() {
  if (!area_ || chain_.empty() || area_->widget() == nullptr) return;
  layOutNow();
  QWidget* page = area_->widget();
  for (const auto& [widget, before] : chain_) {
    if (!widget || !widget->isVisible() || !page->isAncestorOf(widget)) continue;
    const int moved = widget->mapTo(page, QPoint(0, 0)).y() - before;
    if (moved != 0) area_->verticalScrollBar()->setValue(area_->verticalScrollBar()->value() + moved);
    return;
  }
}

}  // namespace quelto

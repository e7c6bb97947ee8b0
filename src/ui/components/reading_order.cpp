#include "ui/components/reading_order.h"

#include <algorithm>
#include <tuple>

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QSet>
#include <QWidget>

namespace quelto {
namespace {

// Appends the widgets `layout` places, in reading order, to `out`.
void placedWidgets(QLayout& layout, std::vector<QWidget*>& out) {
  std::vector<QLayoutItem*> items;
  items.reserve(static_cast<std::size_t>(layout.count()));
  if (auto* grid = qobject_cast<QGridLayout*>(&layout)) {
    std::vector<std::tuple<int, int, int>> cells;  // row, column, index
    for (int i = 0; i < grid->count(); ++i) {
      int row = 0;
      int column = 0;
      int rows = 0;
      int columns = 0;
      grid->getItemPosition(i, &row, &column, &rows, &columns);
      cells.emplace_back(row, column, i);
    }
    std::sort(cells.begin(), cells.end());
    for (const auto& [row, column, index] : cells) items.push_back(grid->itemAt(index));
  } else if (auto* form = qobject_cast<QFormLayout*>(&layout)) {
    std::vector<std::tuple<int, int, int>> cells;  // row, role, index
    for (int i = 0; i < form->count(); ++i) {
      int row = 0;
      QFormLayout::ItemRole role = QFormLayout::LabelRole;
      form->getItemPosition(i, &row, &role);
      cells.emplace_back(row, static_cast<int>(role), i);
    }
    std::sort(cells.begin(), cells.end());
    for (const auto& [row, role, index] : cells) items.push_back(form->itemAt(index));
  } else {
    for (int i = 0; i < layout.count(); ++i) items.push_back(layout.itemAt(i));
    // A box laid from its end reads from its last item.
    if (auto* box = qobject_cast<QBoxLayout*>(&layout);
        box != nullptr && (box->direction() == QBoxLayout::RightToLeft || box->direction() == QBoxLayout::BottomToTop)) {
      std::reverse(items.begin(), items.end());
    }
  }
  for (QLayoutItem* item : items) {
    if (item == nullptr) continue;
    if (QWidget* widget = item->widget()) {
      out.push_back(widget);
    } else if (QLayout* inner = item->layout()) {
      placedWidgets(*inner, out);
    }
  }
}

// The children of `parent` in reading order; how many of them its layout
// places goes to `placed`.
std::vector<QWidget*> orderedChildren(QWidget& parent, std::size_t& placed) {
  std::vector<QWidget*> ordered;
  if (QLayout* layout = parent.layout()) placedWidgets(*layout, ordered);
  QSet<QWidget*> seen;
  std::vector<QWidget*> children;
  children.reserve(ordered.size());
  for (QWidget* widget : ordered) {
    if (widget->parentWidget() == &parent && !widget->isWindow() && !seen.contains(widget)) {
      seen.insert(widget);
      children.push_back(widget);
    }
  }
  placed = children.size();
  for (QObject* object : parent.children()) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget != nullptr && !widget->isWindow() && !seen.contains(widget)) children.push_back(widget);
  }
  return children;
}

// Moves the first `placed` of `ordered` into that order among the children
// of `parent`, the others keeping their places.
void restack(QWidget& parent, const std::vector<QWidget*>& ordered, std::size_t placed) {
  if (placed < 2) return;
  QHash<const QObject*, qsizetype> index;
  const QObjectList& children = parent.children();
  for (qsizetype i = 0; i < children.size(); ++i) index.insert(children[i], i);
  bool inOrder = true;
  for (std::size_t i = 1; i < placed && inOrder; ++i) inOrder = index.value(ordered[i - 1]) < index.value(ordered[i]);
  if (inOrder) return;
  // From the end: each widget goes just before the one after it, unless it
  // already is before it.
  for (std::size_t i = placed - 1; i-- > 0;) {
    const QObjectList& now = parent.children();
    if (now.indexOf(ordered[i]) > now.indexOf(ordered[i + 1])) ordered[i]->stackUnder(ordered[i + 1]);
  }
}

void chain(QWidget*& previous, QWidget* stop) {
  if ((stop->focusPolicy() & Qt::TabFocus) == 0) return;
  if (previous != nullptr) QWidget::setTabOrder(previous, stop);
  previous = stop;
}

// The widget that takes the focus for `widget` when it has one of its own
// among its children (a tab widget's bar, a picker's text field); null for
// none.
QWidget* innerStop(QWidget& widget) {
  QWidget* proxy = widget.focusProxy();
  if (proxy == nullptr || !widget.isAncestorOf(proxy)) return nullptr;
  while (proxy->focusProxy() != nullptr && proxy->isAncestorOf(proxy->focusProxy())) proxy = proxy->focusProxy();
  return proxy;
}

// Only widgets without a focus proxy are chained: they are the ones Tab
// stops at, and Qt moves them alone, not with the widgets after them.
void arrange(QWidget& parent, QWidget*& previous, const QWidget* skipped) {
  std::size_t placed = 0;
  const std::vector<QWidget*> children = orderedChildren(parent, placed);
  restack(parent, children, placed);
  for (QWidget* child : children) {
    if (child == skipped) continue;
    if (child->focusProxy() != nullptr) {
      // A part whose focus goes to its container (a number field's text, a
      // scroll area's view) is no stop itself, but may hold some.
      QWidget* inner = innerStop(*child);
      if (inner != nullptr) chain(previous, inner);
      arrange(*child, previous, inner != nullptr ? child->focusProxy() : nullptr);
      continue;
    }
    chain(previous, child);
    arrange(*child, previous, nullptr);
  }
}

}  // namespace

void followReadingOrder(QWidget& root) {
  QWidget* previous = nullptr;
  arrange(root, previous, nullptr);
}

}  // namespace quelto

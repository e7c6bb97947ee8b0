#include "ui/components/keyed_rows.h"

#include <unordered_map>

#include <QApplication>

#include "ui/components/memo_box_layout.h"

namespace quelto {
namespace {

// Retires a widget that left: it may be running the action that removed it,
// so it goes once control returns to the event loop.
void retire(QWidget* widget) {
  widget->hide();
  widget->deleteLater();
}

// A row's widget may hide itself (a notice that is off, an empty strip):
// placing it must not undo that. Only a widget that was never hidden on
// purpose is shown at once, rather than when the event loop gets to it.
void showUnlessHidden(QWidget* widget) {
  if (widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide)) return;
  widget->show();
}

bool holdsFocus(const QWidget* widget) {
  const QWidget* focus = QApplication::focusWidget();
  return focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
}

}  // namespace

KeyedRows::KeyedRows(QBoxLayout::Direction direction, QWidget* parent)
    : QWidget(parent), layout_(new MemoBoxLayout(direction, this)) {
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
}

QWidget* KeyedRows::find(std::string_view key) const {
  for (const Entry& entry : entries_) {
    if (entry.key == key) return entry.widget;
  }
  return nullptr;
}

std::vector<QWidget*> KeyedRows::widgets() const {
  std::vector<QWidget*> all;
  all.reserve(entries_.size());
  for (const Entry& entry : entries_) all.push_back(entry.widget);
  return all;
}

void KeyedRows::reconcile(std::vector<Row> rows) {
  std::unordered_map<std::string, Entry> old;
  old.reserve(entries_.size());
  for (Entry& entry : entries_) old.emplace(entry.key, std::move(entry));
  entries_.clear();
  entries_.reserve(rows.size());

  for (Row& row : rows) {
    Entry entry;
    entry.key = row.key;
    entry.model = row.model;
    const auto found = old.find(row.key);
    if (found != old.end()) {
      QWidget* widget = found->second.widget;
      const bool unchanged = found->second.model && row.model &&
                             (found->second.model == row.model ||
                              (row.same != nullptr && row.same(found->second.model.get(), row.model.get())));
      if (unchanged || (row.update && row.update(widget))) {
        entry.widget = widget;
      } else {
        // Remade: the focus goes to the same control of the new row.
        const bool focused = holdsFocus(widget);
        const QString focusName = focused ? QApplication::focusWidget()->objectName() : QString();
        entry.widget = row.make();
        delete layout_->replaceWidget(widget, entry.widget);  // the old item is ours to free
        showUnlessHidden(entry.widget);
        if (focused) {
          QWidget* target = focusName.isEmpty() ? nullptr : entry.widget->findChild<QWidget*>(focusName);
          (target != nullptr ? target : entry.widget)->setFocus(Qt::OtherFocusReason);
        }
        layout_->removeWidget(widget);
        retire(widget);
      }
      old.erase(found);
    } else {
      entry.widget = row.make();
    }
    entries_.push_back(std::move(entry));
  }

  for (auto& [key, entry] : old) {
    layout_->removeWidget(entry.widget);
    retire(entry.widget);
  }
  // Only rows out of place move; moving keeps a widget (and its focus).
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    QWidget* widget = entries_[i].widget;
    const int index = static_cast<int>(i);
    // Most rows stay where they are: that is looked at first, without a
    // search through the layout.
    const QLayoutItem* placed = layout_->itemAt(index);
    if (placed != nullptr && placed->widget() == widget) continue;
    if (layout_->indexOf(widget) >= 0) layout_->removeWidget(widget);
    layout_->insertWidget(index, widget);
    showUnlessHidden(widget);
  }
}

}  // namespace quelto

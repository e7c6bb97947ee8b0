#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QBoxLayout>
#include <QWidget>

namespace quelto {

// Rows of a box layout kept by key: a sync updates the rows whose key stays,
// makes rows only for new keys, drops rows whose key went, and moves rows
// only when their place changed, so nothing that stays is rebuilt. Unlike
// the shared KeyedRows it lives inside a layout the caller owns (a card's
// column after its title) and always updates the rows that stay.
//
//   RowsByKey<HabitRowView> rows(layout, 1);  // after the card's title
//   rows.sync(keys, [&](const std::string&) { return new HabitRowView; },
//             [&](HabitRowView* row, std::size_t i) { row->show(model.rows[i]); });
template <typename Row>
class RowsByKey {
 public:
  // Rows start at `firstIndex` of `layout`; items before it are left alone.
  explicit RowsByKey(QBoxLayout* layout = nullptr, int firstIndex = 0) : layout_(layout), first_(firstIndex) {}
  // Sets the layout of a list made before it; call before the first sync.
  void attach(QBoxLayout* layout, int firstIndex = 0) {
    layout_ = layout;
    first_ = firstIndex;
  }

  void sync(const std::vector<std::string>& keys, const std::function<Row*(const std::string&)>& make,
            const std::function<void(Row*, std::size_t)>& update) {
    std::map<std::string, Row*> next;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      Row* row = nullptr;
      if (const auto found = rows_.find(keys[i]); found != rows_.end()) {
        row = found->second;
        rows_.erase(found);
      } else {
        row = make(keys[i]);
      }
      update(row, i);
      const int place = first_ + static_cast<int>(i);
      if (layout_->indexOf(row) != place) {
        layout_->removeWidget(row);
        layout_->insertWidget(place, row);
      }
      row->show();
      next.emplace(keys[i], row);
    }
    for (auto& [key, row] : rows_) {
      layout_->removeWidget(row);
      row->hide();
      row->deleteLater();
    }
    rows_ = std::move(next);
  }

  std::size_t size() const { return rows_.size(); }
  // The row of a key; null when none.
  Row* find(const std::string& key) const {
    const auto found = rows_.find(key);
    return found == rows_.end() ? nullptr : found->second;
  }

 private:
  QBoxLayout* layout_ = nullptr;
  int first_ = 0;
  std::map<std::string, Row*> rows_;
};

}  // namespace quelto

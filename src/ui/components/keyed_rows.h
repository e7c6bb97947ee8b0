#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QBoxLayout>
#include <QWidget>

namespace quelto {

// A column (or line) of widgets keyed by identity that a screen reconciles
// with its model after every save or tick, instead of rebuilding: a row whose
// key stays keeps its widget, so focus, the text cursor, hover, selection and
// scroll survive; a row whose model is unchanged is not touched at all; only
// rows that came or went are made or dropped, and rows that moved are moved.
//
//   rows->reconcile({keyedRow<HabitRowModel>(id, model, makeRow, updateRow), ...});
//
// A row that cannot be updated in place is remade; if the focus was inside
// it, the focus moves to the child of the new row with the same object name
// (or to the new row), never elsewhere. Widgets that leave are deleted later,
// so a row may run the action that removes it. Main thread only.
class KeyedRows : public QWidget {
  Q_OBJECT

 public:
  struct Row {
    std::string key;
    // The row's model, compared with the one shown through `same`.
    std::shared_ptr<const void> model;
    bool (*same)(const void* a, const void* b) = nullptr;
    std::function<QWidget*()> make;
    // Updates the shown widget to the new model; false asks for a new widget.
    // Optional: without it a changed row is remade.
    std::function<bool(QWidget*)> update;
  };

  explicit KeyedRows(QBoxLayout::Direction direction = QBoxLayout::TopToBottom, QWidget* parent = nullptr);

  QBoxLayout* boxLayout() const { return layout_; }
  // Brings the rows to `rows`, in that order. Keys must be unique.
  void reconcile(std::vector<Row> rows);
  // The widget shown for `key`; null when there is none.
  QWidget* find(std::string_view key) const;
  std::size_t size() const { return entries_.size(); }
  std::vector<QWidget*> widgets() const;

 private:
  struct Entry {
    std::string key;
    std::shared_ptr<const void> model;
    QWidget* widget = nullptr;
  };

  QBoxLayout* layout_;
  std::vector<Entry> entries_;
};

// A row whose model `M` has `operator==`.
template <class M>
KeyedRows::Row keyedRow(std::string key, M model, std::function<QWidget*(const M&)> make,
                        std::function<bool(QWidget*, const M&)> update = {}) {
  auto shared = std::make_shared<const M>(std::move(model));
  KeyedRows::Row row;
  row.key = std::move(key);
  row.model = shared;
  row.same = [](const void* a, const void* b) { return *static_cast<const M*>(a) == *static_cast<const M*>(b); };
  row.make = [make = std::move(make), shared] { return make(*shared); };
  if (update) row.update = [update = std::move(update), shared](QWidget* widget) { return update(widget, *shared); };
  return row;
}

// A row kept from an earlier reconcile, handed again without copying its
// functions: while its model is the one shown, nothing of it runs.
inline KeyedRows::Row sharedRow(const std::shared_ptr<const KeyedRows::Row>& kept) {
  KeyedRows::Row row;
  row.key = kept->key;
  row.model = kept->model;
  row.same = kept->same;
  row.make = [kept] { return kept->make(); };
  if (kept->update) row.update = [kept](QWidget* widget) { return kept->update(widget); };
  return row;
}

}  // namespace quelto

#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QPointer>

class QWidget;

namespace quelto {

// The keys of a table of controls, as in any table: the arrow keys move
// between its cells (left and right mirrored where the language reads
// from the right), Home and End to the ends of a row. The table is one
// stop of the Tab key: the cell last reached (by a key or a click), at
// first `start`'s cell; disabled cells are passed over. Main thread only.
//
//   GridKeys keys(grid, [this] { return rowsOfCells(); }, [this] { return todayCell(); });
//   ... after the cells change: keys.refresh();
class GridKeys : public QObject {
 public:
  using Rows = std::vector<std::vector<QWidget*>>;

  // `table` holds the cells and gives the direction; `rows` lists the cells
  // row by row, each row from its start; `start` names the cell Tab first
  // reaches (null for the first cell). Both are asked at each refresh.
  GridKeys(QWidget& table, std::function<Rows()> rows, std::function<QWidget*()> start);

  // Takes the cells as they are now: each gets the keys, and exactly one
  // enabled cell is reached by Tab.
  void refresh();
  // As `refresh`, and Tab enters at `start`'s cell again unless the focus is
  // in the table: for a table of choices whose choice changed (by a click),
  // so that Tab lands on the chosen cell.
  void restart();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The cell `key` moves to from the cell at `row`, `column`; null for none.
  QWidget* target(int key, std::size_t row, std::size_t column) const;
  void moveTo(QWidget* cell);

  QWidget& table_;
  std::function<Rows()> rowsOf_;
  std::function<QWidget*()> start_;
  Rows rows_;
  QPointer<QWidget> stop_;
};

}  // namespace quelto

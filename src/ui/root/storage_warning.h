#pragma once

#include <QWidget>

namespace quelto {

class StoreProvider;

// The banner above the tabs that says the window's store failed to open
// (in practice the demo store: a failed main store takes the whole window).
// Without a recorded failure for its store it is hidden and takes no space.
class StorageWarning : public QWidget {
  Q_OBJECT

 public:
  // `demo`: the window's demo flag, which selects the store looked up.
  StorageWarning(const StoreProvider& stores, bool demo, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quelto

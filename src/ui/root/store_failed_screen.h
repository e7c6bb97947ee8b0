#pragma once

#include <QScrollArea>

namespace quelto {

// Takes the whole window when the main store failed to open: what happened,
// that the records on disk are untouched, what to do, and the failure text
// (selectable, shown only when not empty). It has no actions: nothing can
// be written from a window that shows it.
class StoreFailedScreen : public QScrollArea {
  Q_OBJECT

 public:
  // The smallest size the window may take with it.
  static constexpr int kMinimumWidth = 480;
  static constexpr int kMinimumHeight = 520;

  explicit StoreFailedScreen(const QString& detail, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quelto

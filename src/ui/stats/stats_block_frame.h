#pragma once

#include <functional>

#include <QPoint>
#include <QWidget>

#include "ui/components/screen_blocks.h"

namespace quelto {

class StatsScreenModel;

// The frame of one statistics block: it holds the block's view, draws the
// 2-point accent border while a dragged block hovers over it, opens the
// block menu on a secondary click, starts a drag of its block and takes
// drops of other blocks. Only drags in the block format are accepted; a
// drop changes the order at once through the model.
class StatsBlockFrame : public QWidget {
  Q_OBJECT
 public:
  // `model` must outlive the frame. `changed` runs after the highlight or
  // the order changed; `editOrder` opens the order sheet.
  StatsBlockFrame(StatsBlock block, StatsScreenModel& model, std::function<void()> changed,
                  std::function<void()> editOrder, QWidget* parent = nullptr);

  StatsBlock block() const { return block_; }
  // Replaces the block's view (taken over).
  void setContent(QWidget* content);
  QWidget* content() const { return content_; }
  // Shows or hides the drop border.
  void setHighlighted(bool on);
  bool isHighlighted() const { return highlighted_; }
  // The menu of the block at its place, as built for a secondary click.
  class QMenu* makeMenu(QWidget* parent);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Border;
  QPixmap dragPreview() const;

  StatsBlock block_;
  StatsScreenModel& model_;
  std::function<void()> changed_;
  std::function<void()> editOrder_;
  QWidget* content_ = nullptr;
  Border* border_;
  bool highlighted_ = false;
  QPoint pressAt_;
  bool pressed_ = false;
};

}  // namespace quelto

#pragma once

#include <vector>

#include <QDialog>

#include "ui/components/screen_blocks.h"

class QListWidget;

namespace quelto {

class StatsScreenModel;

// The sheet "Порядок блоков": the blocks in the stored order, moved by
// dragging rows, or with the keyboard (see row_moves.h: Alt+Up, Alt+Down
// and a row's menu); a move stores the whole order and marks the hint seen.
// "Вернуть порядок по умолчанию" stores the empty order and keeps the sheet
// open; "Готово" closes it.
class StatsOrderSheet : public QDialog {
  Q_OBJECT
 public:
  // `model` must outlive the sheet.
  explicit StatsOrderSheet(StatsScreenModel& model, QWidget* parent = nullptr);

  QListWidget* list() const { return list_; }
  // The blocks in the order the list shows them.
  std::vector<StatsBlock> shownOrder() const;
  // What a reset press does.
  void resetOrder();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fill();
  // Moves the current row one place by `step`.
  void moveCurrent(int step);
  void rowsMoved();

  StatsScreenModel& model_;
  QListWidget* list_;
};

}  // namespace quelto

#pragma once

#include <QWidget>

#include "platform/subscription.h"

class QLabel;
class QPushButton;

namespace quelto {

class SymbolLabel;
class ModelContext;
class UndoCenter;

// The bar that offers the window's pending undo: the entry's message and an
// "Отменить" button that undoes it. Hidden while there is no entry (the
// centre itself clears the entry 10 seconds after it was recorded).
// `undo` and `context` must outlive the bar. Main thread only.
class UndoBar : public QWidget {
  Q_OBJECT

 public:
  UndoBar(UndoCenter& undo, ModelContext& context, QWidget* parent = nullptr);

  // The message shown; empty while hidden.
  QString message() const;
  // Presses "Отменить".
  void performUndo();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();

  UndoCenter& undo_;
  ModelContext& context_;
  SymbolLabel* icon_;
  QLabel* message_;
  QPushButton* button_;
  Subscription changes_;
};

}  // namespace quelto

#pragma once

#include <QPointer>
#include <QRectF>
#include <QWidget>

#include "platform/subscription.h"

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QLabel;
class QPushButton;

namespace quelto {

class SymbolLabel;
class ModelContext;
class UndoCenter;

// The bar that offers the window's pending undo: the entry's message (at
// most two lines) and an "Отменить" button that undoes it, on a capsule kept
// 16 points from the window's sides and 6 from its bottom. Each new entry
// fades in and the bar fades out when its entry ends. Hidden while there is
// no entry (the centre itself clears the entry 10 seconds after it was
// recorded), yet keeping its place in the layout at one fixed height, so it
// never covers a control nor moves one away from under the pointer.
// `undo` and `context` must outlive the bar. Main thread only.
class UndoBar : public QWidget {
  Q_OBJECT

 public:
  // The capsule's distance from the window's sides and from its bottom.
  static constexpr int kOuterInset = 16;
  static constexpr int kBottomInset = 6;

  UndoBar(UndoCenter& undo, ModelContext& context, QWidget* parent = nullptr);

  // Where the capsule is drawn, inside the bar's own rectangle.
  QRectF capsule() const;

  // The message shown; empty while hidden.
  QString message() const;
  // Presses "Отменить".
  void performUndo();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();
  // Starts fading the bar to `to` (0 or 1) over 0.2 s.
  QPropertyAnimation* fade(double to);

  UndoCenter& undo_;
  ModelContext& context_;
  SymbolLabel* icon_;
  QLabel* message_;
  QPushButton* button_;
  QGraphicsOpacityEffect* opacity_ = nullptr;
  QPointer<QPropertyAnimation> leaving_;
  Subscription changes_;
};

}  // namespace quelto

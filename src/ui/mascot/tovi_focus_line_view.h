#pragma once

#include <functional>

#include <QWidget>

#include "mascot/focus_hint.h"
#include "mascot/tovi_focus_line.h"
#include "platform/subscription.h"

class QLabel;
class QTimer;

namespace quelto {

class SymbolLabel;
class ToviCenter;

// Today's focus under the sleep question: its symbol, "Сегодня полегче: …",
// "Сделано: …" or "Выбранное действие сейчас недоступно", and "Снять". Takes
// no room while there is no focus for today (or the mascot is not tired).
// `status` computes the focus status at the centre's now from the store and
// the window's inputs; the line asks again every 60 seconds, when the
// centre's focus or sleep answer changes, and on `reevaluate`. `center` must
// outlive the line.
class ToviFocusLineView : public QWidget {
  Q_OBJECT

 public:
  ToviFocusLineView(ToviCenter& center, std::function<FocusStatus()> status, QWidget* parent = nullptr);

  void reevaluate();
  const ToviFocusLineModel& model() const { return model_; }

  // "Снять": removes today's focus from the centre and the user defaults.
  void clearFocus();

 private:
  ToviCenter& center_;
  std::function<FocusStatus()> status_;
  ToviFocusLineModel model_;
  SymbolLabel* symbol_;
  QLabel* text_;
  QTimer* timer_;
  Subscription focusWatch_;
  Subscription ratingWatch_;
};

}  // namespace quelto

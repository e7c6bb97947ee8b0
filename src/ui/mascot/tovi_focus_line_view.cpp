/*
 * Keeps a one-line view of today's focus in step with the centre. A timer, two observers and the
 * clear button all lead to reevaluate, which asks the callback for a fresh status, turns it into a
 * model and updates or hides the row. Nothing is updated piecemeal, so the model is the single
 * source for what is shown.
 */
#include "ui/mascot/tovi_focus_line_view.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>

#include "domain/localization.h"
#include "mascot/tovi_center.h"
#include "ui/components/accessible_names.h"
#include "ui/components/button_ink.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/symbol_label.h"

namespace quelto {

ToviFocusLineView::ToviFocusLineView(ToviCenter& center, std::function<FocusStatus()> status, QWidget* parent)
    : QWidget(parent), center_(center), status_(std::move(status)) {
  setObjectName(QStringLiteral("focus-line"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  symbol_ = new SymbolLabel("scope", Color::highlight, textPixelSize(TextStyle::footnote) + 2);
  row->addWidget(symbol_, 0, Qt::AlignVCenter);
  text_ = new InkLabel(QString());
  text_->setObjectName(QStringLiteral("focus-line-text"));
  text_->setFont(textFont(TextStyle::footnote));
  text_->setWordWrap(true);
  row->addWidget(text_, 1);
  row->addSpacing(4);
  auto* clear = new QPushButton(QString::fromStdString(localized("Снять")));
  clear->setObjectName(QStringLiteral("focus-line-clear"));
  clear->setFlat(true);
  clear->setCursor(Qt::PointingHandCursor);
  clear->setFont(textFont(TextStyle::footnote));
  clear->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 2px 4px; }"));
  setButtonInk(clear, secondaryTextColor);
  setSpokenDescription(*clear, QString::fromStdString(localized("Убрать выбранное действие на сегодня")));
  onClick(clear, [this] { clearFocus(); });
  row->addWidget(clear, 0, Qt::AlignVCenter);

  timer_ = new QTimer(this);
  // The status depends on the time as well as on stored answers, so it can change without a
  // notification; the timer picks that up within a minute.
  timer_->setInterval(60'000);
  connect(timer_, &QTimer::timeout, this, &ToviFocusLineView::reevaluate);
  timer_->start();
  // The callbacks capture `this`, so the subscriptions are held as members of the line.
  focusWatch_ = center_.observe("focus", [this] { reevaluate(); });
  ratingWatch_ = center_.observe("sleepRating", [this] { reevaluate(); });
  // Runs last, because it uses the symbol and the label created above.
  reevaluate();
}

void ToviFocusLineView::reevaluate() {
  // An empty callback counts as a default status instead of being called, which would throw.
  model_ = focusLineModel(status_ ? status_() : FocusStatus{});
  if (model_.visible) {
    symbol_->setSymbol(model_.symbol);
    text_->setText(QString::fromStdString(model_.text));
    setSpokenName(*this, QString::fromStdString(model_.text));
  }
  // Shown only inside a parent: a line without one would open as a window.
  if (!model_.visible) {
    // An explicit hide also keeps the line hidden when its parent is shown later.
    hide();
  } else if (parentWidget()) {
    show();
  }
}

void ToviFocusLineView::clearFocus() {
  center_.forgetFocus();
  // Refreshes at once, without relying on the observer to report the change.
  reevaluate();
}

}  // namespace quelto

/*
 * Shows one habit as a row of a mark, an open area with the texts, and one trailing control. The
 * constructor creates the widgets and connects them once, then hands the model to `setModel`,
 * which fills them in and serves every later update as well. Clicks go out through `callbacks_`,
 * and the row waits for a new model to show their effect. While the model has a live timer, a
 * one-second ticker rewrites the live line from `model_` and `now_`.
 */
#include "ui/today/habit_amount_row.h"

#include <utility>

#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/readable_ink.h"
#include "ui/components/fonts.h"
#include "ui/components/habit_badge.h"
#include "ui/components/habit_color.h"
#include "ui/components/ink_label.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/word_breaking_label.h"
#include "ui/today/row_parts.h"

namespace quelto {
namespace {

// "+5" on a faint accent capsule.
class PlusButton : public QAbstractButton {
 public:
  explicit PlusButton(const QString& text, QWidget* parent = nullptr) : QAbstractButton(parent) {
    setText(text);
    setFont(textFont(TextStyle::subheadline, QFont::DemiBold));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(44);
  }
  QSize sizeHint() const override {
    // The label gets 24 pixels of room, but the button is at least 48 wide: a 20 pixel text gives
    // 48, a 40 pixel text gives 64.
    const int width = std::max(48, fontMetrics().horizontalAdvance(text()) + 24);
    return {width, 44};
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The capsule is 34 high and starts at 5, which centres it in the 44 pixel button; the clear
    // strips above and below still take clicks. The radius of 17 is half its height, so the ends
    // are round.
    const QRectF capsule(0, 5, width(), 34);
    painter.setPen(Qt::NoPen);
    const double fill = isDown() ? 0.28 : 0.16;
    painter.setBrush(withOpacity(Color::accent(), fill));
    painter.drawRoundedRect(capsule, 17, 17);
    // The ink is chosen for the fill just painted, so the pressed and the normal state must each
    // pass their own opacity.
    painter.setPen(accentPillInk(fill));
    painter.setFont(font());
    painter.drawText(capsule, Qt::AlignCenter, text());
  }
};

}  // namespace

HabitAmountRow::HabitAmountRow(const HabitRowModel& model, Callbacks callbacks, std::function<Instant()> now,
                               QWidget* parent)
    : QWidget(parent), now_(std::move(now)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 2, 0, 2);
  layout->setSpacing(10);

  mark_ = new MarkButton(model.state, 32, model.fraction, this);
  mark_->setObjectName(QStringLiteral("mark"));
  // The handler looks up `callbacks_` at the time of the click, so `setModel` can swap the
  // callbacks without connecting again. An empty callback makes the click do nothing.
  onClick(mark_, [this] {
    if (callbacks_.onToggle) callbacks_.onToggle();
  });
  layout->addWidget(mark_);

  auto* open = new OpenArea(this);
  open_ = open;
  open->setObjectName(QStringLiteral("open"));
  setSpokenDescription(*open, QString::fromStdString(localized("Открыть историю привычки")));
  title_ = new WordBreakingLabel;
  title_->setFont(textFont(TextStyle::body, QFont::Medium));
  title_->setWordWrap(true);
  open->contentLayout()->addWidget(title_);
  // The unit and the category are the person's own texts: a word of any
  // length breaks rather than widening the row, and with it the page.
  statusLine_ = new WordBreakingLabel;
  statusLine_->setFont(textFont(TextStyle::footnote));
  open->contentLayout()->addWidget(statusLine_);
  liveLine_ = new LiveLine;
  liveLine_->setFont(textFont(TextStyle::footnote));
  // A fixed height of one text line keeps the tick of each second from changing the row's height.
  liveLine_->setFixedHeight(liveLine_->fontMetrics().lineSpacing());
  liveLine_->hide();
  open->contentLayout()->addWidget(liveLine_);
  onClick(open, [this] {
    if (callbacks_.onOpen) callbacks_.onOpen();
  });
  layout->addWidget(open, 1);

  // Exactly one of `badge_`, `timer_` and `plus_` is set here and the other two stay null;
  // `trailingControl` and `setModel` tell the kind of row by that.
  switch (model.trailing) {
    case HabitRowModel::Trailing::badge:
      badge_ = new HabitBadge(model.iconName, habitColorOrGold(model.colorName), 30);
      layout->addWidget(badge_, 0, Qt::AlignVCenter);
      break;
    case HabitRowModel::Trailing::timer: {
      timer_ = new QToolButton(this);
      timer_->setObjectName(QStringLiteral("timer"));
      timer_->setAutoRaise(true);
      timer_->setIconSize(QSize(30, 30));
      timer_->setFixedSize(44, 44);
      timer_->setCursor(Qt::PointingHandCursor);
      onClick(timer_, [this] {
        if (callbacks_.onTimer) callbacks_.onTimer();
      });
      layout->addWidget(timer_);
      break;
    }
    case HabitRowModel::Trailing::plus: {
      plus_ = new PlusButton({}, this);
      plus_->setObjectName(QStringLiteral("plus"));
      onClick(plus_, [this] {
        if (callbacks_.onStep) callbacks_.onStep();
      });
      layout->addWidget(plus_);
      break;
    }
  }

  ticker_ = new QTimer(this);
  ticker_->setInterval(1000);
  connect(ticker_, &QTimer::timeout, this, &HabitAmountRow::updateLiveLine);
  // `setModel` refuses a model whose trailing control differs from the one in `model_`, so the
  // kind just built has to be stored before the first call.
  model_.trailing = model.trailing;
  setModel(model, std::move(callbacks));
}

QWidget* HabitAmountRow::trailingControl() const {
  if (plus_ != nullptr) return plus_;
  if (timer_ != nullptr) return timer_;
  return badge_;
}

bool HabitAmountRow::setModel(const HabitRowModel& model, Callbacks callbacks) {
  if (model.trailing != model_.trailing) return false;
  const HabitRowModel old = std::exchange(model_, model);
  // On the first call `old` is a default model apart from its trailing control. A new text equal
  // to a default value would look unchanged, so `first` forces the initial writes.
  const bool first = std::exchange(first_, false);
  callbacks_ = std::move(callbacks);
  mark_->setState(model.state, model.fraction);
  mark_->setEnabled(model.markEnabled);
  setSpokenName(*mark_, spokenText(model.markLabel));
  setSpokenDescription(*mark_, spokenText(model.markHint));
  mark_->setToolTip(QString::fromStdString(model.markHint));
  // Texts are set only when they change: a new text lays the list out again.
  if (first || model.title != old.title) {
    title_->setText(QString::fromStdString(displayedName(model.title)));
    setSpokenName(*open_, spokenText(model.title));
  }
  const bool failed = model.statusLineFailed;
  if (first || failed != old.statusLineFailed) {
    statusLine_->setInk(failed ? InkProvider([] { return Color::negative(); }) : InkProvider(secondaryTextColor));
  }
  if (model.statusLine != old.statusLine || first) {
    statusLine_->setText(QString::fromStdString(model.statusLine));
  }
  // The badge was constructed with its icon and colour, so these comparisons need no `first`.
  if (badge_ != nullptr) {
    if (model.iconName != old.iconName) badge_->setIcon(model.iconName);
    if (model.colorName != old.colorName) {
      // The colour is captured by value, so the function does not depend on the model passed in.
      badge_->setColor([color = habitColorOrGold(model.colorName)] { return habitColor(color); });
    }
  }
  if (timer_ != nullptr) {
    if (first || model.timerSymbol != old.timerSymbol) timer_->setIcon(symbolIcon(model.timerSymbol, Color::accent));
    setSpokenName(*timer_, spokenText(model.trailingLabel));
    setNameTip(*timer_, QString::fromStdString(model.trailingLabel));
  }
  if (plus_ != nullptr) {
    if (first || model.plusLabel != old.plusLabel) {
      plus_->setText(QString::fromStdString(model.plusLabel));
      plus_->updateGeometry();
    }
    setSpokenName(*plus_, spokenText(model.trailingLabel));
    setNameTip(*plus_, QString::fromStdString(model.trailingLabel));
  }

  // The live line stands in for the status line while a timer counts.
  const bool live = model.liveTimer.has_value();
  // A timer that is present but not running still shows the live line, only in the secondary ink.
  if (live) {
    const bool running = model.liveTimer->isRunning();
    liveLine_->setInk(running ? InkProvider([] { return Color::accent(); }) : InkProvider(secondaryTextColor));
    // Fills the line at once instead of leaving it stale until the first tick. It reads `model_`,
    // which already holds the new model.
    updateLiveLine();
    // Starting an active QTimer begins its interval anew, so updates coming faster than once a
    // second would keep putting off the tick.
    if (!ticker_->isActive()) ticker_->start();
  } else {
    ticker_->stop();
  }
  // Visibility is touched only when it has to change. `isHidden` gives the widget's own state,
  // whereas `isVisible` would also be false while the window is not shown yet.
  if (liveLine_->isHidden() == live || statusLine_->isHidden() != live) {
    liveLine_->setVisible(live);
    statusLine_->setVisible(!live);
  }
  return true;
}

void HabitAmountRow::updateLiveLine() {
  if (!model_.liveTimer || !now_) return;
  liveLine_->setText(QString::fromStdString(model_.liveLine(now_())));
}

}  // namespace quelto

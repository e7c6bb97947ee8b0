#include "ui/today/habit_amount_row.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/habit_badge.h"
#include "ui/components/habit_color.h"
#include "ui/components/ink_label.h"
#include "ui/components/symbol_icon.h"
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
    const int width = std::max(48, fontMetrics().horizontalAdvance(text()) + 24);
    return {width, 44};
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule(0, 5, width(), 34);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(Color::accent(), isDown() ? 0.28 : 0.16));
    painter.drawRoundedRect(capsule, 17, 17);
    painter.setPen(Color::accent());
    painter.setFont(font());
    painter.drawText(capsule, Qt::AlignCenter, text());
  }
};

}  // namespace

HabitAmountRow::HabitAmountRow(const HabitRowModel& model, Callbacks callbacks, std::function<Instant()> now,
                               QWidget* parent)
    : QWidget(parent), model_(model), now_(std::move(now)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 2, 0, 2);
  layout->setSpacing(10);

  auto* mark = new MarkButton(model.state, 32, model.fraction, this);
  mark->setEnabled(model.markEnabled);
  mark->setAccessibleName(QString::fromStdString(model.markLabel));
  mark->setAccessibleDescription(QString::fromStdString(model.markHint));
  mark->setToolTip(QString::fromStdString(model.markHint));
  onClick(mark, std::move(callbacks.onToggle));
  layout->addWidget(mark);

  auto* open = new OpenArea(this);
  open->setAccessibleDescription(QStringLiteral("Открыть историю привычки"));
  auto* title = new InkLabel(QString::fromStdString(model.title));
  title->setFont(textFont(TextStyle::body, QFont::Medium));
  title->setWordWrap(true);
  open->contentLayout()->addWidget(title);
  const bool failed = model.statusLineFailed;
  statusLine_ = new InkLabel(QString::fromStdString(model.statusLine),
                             failed ? InkProvider([] { return Color::negative(); }) : InkProvider(secondaryTextColor));
  statusLine_->setFont(textFont(TextStyle::footnote));
  statusLine_->setWordWrap(true);
  open->contentLayout()->addWidget(statusLine_);
  onClick(open, std::move(callbacks.onOpen));
  layout->addWidget(open, 1);

  switch (model.trailing) {
    case HabitRowModel::Trailing::badge:
      layout->addWidget(new HabitBadge(model.iconName, habitColorOrGold(model.colorName), 30), 0, Qt::AlignVCenter);
      break;
    case HabitRowModel::Trailing::timer: {
      auto* timer = new QToolButton(this);
      timer->setAutoRaise(true);
      timer->setIcon(symbolIcon(model.timerSymbol, Color::accent));
      timer->setIconSize(QSize(30, 30));
      timer->setFixedSize(44, 44);
      timer->setCursor(Qt::PointingHandCursor);
      timer->setAccessibleName(QString::fromStdString(model.trailingLabel));
      timer->setToolTip(QString::fromStdString(model.trailingLabel));
      onClick(timer, std::move(callbacks.onTimer));
      layout->addWidget(timer);
      break;
    }
    case HabitRowModel::Trailing::plus: {
      auto* plus = new PlusButton(QString::fromStdString(model.plusLabel), this);
      plus->setAccessibleName(QString::fromStdString(model.trailingLabel));
      plus->setToolTip(QString::fromStdString(model.trailingLabel));
      onClick(plus, std::move(callbacks.onStep));
      layout->addWidget(plus);
      break;
    }
  }

  if (model_.liveTimer) {
    const bool running = model_.liveTimer->isRunning();
    statusLine_->setInk(running ? InkProvider([] { return Color::accent(); }) : InkProvider(secondaryTextColor));
    updateLiveLine();
    ticker_ = new QTimer(this);
    ticker_->setInterval(1000);
    connect(ticker_, &QTimer::timeout, this, &HabitAmountRow::updateLiveLine);
    ticker_->start();
  }
}

void HabitAmountRow::updateLiveLine() {
  if (!model_.liveTimer || !now_) return;
  statusLine_->setText(QString::fromStdString(model_.liveLine(now_())));
}

}  // namespace quelto

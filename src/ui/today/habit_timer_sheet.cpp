/*
 * Builds the timer dialog once and then redraws it from a fresh `HabitTimerView`. The one-second
 * ticker, the timer center's observer and the button handlers lead to `refresh`, which reads the
 * inputs, asks the model for a view and copies it into the widgets. A button press goes to the
 * model first, so the redraw shows its result. A successful recording closes the dialog instead.
 * The ring's size is set apart from this, by an event filter on the scroll area's viewport.
 */
#include "ui/today/habit_timer_sheet.h"

#include <memory>

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "operations/data_services.h"
#include "operations/habit_timer_center.h"
#include "store/habit.h"
#include "ui/components/button_ink.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/progress_ring.h"
#include "ui/components/save_error_notice.h"
#include "ui/components/symbol_icon.h"

namespace quelto {
namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

QPushButton* rowButton(QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setMinimumHeight(36);
  button->setFont(textFont(TextStyle::body, QFont::DemiBold));
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace

HabitTimerSheet::HabitTimerSheet(std::shared_ptr<Habit> habit, HabitTimerCenter& timers, ModelContext& context,
                                 DataServices& services, UndoCenter& undo, std::function<Inputs()> inputs,
                                 QWidget* parent)
    : QDialog(parent), model_(std::move(habit), timers, context, services, undo), services_(services),
      inputs_(std::move(inputs)) {
  setObjectName(QStringLiteral("habitTimerSheet"));
  // `habit` was moved into `model_` above and is null by now, so the title is read back through
  // the model.
  setWindowTitle(qt(model_.habit()->title()));
  setMinimumSize(420, 520);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 10);

  auto* toolbar = new QHBoxLayout;
  auto* close = new QToolButton(this);
  close->setAutoRaise(true);
  close->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  close->setIcon(symbolIcon("chevron.down", Color::accent));
  close->setText(qt(localized("Закрыть")));
  connect(close, &QToolButton::clicked, this, &QDialog::reject);
  toolbar->addWidget(close);
  auto* title = new InkLabel(qt(displayedName(model_.habit()->title())));
  title->setFont(textFont(TextStyle::headline, QFont::DemiBold));
  title->setAlignment(Qt::AlignCenter);
  toolbar->addWidget(title, 1);
  // Balances the close button's width, so the title is centred on the window and not just on the
  // space left over.
  toolbar->addSpacing(close->sizeHint().width());
  layout->addLayout(toolbar);

  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  // Lets the content fill the viewport, so the stretches at the top and bottom of the column
  // centre it when there is room; when there is not, it scrolls.
  scroll_->setWidgetResizable(true);
  scroll_->viewport()->setAutoFillBackground(false);
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 24, 0, 24);
  column->setSpacing(22);
  column->addStretch(1);

  ring_ = new ProgressRing(200, 14, [] { return Color::positive(); });
  auto* label = new QWidget;
  auto* labelLayout = new QVBoxLayout(label);
  labelLayout->setSpacing(6);
  time_ = new InkLabel;
  QFont timeFont = textFont(TextStyle::largeTitle, QFont::DemiBold);
  timeFont.setPixelSize(46);
  time_->setFont(timeFont);
  time_->setAlignment(Qt::AlignCenter);
  labelLayout->addWidget(time_);
  progress_ = new InkLabel({}, secondaryTextColor);
  progress_->setFont(textFont(TextStyle::subheadline));
  progress_->setAlignment(Qt::AlignCenter);
  progress_->setWordWrap(true);
  labelLayout->addWidget(progress_);
  ring_->setLabel(label);
  column->addWidget(ring_, 0, Qt::AlignHCenter);

  status_ = new InkLabel({}, secondaryTextColor);
  status_->setObjectName(QStringLiteral("timerStatus"));
  status_->setFont(textFont(TextStyle::footnote));
  status_->setAlignment(Qt::AlignCenter);
  status_->setWordWrap(true);
  status_->setContentsMargins(24, 0, 24, 0);
  column->addWidget(status_);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(14);
  buttons->addStretch(1);
  reset_ = rowButton(content);
  reset_->setText(qt(localized("Сбросить")));
  markDestructive(reset_);
  // The lambda drops the `checked` flag that `clicked` sends; connected directly, it would arrive
  // as `confirmed`.
  connect(reset_, &QPushButton::clicked, this, [this] { pressReset(); });
  buttons->addWidget(reset_);
  main_ = rowButton(content);
  main_->setMinimumWidth(120);
  setAccentFill(main_, QStringLiteral("border-radius: 8px; padding: 4px 16px;"));
  connect(main_, &QPushButton::clicked, this, [this] { pressMain(); });
  buttons->addWidget(main_);
  record_ = rowButton(content);
  record_->setText(qt(localized("Записать")));
  connect(record_, &QPushButton::clicked, this, [this] { pressRecord(); });
  buttons->addWidget(record_);
  buttons->addStretch(1);
  column->addLayout(buttons);
  column->addStretch(1);
  scroll_->setWidget(content);
  // The filter uses `scroll_` and `ring_`, so both are set before it is installed.
  scroll_->viewport()->installEventFilter(this);
  layout->addWidget(scroll_, 1);
  // The buttons stand around the ring; the row gives them their roles: only
  // the main action answers Return, and resetting never does.
  auto* keys = new DialogButtons(this);
  keys->setPrimary(main_);
  keys->hide();

  new SaveErrorNotice(this, services_.notifications());

  ticker_ = new QTimer(this);
  ticker_->setInterval(1000);
  connect(ticker_, &QTimer::timeout, this, [this] { refresh(); });
  ticker_->start();
  // Observed after the widgets exist, since `refresh` writes to them; the call below fills the
  // first view without waiting for a tick.
  timerWatch_ = timers.observe([this] { refresh(); });
  refresh();
}

void HabitTimerSheet::refresh() {
  // Read once, so the date and the engine come from the same answer of `inputs_`.
  const Inputs inputs = inputs_();
  view_ = model_.view(inputs.today, inputs.engine, services_.now());
  ring_->setValue(view_.fraction);
  time_->setText(qt(view_.timeText));
  progress_->setText(qt(view_.progressText));
  status_->setText(qt(view_.statusLine));
  reset_->setVisible(view_.showsReset);
  main_->setText(qt(view_.mainTitle));
  main_->setIcon(symbolIcon(view_.mainSymbol, Color::onAccent));
  record_->setVisible(view_.showsRecord);
}

void HabitTimerSheet::pressMain() {
  const Inputs inputs = inputs_();
  // Uses inputs read at the press, not those of the last redraw, which may be about a second old.
  model_.mainAction(inputs.today, inputs.engine, services_.now());
  refresh();
}

void HabitTimerSheet::pressRecord() {
  // On failure the dialog stays open, so the redraw can show the model's reason in the status
  // line.
  if (model_.record(inputs_().today, services_.now())) {
    accept();
    return;
  }
  refresh();
}

void HabitTimerSheet::pressReset(bool confirmed) {
  if (!confirmed) {
    // `exec` runs its own event loop, so the ticker keeps redrawing the sheet behind the question.
    // The `unique_ptr` deletes the box on leaving the block.
    const std::unique_ptr<QMessageBox> question(destructiveQuestion(
        this, qt(localized("Сбросить таймер?")), qt(localized("Набранное время не запишется.")),
        qt(localized("Сбросить"))));
    question->exec();
    if (!answeredDestructively(*question)) return;
  }
  model_.discard();
  refresh();
}

bool HabitTimerSheet::eventFilter(QObject* watched, QEvent* event) {
  // Other events keep the base handling; the resize returns false below, so the viewport still
  // processes it.
  if (watched != scroll_->viewport() || event->type() != QEvent::Resize) return QDialog::eventFilter(watched, event);
  // The dialog's own resize comes before its layout sizes the viewport, so
  // the ring follows the viewport itself.
  const QSize area = static_cast<QResizeEvent*>(event)->size();
  const int side = ringSide(area.width(), area.height());
  ring_->setFixedSize(side, side);
  // The label keeps 0.11 of the side free on each side inside the ring.
  const int inset = static_cast<int>(0.11 * side);
  ring_->setContentsMargins(inset, 0, inset, 0);
  return false;
}

}  // namespace quelto

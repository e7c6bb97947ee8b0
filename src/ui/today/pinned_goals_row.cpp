#include "ui/today/pinned_goals_row.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "store/goal.h"
#include "ui/components/accessible_actions.h"
#include "ui/components/accessible_names.h"
#include "ui/components/keyed_rows.h"
#include "ui/components/colors.h"
#include "ui/components/readable_ink.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/palette.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/symbol_label.h"
#include "ui/components/word_breaking_label.h"
#include "ui/today/row_parts.h"

namespace quelto {
namespace {

constexpr int kSpacing = 8;
constexpr int kPadding = 2;

QString qt(const std::string& text) { return QString::fromStdString(text); }

QColor goldInk() { return dynamicColor(accentColorPair(AccentTone::gold)); }

// The width the margins around `widget` take inside `card`: the card's
// width less this is the width the widget is given.
int chromeWidth(const QWidget* widget, const QWidget* card) {
  int chrome = 0;
  for (const QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
    const QMargins own = up->contentsMargins();
    chrome += own.left() + own.right();
    if (const QLayout* layout = up->layout()) {
      const QMargins inner = layout->contentsMargins();
      chrome += inner.left() + inner.right();
    }
    if (up == card) break;
  }
  return chrome;
}

// A card's rounded fill and hairline, with its context menu.
class CardFrame : public QWidget {
 public:
  CardFrame(std::function<void(QPoint)> onMenu) : onMenu_(std::move(onMenu)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    QPainterPath path;
    path.addRoundedRect(box, 14, 14);
    painter.fillPath(path, Color::cardFill());
    painter.setPen(QPen(withOpacity(Color::cardStroke(), 0.6), 0.5));
    painter.drawPath(path);
  }
  void contextMenuEvent(QContextMenuEvent* event) override { onMenu_(event->globalPos()); }

 private:
  std::function<void(QPoint)> onMenu_;
};

// The linear progress bar: green over its value, faded when there is none.
class ProgressBar : public QWidget {
 public:
  explicit ProgressBar(std::optional<double> value) : value_(value) { setFixedHeight(4); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(value_ ? 1.0 : 0.3);
    const QRectF track = QRectF(rect());
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(Color::positive(), 0.18));
    painter.drawRoundedRect(track, 2, 2);
    const double fraction = std::clamp(value_.value_or(0.0), 0.0, 1.0);
    if (fraction > 0) {
      QRectF done = track;
      done.setWidth(track.width() * fraction);
      if (layoutDirection() == Qt::RightToLeft) done.moveRight(track.right());
      painter.setBrush(Color::positive());
      painter.drawRoundedRect(done, 2, 2);
    }
  }

 private:
  std::optional<double> value_;
};

// The quick-action button: accent text on a faint accent capsule with an
// accent outline.
class QuickButton : public QPushButton {
 public:
  explicit QuickButton(const QString& text) : QPushButton(text) {
    setFont(textFont(TextStyle::footnote, QFont::DemiBold));
    setMinimumHeight(34);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double fill = isDown() ? 0.3 : 0.2;
    painter.setBrush(withOpacity(Color::accent(), fill));
    // The faint capsule alone hardly differs from the card: an outline in
    // the accent, made to stand out from the card, shows where to click.
    painter.setPen(QPen(readableInk(Color::accent(), Color::cardFill(), 3.0), 1));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16.5, 16.5);
    painter.setPen(accentPillInk(fill));
    painter.setFont(font());
    const QRect inner = rect().adjusted(8, 0, -8, 0);
    painter.drawText(inner, Qt::AlignCenter, fontMetrics().elidedText(text(), Qt::ElideRight, inner.width()));
  }
};

}  // namespace

PinnedGoalsRow::PinnedGoalsRow(ModelContext& context, DataServices& services, UndoCenter& undo,
                               Callbacks callbacks, QWidget* parent)
    : QScrollArea(parent), context_(context), services_(services), undo_(undo), callbacks_(std::move(callbacks)),
      strip_(new QWidget), stripLayout_(new QHBoxLayout(strip_)) {
  setObjectName(QStringLiteral("pinnedGoals"));
  setSpokenName(*this, qt(localized("Закреплённые цели")));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidgetResizable(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  viewport()->setAutoFillBackground(false);
  stripLayout_->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
  stripLayout_->setSpacing(kSpacing);
  stripLayout_->setAlignment(Qt::AlignLeading | Qt::AlignTop);
  cardsRow_ = new KeyedRows(QBoxLayout::LeftToRight, strip_);
  cardsRow_->boxLayout()->setSpacing(kSpacing);
  stripLayout_->addWidget(cardsRow_);
  cardsRow_->show();
  setWidget(strip_);
  // The scroll area fills its content by default; the cards sit on the card.
  strip_->setAutoFillBackground(false);
  hide();
}

PinnedGoalActions PinnedGoalsRow::actions() const {
  return PinnedGoalActions(context_, services_, undo_, engine_, today_,
                           {callbacks_.onResultEntry, callbacks_.onTrackerEntry});
}

void PinnedGoalsRow::show(LocalDate today, const StatsEngine& engine, PeriodCalendar calendar) {
  today_ = today;
  engine_ = engine;
  calendar_ = calendar;
  cards_ = pinnedGoalCards(context_, today_, calendar_, engine_, layoutDirection() == Qt::RightToLeft);
  // Cards are kept by goal: a card whose goal stays keeps its widget, and the
  // strip its scroll position.
  std::vector<KeyedRows::Row> rows;
  rows.reserve(cards_.size());
  for (const PinnedGoalCard& card : cards_) {
    rows.push_back(keyedRow<PinnedGoalCard>(card.goal->id().toString(), card,
                                            [this](const PinnedGoalCard& shown) { return buildCard(shown); }));
  }
  cardsRow_->reconcile(std::move(rows));
  cardWidgets_ = cardsRow_->widgets();
  applyCardWidth();
  setVisible(!cards_.empty());
  updateGeometry();
}

int PinnedGoalsRow::cardWidth() const {
  return pinnedCardWidth(viewport()->width(), static_cast<int>(cards_.size()), false);
}

void PinnedGoalsRow::applyCardWidth() {
  const int width = cardWidth();
  // The titles of all cards take as many lines as the longest needs, and so
  // do the details, empty ones included: a card whose title wraps or is cut
  // puts its value and bar on the same lines as its neighbours.
  for (const char* name : {"pinnedTitle", "pinnedDetail"}) {
    std::vector<WordBreakingLabel*> labels;
    int slot = 0;
    for (QWidget* card : cardWidgets_) {
      auto* label = card->findChild<WordBreakingLabel*>(QLatin1String(name));
      if (label == nullptr) continue;
      labels.push_back(label);
      if (!label->text().isEmpty()) slot = std::max(slot, label->heightForWidth(width - chromeWidth(label, card)));
    }
    for (WordBreakingLabel* label : labels) {
      label->setFixedHeight(slot);
      label->setVisible(slot > 0);
    }
  }
  int height = 0;
  for (QWidget* card : cardWidgets_) {
    card->setFixedWidth(width);
    height = std::max(height, card->heightForWidth(width) > 0 ? card->heightForWidth(width) : card->sizeHint().height());
  }
  // The cards of one strip share its height.
  for (QWidget* card : cardWidgets_) card->setFixedHeight(height);
  const int count = static_cast<int>(cardWidgets_.size());
  if (count > 0) cardsRow_->setFixedSize(count * width + (count - 1) * kSpacing, height);
  updateGeometry();
}

void PinnedGoalsRow::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  if (event->size().width() != event->oldSize().width()) applyCardWidth();
}

QSize PinnedGoalsRow::sizeHint() const {
  int height = 0;
  for (QWidget* card : cardWidgets_) height = std::max(height, card->height());
  return {kPadding * 2 + 200, height + kPadding * 2};
}

QSize PinnedGoalsRow::minimumSizeHint() const { return {0, sizeHint().height()}; }

void PinnedGoalsRow::runMenuAction(int index, PinnedGoalMenuItem::Action action) {
  if (index < 0 || index >= static_cast<int>(cards_.size())) return;
  const auto goal = cards_[static_cast<std::size_t>(index)].goal;
  switch (action) {
    case PinnedGoalMenuItem::Action::open:
      if (callbacks_.onOpen) callbacks_.onOpen(goal);
      return;
    case PinnedGoalMenuItem::Action::moveEarlier: actions().move(*goal, -1); return;
    case PinnedGoalMenuItem::Action::moveLater: actions().move(*goal, +1); return;
    case PinnedGoalMenuItem::Action::unpin: actions().unpin(*goal); return;
  }
}

QWidget* PinnedGoalsRow::buildCard(const PinnedGoalCard& card) {
  const int index = card.index;
  auto* frame = new CardFrame([this, index](QPoint at) {
    if (index >= static_cast<int>(cards_.size())) return;
    QMenu menu;
    for (const PinnedGoalMenuItem& item : cards_[static_cast<std::size_t>(index)].menu) {
      const auto action = item.action;
      menu.addAction(symbolIcon(item.symbol, primaryTextColor), qt(item.title), this,
                     [this, index, action] { runMenuAction(index, action); });
    }
    menu.exec(at);
  });
  frame->setObjectName(qt(card.goal->id().toString()));
  // The card's named actions. The menu key on the focused header opens the
  // context menu; a screen reader runs them from the header, the one part of
  // the card that takes the focus (below).
  for (const PinnedGoalMenuItem& item : pinnedGoalAccessibilityActions(layoutDirection() == Qt::RightToLeft)) {
    auto* named = new QAction(qt(item.title), frame);
    const auto action = item.action;
    connect(named, &QAction::triggered, this, [this, index, action] { runMenuAction(index, action); });
    frame->addAction(named);
  }
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(8);

  auto* header = new OpenArea(frame);
  setSpokenName(*header, spokenText(card.accessibilityLabel));
  setSpokenDescription(*header, qt(localized("Открыть цель")));
  header->addActions(frame->actions());
  exposeNamedActions(*header);
  auto* content = header->contentLayout();
  content->setSpacing(4);
  auto* top = new QHBoxLayout;
  top->setSpacing(6);
  top->addWidget(new SymbolLabel(card.sphereSymbol, goldInk, textPixelSize(TextStyle::caption)));
  auto* sphere = new InkLabel(qt(card.sphereText), goldInk);
  QFont sphereFont = textFont(TextStyle::caption2, QFont::DemiBold);
  if (card.sphereTracked) sphereFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
  sphere->setFont(sphereFont);
  top->addWidget(sphere, 1);
  auto* percent = new InkLabel(qt(card.percentText));
  percent->setFont(textFont(TextStyle::caption, QFont::DemiBold));
  top->addWidget(percent);
  content->addLayout(top);
  // Title and detail take at most two lines each. Each stands in a slot as
  // tall as the strip's tallest (see applyCardWidth), so the details and
  // the bars of all cards share their lines.
  auto* title = new WordBreakingLabel(qt(displayedName(card.title)));
  title->setObjectName(QStringLiteral("pinnedTitle"));
  title->setFont(textFont(TextStyle::subheadline, QFont::DemiBold));
  title->setMaximumLineCount(2);
  title->setAlignment(Qt::AlignLeading | Qt::AlignTop);
  content->addWidget(title);
  // At the caption's size no stroke covers a whole pixel, so a short value
  // such as "65 кг" shows lighter than its ink: the ink keeps some room
  // above the 4.5:1 that small text needs.
  auto* detail = new WordBreakingLabel(qt(card.detail),
                                       [] { return readableInk(secondaryTextColor(), Color::cardFill(), 5.5); });
  detail->setObjectName(QStringLiteral("pinnedDetail"));
  detail->setFont(textFont(TextStyle::caption));
  detail->setMaximumLineCount(2);
  detail->setAlignment(Qt::AlignLeading | Qt::AlignTop);
  content->addWidget(detail);
  content->addSpacing(2);
  auto* bar = new ProgressBar(card.fraction);
  bar->setObjectName(QStringLiteral("pinnedBar"));
  content->addWidget(bar);
  const auto goal = card.goal;
  onClick(header, [this, goal] {
    if (callbacks_.onOpen) callbacks_.onOpen(goal);
  });
  layout->addWidget(header);
  // The cards share one height: the buttons stand at their feet, on one line
  // however many lines a title takes.
  layout->addStretch(1);

  if (card.quickAction) {
    auto* quick = new QuickButton(qt(card.quickActionTitle));
    quick->setObjectName(QStringLiteral("quickAction"));
    setSpokenDescription(*quick, spokenText(card.quickActionHint));
    quick->setToolTip(qt(card.quickActionTitle));
    const GoalQuickAction action = *card.quickAction;
    connect(quick, &QPushButton::clicked, this, [this, action, goal] { actions().quickMark(action, goal); });
    layout->addWidget(quick);
  }
  return frame;
}

}  // namespace quelto

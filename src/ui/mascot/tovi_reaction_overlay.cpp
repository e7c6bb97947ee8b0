/*
 * Keeps the reaction card in step with the centre, two settings and the window's activity. A
 * change in any of these, or a dismissal, leads to reevaluate, which builds a model and hands it
 * to apply or, without one, calls hideCard. model_ holds what should be shown, while leaving_
 * marks an old card still fading out, so the widget can be visible with no model. Entry and exit
 * share slide_ and fade_, so each stops both before setting them up, and the end of the fade, not
 * of the slide, finishes either one.
 */
#include "ui/mascot/tovi_reaction_overlay.h"

#include <algorithm>

#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QToolButton>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_settings.h"
#include "platform/reduced_motion.h"
#include "platform/settings.h"
#include "ui/components/accessible_events.h"
#include "ui/components/colors.h"
#include "ui/components/ink_label.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/symbol_label.h"
#include "ui/components/window_activation.h"
#include "ui/components/word_breaking_label.h"

namespace quelto {
namespace {

constexpr int kSideMargin = 16;
constexpr int kTopMargin = 6;
constexpr double kCornerRadius = 20;
constexpr int kSpringMs = 480;
constexpr int kFadeMs = 200;

QString qs(const std::string& value) { return QString::fromStdString(value); }

}  // namespace

ToviReactionOverlay::ToviReactionOverlay(ToviCenter& center, Settings& settings, QWidget* parent,
                                         std::function<bool()> presents)
    : QWidget(parent), center_(center), settings_(settings), presents_(std::move(presents)) {
  setObjectName(QStringLiteral("reactionOverlay"));
  setCursor(Qt::PointingHandCursor);
  exposeAsNotice(*this);
  const ReactionCardLayout layout = ReactionCardLayout::compact();

  row_ = new QHBoxLayout(this);
  row_->setContentsMargins(layout.padding, layout.padding, layout.padding, layout.padding);
  row_->setSpacing(layout.spacing);
  figureFrame_ = new QWidget(this);
  figureFrame_->setObjectName(QStringLiteral("reactionFigure"));
  auto* figureLayout = new QVBoxLayout(figureFrame_);
  figureLayout->setContentsMargins(0, 0, 0, 0);
  row_->addWidget(figureFrame_, 0, Qt::AlignVCenter);

  auto* column = new QVBoxLayout;
  column->setSpacing(4);
  title_ = new WordBreakingLabel(QString(), Color::highlight);
  title_->setObjectName(QStringLiteral("reactionTitle"));
  title_->setFont(textFont(layout.titleStyle, layout.titleBold ? QFont::Bold : QFont::DemiBold));
  title_->setWordWrap(true);
  detail_ = new InkLabel(QString());
  detail_->setObjectName(QStringLiteral("reactionDetail"));
  detail_->setFont(textFont(layout.detailStyle));
  detail_->setWordWrap(true);
  trophyLine_ = new QWidget(this);
  trophyLine_->setObjectName(QStringLiteral("reactionTrophyLine"));
  auto* trophyRow = new QHBoxLayout(trophyLine_);
  trophyRow->setContentsMargins(0, 0, 0, 0);
  trophyRow->setSpacing(4);
  trophyRow->addWidget(new SymbolLabel("trophy", secondaryTextColor, textPixelSize(TextStyle::caption)));
  trophyText_ = new InkLabel(QString(), secondaryTextColor);
  trophyText_->setFont(textFont(TextStyle::caption));
  trophyRow->addWidget(trophyText_);
  trophyRow->addStretch(1);
  column->addStretch(1);
  column->addWidget(title_);
  column->addWidget(detail_);
  column->addWidget(trophyLine_);
  column->addStretch(1);
  // title_ and detail_ were made without a parent; joining the overlay's own layout is what makes
  // them its children.
  row_->addLayout(column, 1);

  auto* close = new QToolButton(this);
  close->setObjectName(QStringLiteral("reactionClose"));
  close->setIcon(symbolIcon("xmark", secondaryTextColor, SymbolWeight::bold));
  close->setAutoRaise(true);
  close->setFixedSize(32, 32);
  close->setAccessibleName(qs(localized("Скрыть")));
  connect(close, &QToolButton::clicked, this, [this] { dismiss(); });
  row_->addWidget(close, 0, Qt::AlignVCenter);

  slide_ = new QPropertyAnimation(this, "pos", this);
  slide_->setDuration(kSpringMs);
  fade_ = new QPropertyAnimation(this);
  fade_->setPropertyName("opacity");
  // The effect paints through an offscreen buffer and stays translucent in
  // grabs: it lives only while the card fades.
  connect(fade_, &QPropertyAnimation::finished, this, [this] {
    // Removing the effect also deletes it, so each run gives fade_ a target again. stop() in
    // mid-run does not emit finished, so a fade that is cut short does not get here.
    setGraphicsEffect(nullptr);
    if (!leaving_) return;
    leaving_ = false;
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    hide();
  });
  // Without an explicit hide the card would appear together with its parent.
  hide();

  if (parent) parent->installEventFilter(this);
  // The flag is ignored because presents_, when given, may ask about something other than the
  // window's activity.
  activation_ = std::make_unique<WindowActivation>(*this, [this](bool) { reevaluate(); });
  reactionWatch_ = center_.observe("reaction", [this] { reevaluate(); });
  enabledWatch_ = settings_.observe(kToviEnabledKey.name, [this] { reevaluate(); });
  animationWatch_ = settings_.observe(kToviAnimationKey.name, [this] { reevaluate(); });
  reevaluate();
}

ToviReactionOverlay::~ToviReactionOverlay() = default;

void ToviReactionOverlay::dismiss() {
  center_.cancelHide();
  center_.setReaction(std::nullopt);
  // Called directly so the exit starts now, whenever the observer runs; a further call while the
  // card is leaving changes nothing.
  reevaluate();
}

void ToviReactionOverlay::reevaluate() {
  const bool presents = presents_ ? presents_() : (window() && window()->isActiveWindow());
  auto card = reactionCardModel(center_.reaction(), presents, settings_.get(kToviEnabledKey),
                                settings_.get(kToviAnimationKey));
  if (!card) {
    hideCard();
    return;
  }
  // Read before model_ is overwritten. A former card still on its way out has no model, so the new
  // one enters afresh and takes over the animations.
  const bool entering = !model_;
  // An equal card that is visible is left alone, so a notification that changes nothing in it does
  // not restart the entry.
  if (model_ == card && isVisible()) return;
  model_ = std::move(card);
  apply(*model_, entering);
}

void ToviReactionOverlay::apply(const ReactionCardModel& card, bool entering) {
  title_->setText(qs(card.title));
  detail_->setText(qs(card.detail));
  detail_->setVisible(!card.detail.empty());
  trophyLine_->setVisible(card.trophyLine.has_value());
  trophyText_->setText(card.trophyLine ? qs(*card.trophyLine) : QString());
  placeFigure(card);
  QString spoken = qs(card.title);
  if (!card.detail.empty()) spoken += QStringLiteral(". ") + qs(card.detail);
  if (card.trophyLine) spoken += QStringLiteral(". ") + qs(*card.trophyLine);
  const bool newWords = accessibleName() != spoken;
  setAccessibleName(spoken);
  setAccessibleDescription(qs(localized("Скрыть")));
  // Must come before animateIn, which takes its start from the x and height set here.
  placeOnParent();
  // Read before show() changes it; a new card over a shown one swaps the contents without a second
  // entry.
  const bool onScreen = isVisible();
  if (entering || !onScreen) {
    show();
    raise();
    animateIn(reactionMotionOn(settings_.get(kToviAnimationKey), ReducedMotion::shared().reduced()));
  }
  // A hidden card is spoken as it shows; one on screen (also one on its way
  // out) is spoken here when a new reaction takes its place.
  if (onScreen && (entering || newWords)) announceAgain(*this);
}

void ToviReactionOverlay::placeBelow(QWidget* edge, std::function<QWidget*()> header) {
  if (edge_) edge_->removeEventFilter(this);
  // A QPointer, so a destroyed edge reads as null. The header has no event filter and is asked for
  // at each placement, so followEdges has to be called when it changes.
  edge_ = edge;
  header_ = std::move(header);
  if (edge_) edge_->installEventFilter(this);
  followEdges();
}

void ToviReactionOverlay::followEdges() {
  if (isVisible()) placeOnParent();
}

// The header wins over the edge, and with neither the margin alone counts: an edge ending at 40
// gives 46, a shown header ending at 90 gives 96. mapTo needs the host to be an ancestor, hence
// the check on the header.
int ToviReactionOverlay::restingTop() const {
  QWidget* host = parentWidget();
  if (host == nullptr) return kTopMargin;
  QWidget* header = header_ ? header_() : nullptr;
  if (header != nullptr && header->isVisible() && host->isAncestorOf(header)) {
    return header->mapTo(host, QPoint(0, header->height())).y() + kTopMargin;
  }
  if (!edge_ || edge_->isHidden()) return kTopMargin;
  return edge_->mapTo(host, QPoint(0, edge_->height())).y() + kTopMargin;
}

void ToviReactionOverlay::placeFigure(const ReactionCardModel& card) {
  std::optional<ToviPictureSpec> wanted;
  if (card.showsFigure) wanted = card.picture;
  const bool symbolShown = figure_ && !shownPicture_;
  // Keeping an unchanged figure lets a running drawing go on when only the texts differ; two
  // symbols are told apart by the property stored below.
  if (figure_ && wanted == shownPicture_ &&
      (shownPicture_ || (symbolShown && figure_->property("symbol") == qs(card.symbol)))) {
    return;
  }
  auto* frameLayout = figureFrame_->layout();
  if (figure_) {
    // takeAt gives up the layout item but not the widget; deleteLater waits for the event loop, so
    // an event the widget is handling can finish.
    QLayoutItem* item = frameLayout->takeAt(0);
    delete item;
    figure_->deleteLater();
    figure_ = nullptr;
  }
  shownPicture_ = wanted;
  if (wanted) {
    figure_ = makeToviPicture(*wanted, figureFrame_);
    figureFrame_->setFixedSize(wanted->size);
  } else {
    // Without the mascot the event's symbol stands in its place.
    auto* symbol = new SymbolLabel(card.symbol, Color::highlight, textPixelSize(TextStyle::title2),
                                   SymbolWeight::regular, figureFrame_);
    symbol->setProperty("symbol", qs(card.symbol));
    figure_ = symbol;
    figureFrame_->setFixedSize(36, card.picture.size.height() / 2);
  }
  frameLayout->addWidget(figure_);
  frameLayout->setAlignment(figure_, Qt::AlignCenter);
}

void ToviReactionOverlay::placeOnParent() {
  QWidget* host = parentWidget();
  if (!host) return;
  const ReactionCardLayout layout = ReactionCardLayout::compact();
  int width = host->width() - 2 * kSideMargin;
  if (layout.maxWidth > 0) width = std::min(width, layout.maxWidth);
  width = std::max(width, 0);
  // Wrapped texts need more height as the width shrinks, so the height is asked for the final
  // width, 368 in a host 400 wide.
  const int height = row_->hasHeightForWidth() ? row_->totalHeightForWidth(width) : sizeHint().height();
  const int x = (host->width() - width) / 2;
  const bool sliding = slide_->state() == QAbstractAnimation::Running;
  // During an entry only the end point follows the new place; setGeometry keeps the current y, so
  // the card does not jump. An exit keeps its own goal above.
  if (sliding && !leaving_) slide_->setEndValue(QPoint(x, restingTop()));
  setGeometry(x, sliding ? y() : restingTop(), width, std::max(height, sizeHint().height()));
  // Needed here as a change of size alone brings no moveEvent.
  clipToEdge();
}

void ToviReactionOverlay::animateIn(bool motion) {
  slide_->stop();
  fade_->stop();
  // Stopping an exit skips its finished handler, so the flag and the click transparency are taken
  // back here.
  leaving_ = false;
  setAttribute(Qt::WA_TransparentForMouseEvents, false);
  const int rest = restingTop();
  if (motion) {
    // From just above its place, so it comes out from under the edge; a
    // spring with damping 0.8 overshoots a little before it settles.
    slide_->setStartValue(QPoint(x(), rest - height()));
    slide_->setEndValue(QPoint(x(), rest));
    QEasingCurve spring(QEasingCurve::OutBack);
    spring.setOvershoot(0.8);
    slide_->setEasingCurve(spring);
    fade_->setDuration(kSpringMs);
    slide_->start();
  } else {
    move(x(), rest);
    fade_->setDuration(kFadeMs);
  }
  auto* opacity = new QGraphicsOpacityEffect(this);
  opacity->setOpacity(0);
  setGraphicsEffect(opacity);
  fade_->setTargetObject(opacity);
  fade_->setStartValue(0.0);
  fade_->setEndValue(1.0);
  fade_->start();
}

void ToviReactionOverlay::hideCard() {
  model_.reset();
  if (leaving_) return;
  // The card also counts as not visible when an ancestor is hidden; hide() then keeps it from
  // coming back with that ancestor.
  if (!isVisible()) {
    slide_->stop();
    fade_->stop();
    setGraphicsEffect(nullptr);
    hide();
    return;
  }
  animateOut(reactionMotionOn(settings_.get(kToviAnimationKey), ReducedMotion::shared().reduced()));
}

void ToviReactionOverlay::animateOut(bool motion) {
  slide_->stop();
  fade_->stop();
  leaving_ = true;
  // A card on its way out takes no clicks: they reach what is under it.
  setAttribute(Qt::WA_TransparentForMouseEvents, true);
  if (motion) {
    // Starting from the current place, as the fade below does from the current opacity, turns an
    // unfinished entry around without a jump.
    slide_->setStartValue(pos());
    slide_->setEndValue(QPoint(x(), restingTop() - height()));
    slide_->setEasingCurve(QEasingCurve::InCubic);
    slide_->start();
  }
  // The effect of a card still fading in goes on from where it is.
  auto* opacity = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
  if (opacity == nullptr) {
    opacity = new QGraphicsOpacityEffect(this);
    opacity->setOpacity(1);
    setGraphicsEffect(opacity);
  }
  fade_->setTargetObject(opacity);
  // The fade's end hides the card, so with motion it lasts as long as the slide.
  fade_->setDuration(motion ? kSpringMs : kFadeMs);
  fade_->setStartValue(opacity->opacity());
  fade_->setEndValue(0.0);
  fade_->start();
}

void ToviReactionOverlay::clipToEdge() {
  // How much of the card lies above the edge: with rest 46 the edge is at 40, so y = -4 hides 44,
  // while the resting place gives -6 and no mask. Without an edge the parent's own top clips the
  // card.
  const int hidden = restingTop() - kTopMargin - y();
  if (!edge_ || hidden <= 0) {
    clearMask();
    return;
  }
  setMask(QRegion(0, hidden, width(), std::max(0, height() - hidden)));
}

void ToviReactionOverlay::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Each step of the slide moves the card, and the mask, being in the card's own coordinates, has
  // to shift against it.
  clipToEdge();
}

bool ToviReactionOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget()) {
    if (event->type() == QEvent::Resize && isVisible()) placeOnParent();
  }
  if (watched == edge_ && isVisible()) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide) {
      placeOnParent();
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ToviReactionOverlay::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Half a pixel inwards puts the border, 1 wide, on whole pixels and within the widget.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath path;
  path.addRoundedRect(box, kCornerRadius, kCornerRadius);
  // The card's own fill stands in for the blurred material: any
  // translucency lets the screen under it show through the text.
  painter.fillPath(path, Color::cardFill());
  painter.setPen(QPen(withOpacity(Color::highlight(), 0.35), 1));
  painter.drawPath(path);
}

void ToviReactionOverlay::mouseReleaseEvent(QMouseEvent* event) {
  // A press dragged off the card before release closes nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    dismiss();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

}  // namespace quelto

#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "platform/subscription.h"
#include "ui/mascot/tovi_reaction_card_model.h"

class QHBoxLayout;
class QLabel;
class QPropertyAnimation;

namespace quelto {

class Settings;
class SymbolLabel;
class ToviCenter;
class WindowActivation;

// The card of the reaction the mascot centre presents, laid over the top of
// its parent's content: the mascot in the reaction's scene (or the event's
// symbol), the title, the detail, the trophy note and a close button. It
// shows only what the centre publishes and only while `presents` holds (by
// default: while the window is active, checked again on activation
// changes); the reaction itself stays set while it is hidden, so it comes
// back within its 5 seconds. A click anywhere on the card closes it.
// While motion is on it springs in from above (about 0.48 s, slight
// overshoot) and slides back up as it fades out; otherwise it only fades in
// and out. Laid below an edge (placeBelow), it never covers what is above
// that edge, not even while it slides. Takes no room and no clicks beside
// the card. The card is a notice (see accessible_events.h): a screen reader
// speaks its title, detail and trophy note as it appears, and again when a
// new reaction takes its place on screen. `center` and `settings` must
// outlive it.
class ToviReactionOverlay : public QWidget {
  Q_OBJECT

 public:
  ToviReactionOverlay(ToviCenter& center, Settings& settings, QWidget* parent,
                      std::function<bool()> presents = {});
  ~ToviReactionOverlay() override;

  // Closes the card: cancels the pending automatic hide and clears the
  // centre's reaction, in this turn.
  void dismiss();
  // Reads the centre, the settings and the window's state again.
  void reevaluate();
  // Lays the card 6 points below `edge`, a widget of the same window (the
  // tab row), instead of at the top of the parent; null puts it back at the
  // top. `edge` may go before the overlay. `header`, when given, names a
  // lower edge that counts while it is shown (the shown page's header,
  // whose buttons stay in reach): the card stands below it instead.
  void placeBelow(QWidget* edge, std::function<QWidget*()> header = {});
  // Lays a shown card again below the edges as they stand now (after the
  // shown page changed).
  void followEdges();
  // The top of the card once it has come to rest, in the parent's
  // coordinates.
  int restingTop() const;

  const std::optional<ReactionCardModel>& model() const { return model_; }
  // Whether the card is meant to be on screen (it may still be fading in).
  bool cardShown() const { return model_.has_value(); }
  // Whether a closed card is still sliding or fading away.
  bool isLeaving() const { return leaving_; }
  // The widget in the figure's place: the mascot drawing or the symbol.
  QWidget* figure() const { return figure_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void apply(const ReactionCardModel& card, bool entering);
  void placeFigure(const ReactionCardModel& card);
  void placeOnParent();
  void animateIn(bool motion);
  void hideCard();
  // Fades the card (and slides it up while motion is on), then hides it.
  void animateOut(bool motion);
  // Keeps the part of the card above the edge from showing.
  void clipToEdge();

  ToviCenter& center_;
  Settings& settings_;
  std::function<bool()> presents_;
  std::optional<ReactionCardModel> model_;
  QHBoxLayout* row_;
  QWidget* figureFrame_;
  QWidget* figure_ = nullptr;
  std::optional<ToviPictureSpec> shownPicture_;
  QLabel* title_;
  QLabel* detail_;
  QWidget* trophyLine_;
  QLabel* trophyText_;
  QPropertyAnimation* slide_;
  QPropertyAnimation* fade_;
  QPointer<QWidget> edge_;
  std::function<QWidget*()> header_;
  bool leaving_ = false;
  Subscription reactionWatch_;
  Subscription enabledWatch_;
  Subscription animationWatch_;
  std::unique_ptr<WindowActivation> activation_;
};

}  // namespace quelto

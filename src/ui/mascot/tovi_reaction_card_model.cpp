/*
 * Turns a presented reaction into plain, comparable card content without touching any widget, so
 * the overlay can tell from equality whether anything it shows has changed.
 */
#include "ui/mascot/tovi_reaction_card_model.h"

#include "domain/localization.h"
#include "mascot/tovi_center.h"

namespace quelto {

bool isTrophyKind(ToviEventKind kind) {
  // With no default case a compiler can warn when a new kind is not handled here; the return after
  // the switch covers a value outside the list.
  switch (kind) {
    case ToviEventKind::goalAchieved:
    case ToviEventKind::streakRare:
    case ToviEventKind::milestone:
    case ToviEventKind::streak:
    case ToviEventKind::total:
    case ToviEventKind::firstGoal:
    case ToviEventKind::firstStep: return true;
    case ToviEventKind::maintenance:
    case ToviEventKind::planDone:
    case ToviEventKind::comeback:
    case ToviEventKind::regularMark: return false;
  }
  return false;
}

std::optional<ReactionCardModel> reactionCardModel(const std::optional<ToviReaction>& reaction, bool presents,
                                                   bool toviEnabled, bool animated,
                                                   const ReactionCardLayout& layout) {
  if (!reaction || !presents) return std::nullopt;
  const ToviEvent& event = reaction->event;
  ReactionCardModel card;
  card.eventKey = event.key;
  card.title = event.title;
  card.detail = event.detail;
  if (isTrophyKind(event.kind)) card.trophyLine = localized("Добавлено в «Трофеи»");
  card.showsFigure = toviEnabled;
  card.symbol = std::string(event.kind.symbol());
  card.picture.scene = reaction->scene;
  card.picture.facing = ToviFacing::front;
  if (event.number) card.picture.badge = std::to_string(*event.number);
  // Being part of the comparison, the start time makes a repeat of the same event at another time
  // count as a new card.
  card.picture.startedAt = reaction->startedAt;
  card.picture.animated = animated;
  card.picture.look = reaction->look;
  card.picture.showsBackdrop = false;
  // Set even when the mascot is off, since the symbol's frame takes half of this height.
  card.picture.size = layout.figure;
  return card;
}

bool reactionMotionOn(bool toviAnimation, bool reducedMotion) { return toviAnimation && !reducedMotion; }

}  // namespace quelto

#pragma once

#include <optional>
#include <string>

#include "domain/tovi_event_kind.h"
#include "ui/components/fonts.h"
#include "ui/mascot/tovi_picture_slot.h"

namespace quelto {

struct ToviReaction;

// Whether a stored event of `kind` counts as a trophy (goal achieved, rare
// streak, milestone, streak, total, first goal, first step); the card notes
// these as added to the trophies and the trophies page lists them.
bool isTrophyKind(ToviEventKind kind);

// The sizes of the reaction card. A window has no size class here, so the
// card uses the compact layout.
struct ReactionCardLayout {
  int spacing = 12;
  int padding = 12;
  int maxWidth = 0;  // 0: unbounded
  QSize figure{104, 114};
  TextStyle titleStyle = TextStyle::headline;
  bool titleBold = false;
  TextStyle detailStyle = TextStyle::subheadline;

  static ReactionCardLayout compact() { return {}; }
};

// What the reaction card shows for the reaction being presented.
struct ReactionCardModel {
  std::string eventKey;  // identity of the shown event
  std::string title;     // stored texts, shown verbatim
  std::string detail;
  // "Добавлено в «Трофеи»" for a trophy kind; none otherwise.
  std::optional<std::string> trophyLine;
  // With the mascot on, the drawing in the reaction's scene; otherwise the
  // event kind's symbol in its place.
  bool showsFigure = true;
  std::string symbol;
  ToviPictureSpec picture;

  friend bool operator==(const ReactionCardModel&, const ReactionCardModel&) = default;
};

// The card for `reaction`, or none when there is none or the host does not
// present it (the window is not active). `animated` is "toviAnimation".
std::optional<ReactionCardModel> reactionCardModel(const std::optional<ToviReaction>& reaction, bool presents,
                                                   bool toviEnabled, bool animated,
                                                   const ReactionCardLayout& layout = ReactionCardLayout::compact());

// Whether the card springs in and the mascot moves: "toviAnimation" on and
// the desktop not asking for reduced motion; otherwise the card only fades.
bool reactionMotionOn(bool toviAnimation, bool reducedMotion);

}  // namespace quelto

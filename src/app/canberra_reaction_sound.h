#pragma once

#include "platform/reaction_sound.h"

struct ca_context;

namespace quelto {

// Plays the desktop sound theme's "complete" event through libcanberra.
// The context is made at the first play; where it cannot be made (no sound
// server, no theme) or playing fails, nothing plays and nothing is reported.
class CanberraReactionSound final : public ReactionSound {
 public:
  CanberraReactionSound() = default;
  CanberraReactionSound(const CanberraReactionSound&) = delete;
  CanberraReactionSound& operator=(const CanberraReactionSound&) = delete;
  ~CanberraReactionSound() override;

  void play() override;

 private:
  ca_context* context_ = nullptr;
  bool failed_ = false;
};

}  // namespace quelto

#pragma once

namespace quelto {

// The short sound of a mascot reaction. The application plays the desktop
// sound theme's "complete" event; where no sound can be played nothing
// happens and nothing fails. The default plays nothing.
class ReactionSound {
 public:
  virtual ~ReactionSound() = default;
  virtual void play() {}
};

}  // namespace quelto

#pragma once

#include <optional>

#include "domain/instant.h"
#include "mascot/sleep_window.h"

namespace quelto {

class ToviCenter;

// What the sleep question shows at a moment: nothing while the mascot
// cannot be asked (asleep, no window), else the question with the answer
// given for the latest wake selected.
struct SleepRatingRowModel {
  bool visible = false;
  // The answer the row shows, which its buttons act on.
  std::optional<SleepRating> current;

  bool restedSelected() const { return current && !current->tired; }
  bool tiredSelected() const { return current && current->tired; }
};

SleepRatingRowModel sleepRatingRowModel(const ToviCenter& center, Instant at);

// An answer button pressed: the other answer (or none) is replaced by this
// one; pressing the selected answer again takes it back. `shown` is the
// answer the row showed.
void answerSleepQuestion(ToviCenter& center, bool tired, const std::optional<SleepRating>& shown, Instant now);

}  // namespace quelto

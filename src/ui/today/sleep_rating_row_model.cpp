/*
 * Decides what the sleep question shows and what a press does: with "rested" shown, tired=false
 * clears the rating, while tired=true goes to rateSleep.
 */
#include "ui/today/sleep_rating_row_model.h"

#include "mascot/tovi_center.h"

namespace quelto {

SleepRatingRowModel sleepRatingRowModel(const ToviCenter& center, Instant at) {
  if (!center.canRateSleep(at)) return {};
  return SleepRatingRowModel{true, center.currentSleepRating(at)};
}

void answerSleepQuestion(ToviCenter& center, bool tired, const std::optional<SleepRating>& shown, Instant now) {
  if (shown && shown->tired == tired) {
    center.clearSleepRating();
  } else {
    center.rateSleep(tired, now);
  }
}

}  // namespace quelto

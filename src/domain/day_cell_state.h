#pragma once

namespace quelto {

// The state of one habit on one day, as a calendar cell or a row shows it.
enum class DayCellState {
  done,          // the day is done
  missed,        // a past scheduled day without a mark that makes it done, and no lapse
  skipped,       // a lapse: marked not done, or a recorded relapse of a limit habit
  pending,       // today, or a day of a multi-day weekly rule up to today, not yet done
  future,        // after today
  notScheduled,  // the habit runs but nothing is asked on this day
  inactive,      // before the start, on or after the archive day, or in a pause
};

}  // namespace quelto

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "domain/instant.h"
#include "mascot/sleep_window.h"
#include "mascot/tovi_look.h"
#include "mascot/tovi_look_schedule.h"
#include "platform/keyed_signal.h"
#include "platform/scheduler.h"
#include "platform/subscription.h"

namespace quelto {

class Clock;
class RandomSource;
class Settings;

// Keeps the mascot's outfit periods (yesterday to three days ahead) and its
// look settings. One per process, created at start with the settings and
// the random source. Main thread only.
class ToviLookCenter {
 public:
  // Periods whose wakes lie less than this apart are the same period.
  static constexpr double kSamePeriod = 21'600;  // 6 hours

  // Loads the stored periods (none when absent or unreadable); does not
  // renew them.
  ToviLookCenter(Settings& settings, RandomSource& random);
  ToviLookCenter(const ToviLookCenter&) = delete;
  ToviLookCenter& operator=(const ToviLookCenter&) = delete;
  // Stops renewing.
  ~ToviLookCenter();

  // The process's look centre, installed by the application; null without
  // one (tests of screens that need no mascot).
  static ToviLookCenter* shared();
  static void installShared(ToviLookCenter* looks);

  const std::vector<ToviLookPeriod>& periods() const { return periods_; }
  // Counts every change of the periods and of the two look settings.
  std::int64_t revision() const { return revision_; }

  // Renews the periods for the sleep settings in force at `now`; writes
  // and counts a change only when the list differs.
  void refresh(Instant now);
  // From now on renews the periods by itself, at `clock`'s time: whenever a
  // sleep or look setting (or the time zone) changes, when the day changes
  // in the mascot's time zone, and when the time passes the last scheduled
  // period, so a program left running never wears a stale schedule. Renews
  // at once. `clock` and `scheduler` must outlive the centre.
  void keepRenewed(const Clock& clock, Scheduler& scheduler);
  // Stores `look` as the pinned look (an unwritable one keeps the old).
  void pinLook(const ToviLook& look);
  // Stores the automatic switch.
  void setAuto(bool on);
  // Pins what the mascot wears at `date` (on a background for `state`) and
  // turns the automatic look off.
  void pinCurrentLook(ToviSleepState state, Instant date);

  // The schedule of the periods and the two stored settings.
  ToviLookSchedule schedule() const;

  // The renewal itself: one period per wake pair, keeping the outfits of
  // stored periods within 6 hours and drawing new ones that repeat neither
  // of the two outfits before them.
  static std::vector<ToviLookPeriod> rebuildLookPeriods(const std::vector<ToviLookPeriod>& old,
                                                        const std::optional<SleepWindow>& window,
                                                        std::string_view timeZoneId, Instant now,
                                                        RandomSource& random);

  // "toviLookAuto" when it is a Bool, else true.
  static bool loadToviLookAuto(const Settings& settings);
  // "toviLookPinned" decoded, else the default look.
  static ToviLook loadToviLookPinned(const Settings& settings);

  // Calls `onChange` after every change of the periods or the revision.
  [[nodiscard]] Subscription observe(std::function<void()> onChange);

 private:
  void bumpRevision();
  // Sets the next renewal: the next midnight in the mascot's time zone, or
  // the start of the schedule's last segment when that comes first.
  void scheduleRenewal(Instant now);

  Settings& settings_;
  RandomSource& random_;
  std::vector<ToviLookPeriod> periods_;
  std::int64_t revision_ = 0;
  KeyedSignal<> changed_;
  const Clock* clock_ = nullptr;
  Scheduler* scheduler_ = nullptr;
  ScheduledTask renewal_;
  std::vector<Subscription> settingWatches_;
};

}  // namespace quelto

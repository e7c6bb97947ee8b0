/*
 * Draws and stores the outfits the mascot wears over a few days, and keeps that list current as
 * settings and time move on. The constructor only loads what was stored; refresh rebuilds the
 * list, then saves and announces it if it differs. After keepRenewed, setting changes and a single
 * timer call refresh, and each refresh sets the timer again. The pinned look and the automatic
 * switch are read from the settings on demand, and schedule joins them with the periods.
 */
#include "mascot/tovi_look_center.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "domain/local_date.h"
#include "mascot/mascot_json.h"
#include "mascot/tovi_settings.h"
#include "platform/clock.h"
#include "platform/random_source.h"
#include "platform/settings.h"
#include "platform/time_setting_keys.h"
#include "reminders/reminder_preferences.h"

namespace quelto {
namespace {

// Not owned, and the destructor does not reset it: whoever installs a centre has to install null
// before that centre goes away.
ToviLookCenter* sharedLooks = nullptr;

constexpr const char* kChanged = "changed";

// `choices` must not be empty, since there would be no element to index.
template <typename T>
T pick(const std::vector<T>& choices, RandomSource& random) {
  return choices[random.index(choices.size())];
}

}  // namespace

ToviLookCenter::ToviLookCenter(Settings& settings, RandomSource& random) : settings_(settings), random_(random) {
  if (auto bytes = settings_.find(kToviLookPeriodsKey)) {
    // One period that does not decode discards the whole stored list, so the next refresh draws
    // outfits afresh.
    if (auto json = parseJsonBytes(*bytes)) periods_ = lookPeriodsFromJson(*json).value_or(periods_);
  }
}

// The pending task captures `this`, so it must not outlive the centre.
ToviLookCenter::~ToviLookCenter() { renewal_.cancel(); }

void ToviLookCenter::refresh(Instant now) {
  const auto sleep = readSleepSettings(settings_, now);
  // Without sleep settings there is no window, and the periods then run from midnight to midnight.
  const std::optional<SleepWindow> window = sleep ? std::optional(sleep->window) : std::nullopt;
  std::vector<ToviLookPeriod> renewed = rebuildLookPeriods(periods_, window, toviTimeZone(settings_), now, random_);
  // Null until keepRenewed, so a bare refresh sets no timer. Standing before the early return,
  // this sets the timer again even when the periods stay the same.
  if (scheduler_) scheduleRenewal(now);
  if (renewed == periods_) return;
  periods_ = std::move(renewed);
  // The periods key is not among those keepRenewed watches, so this write does not start another
  // refresh.
  settings_.set(kToviLookPeriodsKey, jsonBytes(toJson(periods_)));
  bumpRevision();
}

void ToviLookCenter::keepRenewed(const Clock& clock, Scheduler& scheduler) {
  // Both pointers are set before the watches and the first refresh, because the callbacks read the
  // clock and refresh uses the scheduler.
  clock_ = &clock;
  scheduler_ = &scheduler;
  // A second call replaces the earlier watches; otherwise one setting change would refresh twice.
  settingWatches_.clear();
  // Every setting the sleep window in force is read from, the zone its
  // days are cut in, and the two look settings.
  for (const std::string* key :
       {&kToviSleepModeKey.name, &kToviSleepStartKey.name, &kToviSleepEndKey.name, &kToviSleepFromHealthKey.name,
        &kToviSleepLearnedKey.name, &kQuietEnabled.name, &kQuietStart.name, &kQuietEnd.name, &kTimeZoneIdKey.name,
        &kToviLookAutoKey.name, &kToviLookPinnedKey.name}) {
    settingWatches_.push_back(settings_.observe(*key, [this] { refresh(clock_->now()); }));
  }
  refresh(clock_->now());
}

void ToviLookCenter::scheduleRenewal(Instant now) {
  renewal_.cancel();
  const std::string zone = toviTimeZone(settings_);
  // Counts by calendar day instead of adding 86400 seconds, as a day on which the clocks change is
  // 23 or 25 hours long.
  Instant next = LocalDate::fromDayNumber(LocalDate::fromDate(now, zone).dayNumber() + 1).date(zone);
  // A day that cannot be formed in the zone leaves an hour's wait.
  if (next <= now) next = now + 3600;
  std::optional<Instant> last;
  for (const ToviLookPeriod& period : periods_) {
    // A period's last segment starts at its sleep, or at its wake when it has no sleep.
    const Instant start = period.sleepStart.value_or(period.wake);
    if (!last || start > *last) last = start;
  }
  // At 20:00, a last segment starting at 23:00 today gives a wait of three hours; one starting
  // tomorrow or later leaves midnight in place.
  if (last && *last > now && *last < next) next = *last;
  renewal_ = scheduler_->after(next - now, [this] { refresh(clock_->now()); });
}

void ToviLookCenter::pinLook(const ToviLook& look) {
  settings_.set(kToviLookPinnedKey, jsonBytes(toJson(look)));
  bumpRevision();
}

void ToviLookCenter::setAuto(bool on) {
  settings_.set(kToviLookAutoKey, on);
  bumpRevision();
}

void ToviLookCenter::pinCurrentLook(ToviSleepState state, Instant date) {
  const ToviLookSchedule current = schedule();
  if (current.automatic) {
    // Asleep on navy, tired on lilac, otherwise on blue.
    const ToviBackdrop preferred = state == ToviSleepState::asleep  ? ToviBackdrop::navy
                                   : state == ToviSleepState::tired ? ToviBackdrop::lilac
                                                                    : ToviBackdrop::blue;
    // Passes false for sporty, so a passing sport reaction is not pinned.
    pinLook(dressedLook(current, date, false, preferred));
  } else {
    pinLook(current.pinned);
  }
  // Comes after the pin: switching first would let observers see the previously pinned look for a
  // moment.
  setAuto(false);
}

ToviLookSchedule ToviLookCenter::schedule() const {
  return ToviLookSchedule::make(periods_, loadToviLookAuto(settings_), loadToviLookPinned(settings_));
}

std::vector<ToviLookPeriod> ToviLookCenter::rebuildLookPeriods(const std::vector<ToviLookPeriod>& old,
                                                               const std::optional<SleepWindow>& window,
                                                               std::string_view timeZoneId, Instant now,
                                                               RandomSource& random) {
  const std::vector<WakePair> pairs = ToviLookSchedule::wakeTimes(window, timeZoneId, now, 1, 3);
  // With no wake moments to build on, the old list stays as it is instead of being emptied.
  if (pairs.empty()) return old;
  const Instant firstWake = pairs.front().wake;
  std::vector<ToviLookPeriod> history;
  // Periods too old to match a pair serve only to tell which outfits were worn last; they are not
  // in the result.
  std::copy_if(old.begin(), old.end(), std::back_inserter(history),
               [&](const ToviLookPeriod& period) { return period.wake < firstWake - kSamePeriod; });
  const auto byWake = [](const ToviLookPeriod& a, const ToviLookPeriod& b) { return a.wake < b.wake; };
  std::stable_sort(history.begin(), history.end(), byWake);
  std::vector<ToviLookPeriod> remaining = old;
  std::vector<ToviLookPeriod> result;
  for (const WakePair& pair : pairs) {
    const auto match = std::find_if(remaining.begin(), remaining.end(), [&](const ToviLookPeriod& period) {
      const double distance = period.wake - pair.wake;
      return distance < kSamePeriod && distance > -kSamePeriod;
    });
    if (match != remaining.end()) {
      ToviLookPeriod kept = *match;
      // Taken out so that one stored period cannot serve two wake moments.
      remaining.erase(match);
      // The outfit and hats stay while the times move. A stored wake at 07:00 with a new one at
      // 08:30 is 5400 seconds off, under the 21600 limit, so the period now starts at 08:30 in the
      // same clothes.
      kept.wake = pair.wake;
      kept.sleepStart = pair.sleepStart;
      result.push_back(kept);
      continue;
    }
    // The two outfits worn last, so a new period repeats neither.
    std::vector<ToviOutfit> recent;
    for (const auto& period : history) recent.push_back(period.outfit);
    for (const auto& period : result) recent.push_back(period.outfit);
    if (recent.size() > 2) recent.erase(recent.begin(), recent.end() - 2);
    std::vector<ToviOutfit> candidates;
    // The pool has four outfits and at most two are barred, so at least two remain for pick. After
    // redDress and rest, the choice is between traveler and blueCasual.
    for (ToviOutfit outfit : autoOutfitPool()) {
      if (std::find(recent.begin(), recent.end(), outfit) == recent.end()) candidates.push_back(outfit);
    }
    ToviLookPeriod fresh{pair.wake, pair.sleepStart, ToviOutfit::traveler, ToviHat::none, ToviHat::none,
                         ToviHat::none};
    fresh.outfit = pick(candidates, random);
    // Needs the outfit drawn just above, because the hat choices depend on it.
    fresh.hat = pick(autoHatChoices(fresh.outfit), random);
    fresh.sportHat = pick(sportHatChoices(), random);
    fresh.sleepHat = pick(sleepHatChoices(), random);
    result.push_back(fresh);
  }
  std::stable_sort(result.begin(), result.end(), byWake);
  return result;
}

bool ToviLookCenter::loadToviLookAuto(const Settings& settings) { return settings.get(kToviLookAutoKey); }

ToviLook ToviLookCenter::loadToviLookPinned(const Settings& settings) {
  if (auto bytes = settings.find(kToviLookPinnedKey)) {
    if (auto json = parseJsonBytes(*bytes)) {
      if (auto look = lookFromJson(*json)) return *look;
    }
  }
  return ToviLook{};
}

Subscription ToviLookCenter::observe(std::function<void()> onChange) { return changed_.connect(kChanged, std::move(onChange)); }

void ToviLookCenter::bumpRevision() {
  // Counted before the signal, so an observer that reads revision() already gets the new number.
  ++revision_;
  changed_.emit(kChanged);
}

ToviLookCenter* ToviLookCenter::shared() { return sharedLooks; }
void ToviLookCenter::installShared(ToviLookCenter* looks) { sharedLooks = looks; }

}  // namespace quelto

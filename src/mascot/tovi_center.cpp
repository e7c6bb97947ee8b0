/*
 * Keeps the mascot's state (last action, sleep rating, chosen focus, current reaction and nod) and
 * tells observers by name when a part changes. The first three are loaded from the settings at
 * construction. The sleep window is not cached: night reads it afresh, and the sleep state, the
 * rating in force and today's focus follow from it. Events enter through present, which filters
 * them, picks a scene and replaces the reaction. Sound, dressing and timed hiding work only after
 * connectReactions.
 */
#include "mascot/tovi_center.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "domain/date_texts.h"
#include "domain/localization.h"
#include "domain/zoned_time.h"
#include "mascot/mascot_json.h"
#include "mascot/tovi_settings.h"
#include "mascot/tovi_look_center.h"
#include "mascot/tovi_look_schedule.h"
#include "platform/clock.h"
#include "platform/random_source.h"
#include "platform/reaction_sound.h"
#include "platform/settings.h"

namespace quelto {

namespace {

// The pointer does not own the center: installing another one deletes nothing, and shared gives
// null until one is installed.
ToviCenter* sharedCenter = nullptr;

}  // namespace

ToviCenter* ToviCenter::shared() { return sharedCenter; }
void ToviCenter::installShared(ToviCenter* center) { sharedCenter = center; }
Instant ToviCenter::now() const { return clock_.now(); }

// The fields are set directly, without signals. A stored rating or focus that does not decode
// leaves its field empty.
ToviCenter::ToviCenter(Settings& settings, const Clock& clock) : settings_(settings), clock_(clock) {
  if (auto seconds = settings_.find(kToviLastActionKey)) lastAction_ = Instant(*seconds);
  if (auto bytes = settings_.find(kToviSleepRatingKey)) {
    if (auto json = parseJsonBytes(*bytes)) sleepRating_ = sleepRatingFromJson(*json);
  }
  if (auto bytes = settings_.find(kToviFocusKey)) {
    if (auto json = parseJsonBytes(*bytes)) focus_ = focusFromJson(*json);
  }
}

// The hide task captures `this`, so it must not run after the center is gone.
ToviCenter::~ToviCenter() { hideTask_.cancel(); }

// The setters change memory and signal observers, and the callers do the storing. An equal value
// returns early, so observers are not woken for nothing.
void ToviCenter::setFocus(std::optional<ToviFocus> focus) {
  if (focus == focus_) return;
  focus_ = std::move(focus);
  changed_.emit("focus");
}

void ToviCenter::forgetFocus() {
  setFocus(std::nullopt);
  // Removal does not depend on setFocus finding a change, so a stored focus that failed to decode
  // is cleared too.
  settings_.remove(kToviFocusKey.name);
}

void ToviCenter::setSleepRating(std::optional<SleepRating> rating) {
  if (rating == sleepRating_) return;
  sleepRating_ = rating;
  changed_.emit("sleepRating");
}

void ToviCenter::setLastAction(Instant when) {
  if (lastAction_ == when) return;
  lastAction_ = when;
  changed_.emit("lastAction");
}

void ToviCenter::noteAction(Instant when) {
  // A time ahead of the clock is cut back to now: 12:00 reported at 10:00 is noted as 10:00.
  // Otherwise the guard below would ignore real actions until noon.
  const Instant candidate = std::min(when, clock_.now());
  if (lastAction_ && candidate <= *lastAction_) return;
  setLastAction(candidate);
  settings_.set(kToviLastActionKey, candidate.seconds);
}

// None means the sleep mode is off. An empty window can still be returned, and callers have to
// allow for it.
std::optional<ToviCenter::Night> ToviCenter::night(Instant at) const {
  const auto sleep = readSleepSettings(settings_, at);
  if (!sleep) return std::nullopt;
  return Night{sleep->window, toviTimeZone(settings_)};
}

ToviSleepState ToviCenter::sleepState(Instant at) const {
  const auto current = night(at);
  if (!current || current->window.isEmpty()) return ToviSleepState::awake;
  if (current->window.contains(minuteOfDay(at, current->zone))) return ToviSleepState::asleep;
  const auto wake = current->window.lastWake(at, current->zone);
  if (!wake) return ToviSleepState::awake;
  // The tired rating is tested before the last action, so marking something does not end the calm
  // pace. It ends when the rating no longer belongs to the latest wake moment.
  if (sleepRating_ && sleepRating_->tired && sleepRating_->belongsTo(*wake)) return ToviSleepState::tired;
  if (!lastAction_) return ToviSleepState::justWoke;
  // An action at the very wake moment already counts as awake.
  return *lastAction_ >= *wake ? ToviSleepState::awake : ToviSleepState::justWoke;
}

std::optional<SleepRating> ToviCenter::currentSleepRating(Instant at) const {
  const auto current = night(at);
  if (!sleepRating_ || !current) return std::nullopt;
  if (current->window.contains(minuteOfDay(at, current->zone))) return std::nullopt;
  // An empty window passes the check above but has no wake moment, so it ends here without a
  // rating.
  const auto wake = current->window.lastWake(at, current->zone);
  if (!wake || !sleepRating_->belongsTo(*wake)) return std::nullopt;
  return sleepRating_;
}

bool ToviCenter::isAwake(Instant at) const {
  const auto current = night(at);
  if (!current) return false;
  return SleepWindow::isAwake(current->window, at, current->zone);
}

void ToviCenter::rateSleep(bool tired, Instant at) {
  const auto current = night(at);
  if (!current) return;
  const auto wake = current->window.lastWake(at, current->zone);
  if (!wake) return;
  // The rating is tied to the wake moment and not to the time of the answer, so that belongsTo can
  // later match it to the same night.
  const SleepRating rating{tired, *wake};
  setSleepRating(rating);
  settings_.set(kToviSleepRatingKey, jsonBytes(toJson(rating)));
  // todayFocus shows a focus only in the tired state, so an answer of not tired drops it.
  if (!tired) forgetFocus();
}

void ToviCenter::clearSleepRating() {
  setSleepRating(std::nullopt);
  settings_.remove(kToviSleepRatingKey.name);
  forgetFocus();
}

std::optional<ToviFocus> ToviCenter::todayFocus(std::int64_t dayKey, Instant at) const {
  // A focus from another day is hidden and not deleted here: its day key simply stops matching.
  if (!focus_ || focus_->day != dayKey || sleepState(at) != ToviSleepState::tired) return std::nullopt;
  return focus_;
}

void ToviCenter::chooseFocus(const Uuid& goalID, std::string key, LocalDate day) {
  ToviFocus focus{goalID, std::move(key), day.dayKey()};
  // Storing comes first because the next line moves the focus away.
  settings_.set(kToviFocusKey, jsonBytes(toJson(focus)));
  setFocus(std::move(focus));
}

bool ToviCenter::boolSetting(const Settings& settings, std::string_view name) {
  // An absent setting counts as on, whatever default the named key carries itself.
  return settings.get(SettingKey<bool>{std::string(name), true});
}

bool ToviCenter::isEnabled(const Settings& settings) { return boolSetting(settings, kToviEnabledKey.name); }

bool ToviCenter::soundOn(const Settings& settings) { return settings.get(kToviSoundKey); }

bool ToviCenter::importantOnly(const Settings& settings) {
  return settings.get(kToviReactionLevelKey) == "important";
}

std::optional<std::string> ToviCenter::statusText(ToviSleepState state, const std::optional<SleepWindow>& window) {
  switch (state) {
    case ToviSleepState::asleep:
      // Without a window there is no end time to put into the sentence.
      if (!window || window->isEmpty()) return std::nullopt;
      return localizedFormat("Отдыхаю по твоему расписанию до %@", {sleepTimeText(window->end)});
    case ToviSleepState::tired: return localized("Сегодня спокойный темп — ты отметил, что не выспался");
    case ToviSleepState::justWoke: return localized("Только проснулась — сегодня ещё не было новых действий");
    case ToviSleepState::awake: return std::nullopt;
  }
  return std::nullopt;
}

// Only addresses are kept, so the four objects must stay alive as long as the center may use them.
void ToviCenter::connectReactions(Scheduler& scheduler, const ToviLookCenter& looks, ReactionSound& sound,
                                  RandomSource& random) {
  scheduler_ = &scheduler;
  looks_ = &looks;
  sound_ = &sound;
  random_ = &random;
}

void ToviCenter::setReaction(std::optional<ToviReaction> reaction) {
  if (reaction == reaction_) return;
  reaction_ = std::move(reaction);
  changed_.emit("reaction");
}

bool ToviCenter::asleepByWindow(Instant at) const {
  const auto current = night(at);
  return current && current->window.contains(minuteOfDay(at, current->zone));
}

void ToviCenter::present(const ToviEvent& event, bool sporty) {
  if (!boolSetting(settings_, kCelebrationsKey.name)) return;
  if (event.kind == ToviEventKind::regularMark) return;
  const bool important = event.kind == ToviEventKind::goalAchieved || event.kind == ToviEventKind::streakRare ||
                         event.kind == ToviEventKind::milestone;
  if (importantOnly(settings_) && !important) return;
  // A lower-priority event cannot replace the reaction on show, while one of equal priority can.
  // An achieved goal gets through in any case.
  if (reaction_ && event.kind != ToviEventKind::goalAchieved &&
      event.kind.priority() < reaction_->event.kind.priority()) {
    return;
  }
  const Instant now = clock_.now();
  const ToviLook look =
      looks_ ? dressedLook(looks_->schedule(), now, sporty, ToviBackdrop::blue) : ToviLook{};
  setReaction(ToviReaction{event, sceneForEvent(event), now, look});
  // These conditions silence only the sound. The reaction is already set and shows even while the
  // mascot is disabled or asleep.
  if (soundOn(settings_) && isEnabled(settings_) && !asleepByWindow(now) && sound_) sound_->play();
  hideTask_.cancel();
  // Without a scheduler no timer clears the reaction, so it stays until another one replaces it.
  if (scheduler_) {
    // Cancelling is what keeps an older hide from clearing a newer reaction.
    hideTask_ = scheduler_->after(kReactionSeconds, [this] { setReaction(std::nullopt); });
  }
}

ToviScene ToviCenter::sceneForEvent(const ToviEvent& event) {
  // A missing unit counts as days, but only for a finished plan. The rare streak compares the unit
  // itself, so 10 without a unit, or 10 weeks, gives the badge and not the hat trick.
  const bool days = !event.unit || *event.unit == PeriodKind::day;
  switch (event.kind) {
    case ToviEventKind::goalAchieved: return ToviScene::banner;
    case ToviEventKind::streakRare:
      return event.unit == PeriodKind::day && event.number == 10 ? ToviScene::hatTrick : ToviScene::proudBadge;
    case ToviEventKind::milestone: return event.number == 100 ? ToviScene::banner : ToviScene::raiseFlag;
    case ToviEventKind::streak: return ToviScene::proudBadge;
    case ToviEventKind::total: return ToviScene::trophyBag;
    case ToviEventKind::maintenance: return ToviScene::camp;
    case ToviEventKind::firstGoal: return ToviScene::openMap;
    case ToviEventKind::firstStep: return ToviScene::lightLantern;
    case ToviEventKind::planDone: return days ? ToviScene::stampDiary : ToviScene::unfurlMap;
    case ToviEventKind::comeback: return ToviScene::fireside;
    case ToviEventKind::regularMark: return ToviScene::nod;
  }
  return ToviScene::idle;
}

void ToviCenter::nod() {
  if (!isEnabled(settings_)) return;
  // Without a random source the nod is the happy one.
  const ToviEmotion emotion = random_ && random_->index(2) == 1 ? ToviEmotion::wink : ToviEmotion::happy;
  // The emotion is settled before the token signal, so an observer of the token reads the emotion
  // of this nod.
  if (emotion != nodEmotion_) {
    nodEmotion_ = emotion;
    changed_.emit("nodEmotion");
  }
  lastNodAt_ = now();
  // The token grows with each nod, so two nods with the same emotion can still be told apart.
  ++nodToken_;
  changed_.emit("nodToken");
}

// The names signalled here are focus, sleepRating, lastAction, reaction, nodEmotion and nodToken.
// The callback receives no value, so an observer reads the new state from the center.
Subscription ToviCenter::observe(std::string name, std::function<void()> onChange) {
  return changed_.connect(std::move(name), std::move(onChange));
}

}  // namespace quelto

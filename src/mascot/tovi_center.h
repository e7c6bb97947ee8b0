#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "domain/instant.h"
#include "domain/habit_plan.h"
#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "domain/tovi_event.h"
#include "domain/uuid.h"
#include "domain/uuid_quick_hash.h"
#include "mascot/focus_hint.h"
#include "mascot/sleep_window.h"
#include "mascot/tovi_events.h"
#include "mascot/tovi_figure.h"
#include "mascot/tovi_look.h"
#include "platform/scheduler.h"
#include "operations/mascot_action_listener.h"
#include "platform/keyed_signal.h"
#include "platform/subscription.h"
#include "store/completion.h"

namespace quelto {

class Clock;
class RandomSource;
class ReactionSound;
class Scheduler;
class Settings;
class ToviLookCenter;
class ModelContext;
class StatsEngine;

// The reaction the mascot shows: the event, its scene, when it began and
// what the mascot wears. Two reactions to one event share an identity.
struct ToviReaction {
  ToviEvent event;
  ToviScene scene = ToviScene::idle;
  Instant startedAt;
  ToviLook look;

  const std::string& id() const { return event.key; }
  friend bool operator==(const ToviReaction&, const ToviReaction&) = default;
};

// The mascot's short memory: the person's latest action, the answer to the
// sleep question and today's focus, kept in the user defaults and loaded
// at start; and the sleep state that follows from them. One per process,
// created at start with the settings and the clock. Main thread only.
//
// Setters notify observers of a field only when its value changes.
class ToviCenter : public MascotActionListener {
 public:
  ToviCenter(Settings& settings, const Clock& clock);
  ToviCenter(const ToviCenter&) = delete;
  ToviCenter& operator=(const ToviCenter&) = delete;
  // Cancels a pending hide, which refers to the centre.
  ~ToviCenter() override;

  // The process's centre, installed by the application; null without one
  // (tests of screens that need no mascot).
  static ToviCenter* shared();
  static void installShared(ToviCenter* center);

  // What presenting a reaction and nodding use; without them a reaction
  // has the default look, is never hidden by time, plays nothing, and the
  // nod is always happy. All must outlive the centre.
  void connectReactions(Scheduler& scheduler, const ToviLookCenter& looks, ReactionSound& sound,
                        RandomSource& random);

  Settings& settings() const { return settings_; }
  // The scheduler given to connectReactions; null before.
  Scheduler* scheduler() const { return scheduler_; }
  Instant now() const;
  // "toviEnabled" now.
  bool enabled() const { return isEnabled(settings_); }

  // Memory.
  const std::optional<Instant>& lastAction() const { return lastAction_; }
  const std::optional<SleepRating>& sleepRating() const { return sleepRating_; }
  const std::optional<ToviFocus>& focus() const { return focus_; }
  // Changes the focus in memory only; callers that clear it also remove
  // the stored one (`forgetFocus`).
  void setFocus(std::optional<ToviFocus> focus);
  // Clears the focus in memory and in the user defaults.
  void forgetFocus();

  // Records an action at `when` (a future moment counts as now);
  // the latest action only moves forward.
  void noteAction(Instant when) override;

  // The sleep state at a moment, by the window in force.
  ToviSleepState sleepState(Instant at) const;
  // The answer for the night before the latest wake, if still current.
  std::optional<SleepRating> currentSleepRating(Instant at) const;
  // Whether the sleep question is offered.
  bool isAwake(Instant at) const;
  bool canRateSleep(Instant at) const { return isAwake(at); }
  // Records an answer for the latest wake; a rested one clears the focus.
  // Without a window or wake moment nothing happens.
  void rateSleep(bool tired, Instant at);
  // Takes the answer back, and the focus with it.
  void clearSleepRating();

  // The focus of `dayKey` while the mascot is tired; none otherwise.
  std::optional<ToviFocus> todayFocus(std::int64_t dayKey, Instant at) const;
  // Makes an action (a hint action's key) the focus of `day`.
  void chooseFocus(const Uuid& goalID, std::string key, LocalDate day);

  // Reactions.
  // A reaction is hidden this long after it was presented.
  static constexpr double kReactionSeconds = 5;

  const std::optional<ToviReaction>& reaction() const { return reaction_; }
  // None hides the reaction at once (a view closed it).
  void setReaction(std::optional<ToviReaction> reaction);
  std::int64_t nodToken() const { return nodToken_; }
  ToviEmotion nodEmotion() const { return nodEmotion_; }
  // When the latest nod came, so a badge made just after it (a screen
  // rebuilt by the same save) still shows it.
  const std::optional<Instant>& lastNodAt() const { return lastNodAt_; }
  bool isHidePending() const { return hideTask_.isPending(); }
  // Cancels the pending 5-second hide (a view closes the reaction itself).
  void cancelHide() { hideTask_.cancel(); }

  // Presents a reaction to `event` unless the settings or a showing reaction
  // of higher priority stop it; `sporty` dresses the mascot for sport.
  // Restarts the 5-second hide and plays the sound when asked for and awake.
  void present(const ToviEvent& event, bool sporty);
  // The scene in which the mascot presents an event.
  static ToviScene sceneForEvent(const ToviEvent& event);
  // The nod for an ordinary mark: a new token with a happy or winking face,
  // unless the mascot is off.
  void nod();

  // The event scan, after every good save and when the window is first
  // shown: records each event that now holds once as a trophy and presents
  // the best new presentable one, or nods when the done marks grew. A
  // store's first scan records silently. Makes one save of the context and
  // ignores its failure (the rows go with the next save); posts nothing.
  //
  // `engine` is the context's engine as it is now (the one its last save
  // updated, never a build for the scan); its today and calendar are the
  // scan's. Only the habits whose marks changed since the last scan are
  // counted and reported again (every habit at a store's first scan, after
  // a rollback and when the day, the calendar or the language changed).
  void collectEvents(ModelContext& context, const StatsEngine& engine, bool demo);
  // Greets, once a day and store, a person back after more than two days.
  void checkComeback(ModelContext& context, LocalDate today, bool demo);
  const std::optional<MarkTally>& lastTally() const { return lastTally_; }
  const std::optional<std::int64_t>& lastMarkTotal() const { return lastMarkTotal_; }

  // Settings readers; each reads the user defaults afresh.
  // The Boolean under `name`; true when there is none.
  static bool boolSetting(const Settings& settings, std::string_view name);
  static bool isEnabled(const Settings& settings);
  static bool soundOn(const Settings& settings);
  // Only the exact text "important" restricts reactions.
  static bool importantOnly(const Settings& settings);
  static std::string timeZone(const Settings& settings) { return toviTimeZone(settings); }
  static std::optional<ToviSleepSettings> sleepSettings(const Settings& settings, Instant now) {
    return readSleepSettings(settings, now);
  }

  // The mascot's one-line status for a sleep state: resting until the
  // window's end, a calm day, just woke; none when awake.
  static std::optional<std::string> statusText(ToviSleepState state, const std::optional<SleepWindow>& window);

  // Calls `onChange` after each change of the field `name` ("lastAction",
  // "sleepRating", "focus", "reaction", "nodToken", "nodEmotion") until the
  // token goes.
  [[nodiscard]] Subscription observe(std::string name, std::function<void()> onChange);

 private:
  struct Night {
    SleepWindow window;
    std::string zone;
  };
  // The window in force (none with sleep off) and the zone, read afresh.
  std::optional<Night> night(Instant at) const;
  void setSleepRating(std::optional<SleepRating> rating);
  void setLastAction(Instant when);

  // Whether the mascot sleeps now by its window (never with sleep off).
  bool asleepByWindow(Instant at) const;

  Settings& settings_;
  const Clock& clock_;
  Scheduler* scheduler_ = nullptr;
  const ToviLookCenter* looks_ = nullptr;
  ReactionSound* sound_ = nullptr;
  RandomSource* random_ = nullptr;
  std::optional<ToviReaction> reaction_;
  std::int64_t nodToken_ = 0;
  ToviEmotion nodEmotion_ = ToviEmotion::happy;
  std::optional<Instant> lastNodAt_;
  ScheduledTask hideTask_;
  // Each habit's streak and total events with what they were built from, so
  // a scan rebuilds only the habits whose marks, plan or day changed.
  struct HabitEvents {
    std::uint64_t store = 0;
    LocalDate today;
    PeriodCalendar calendar;
    bool notDemo = true;
    std::string zone;
    std::string language;
    std::string title;
    Instant createdAt;
    std::optional<HabitPlan> plan;
    std::vector<ToviEvent> events;

    // Whether these events were built from the same inputs.
    bool sameInputs(std::uint64_t otherStore, LocalDate otherToday, const PeriodCalendar& otherCalendar,
                    bool otherNotDemo, const std::string& otherZone, const std::string& otherLanguage,
                    const Habit& habit, const HabitPlan& otherPlan) const;
  };
  // Hashed: a scan finds every habit's entry; the entries never move, so
  // views into their events stay valid.
  std::unordered_map<Uuid, HabitEvents> habitEvents_;
  // The keys of every kept habit's streak and total events, as views into
  // `habitEvents_`, each naming its habit: kept in step with it, so a scan
  // looks at the keys of the habits it rebuilt only. (A key holds its
  // habit's identifier, so two habits never share one.)
  std::unordered_map<std::string_view, Uuid> streakKeys_;
  // Makes `events` of `habit` known by key, or forgets them; forgetting
  // adds each key to `forgotten`.
  void learnStreakKeys(const Uuid& habit, const std::vector<ToviEvent>& events);
  void forgetStreakKeys(const std::vector<ToviEvent>& events, std::vector<std::string>& forgotten);
  // Where the trophy rows stood when the last scan ended: which store and
  // the position of its trophy journal. Every kept event had its row then,
  // so a scan that follows looks again only at the rows changed since.
  // None before a first scan and after one that stopped early.
  struct ScanTrophies {
    std::uint64_t store = 0;
    std::uint64_t journal = 0;
  };
  std::optional<ScanTrophies> scanTrophies_;
  // What one habit's marks (of real days) count; value-initialized (no
  // member initializers, which a nested type cannot use before its class ends).
  struct HabitMarks {
    std::int64_t done;
    std::int64_t notDoneWithoutAmount;
    std::int64_t notDoneWithAmount;
    // The days of the done marks, only while a scan rebuilds the habit.
    std::vector<LocalDate> doneDays;

    void add(bool isDone, std::int64_t amount, LocalDate day);
  };
  // The marks' counts of the last scanned store, following its change journal.
  struct ScanMarks {
    std::uint64_t store;
    std::uint64_t journal;
    // Every habit identifier with marks, also of deleted habits.
    std::unordered_map<Uuid, HabitMarks, UuidQuickHash> habits;  // looked up once per mark
    // Done marks whose key names no real day: they count for the first step only.
    std::unordered_map<HabitDayKey, std::int64_t> doneWithoutDay;
    // Whether the last count read every mark.
    bool everything;
  };
  static HabitMarks countHabitMarks(const ModelContext& context, const StatsEngine& engine, const Uuid& habitID);
  // Brings the counts up to the context's marks; returns the habits whose
  // marks were counted again (every habit with marks after a full count).
  std::set<Uuid> followMarks(const ModelContext& context, const StatsEngine& engine);
  std::optional<ScanMarks> scanMarks_;
  std::optional<MarkTally> lastTally_;
  std::optional<std::int64_t> lastMarkTotal_;
  std::optional<Instant> lastAction_;
  std::optional<SleepRating> sleepRating_;
  std::optional<ToviFocus> focus_;
  KeyedSignal<> changed_;
};

}  // namespace quelto

#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "domain/uuid.h"
#include "platform/file_locations.h"

namespace quelto {

// The application's links, "quelto://…", in parsed form. They reach the
// program from the desktop (the `.desktop` file registers the scheme) and
// from the command front end; the same values also carry in-app navigation
// requests through the window's router.
//
// Accepted forms (scheme, host and the words are compared exactly, case
// included; identifiers are UUID texts in either case):
//   quelto://today[/anything]              screen today
//   quelto://habit/<habit>                 screen habit
//   quelto://habit/<habit>/timer           screen timer
//   quelto://goal/<goal>                   the goal, no entry
//   quelto://goal/<goal>/result            the goal, entry result
//   quelto://goal/<goal>/tracker/<action>  the goal, entry tracker
//   quelto://goal/<goal>/<any other tail>  the goal, no entry
namespace DeepLink {

// A screen of the Today tab to show.
class Screen {
 public:
  enum class Kind { habit, timer, today };

  // Open the habit on Today.
  static Screen habit(const Uuid& habitId) { return Screen(Kind::habit, habitId); }
  // Open the habit's timer.
  static Screen timer(const Uuid& habitId) { return Screen(Kind::timer, habitId); }
  // Open Today.
  static Screen today() { return Screen(Kind::today, Uuid()); }

  Kind kind() const { return kind_; }
  // The habit of `habit` and `timer`; the nil identifier for `today`.
  const Uuid& habitId() const { return habitId_; }

  // Equal when of the same kind with the same habit.
  friend bool operator==(const Screen&, const Screen&) = default;

 private:
  Screen(Kind kind, const Uuid& habitId) : kind_(kind), habitId_(habitId) {}

  Kind kind_;
  Uuid habitId_;
};

// What to open inside a goal's card.
class Entry {
 public:
  enum class Kind { tracker, result };

  // The sheet of one plan action (tracker) of the goal.
  static Entry tracker(const Uuid& trackerId) { return Entry(Kind::tracker, trackerId); }
  // The goal's result block (its log sheet).
  static Entry result() { return Entry(Kind::result, Uuid()); }

  Kind kind() const { return kind_; }
  // The plan action of `tracker`; the nil identifier for `result`.
  const Uuid& trackerId() const { return trackerId_; }

  // Equal when of the same kind with the same plan action.
  friend bool operator==(const Entry&, const Entry&) = default;

 private:
  Entry(Kind kind, const Uuid& trackerId) : kind_(kind), trackerId_(trackerId) {}

  Kind kind_;
  Uuid trackerId_;
};

// A goal link: the goal, and what to open inside it (none: the goal itself).
struct GoalLink {
  Uuid goal;
  std::optional<Entry> entry;

  friend bool operator==(const GoalLink&, const GoalLink&) = default;
};

// The scheme of the application's links.
inline constexpr std::string_view kScheme = "quelto";

// The screen a link opens: hosts "today" and "habit" only. None for any
// other link, for text that is not a well-formed URL (spaces, control or
// non-ASCII characters, a broken "%" escape, a non-numeric port), and for a
// "habit" link whose parts are not exactly a habit UUID, optionally followed
// by "timer". The host is compared as written: "quelto://tod%61y" is not
// Today. Path parts are compared after percent-decoding.
std::optional<Screen> screen(std::string_view url);

// The goal a "goal" link opens, with its entry. None when the link is not a
// well-formed "quelto://goal/<UUID>…" URL; once the goal's UUID reads, the
// result is always present and a malformed tail only drops the entry.
std::optional<GoalLink> goalEntry(std::string_view url);

}  // namespace DeepLink

// The folder shared with the widgets and the command front end
// ("group.com.quelto.app" under the program's data root). None when no data
// root can be found (no QUELTO_HOME, XDG_DATA_HOME or home folder); callers
// then treat the shared folder as empty. Computed afresh on every call, with
// no cache; the folder itself is neither created nor checked.
std::optional<std::filesystem::path> appGroupContainerURL(
    const FileLocations::Environment& environment = FileLocations::processEnvironment);

}  // namespace quelto

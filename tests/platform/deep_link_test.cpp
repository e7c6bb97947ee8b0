/*
 * Runs a table of links through DeepLink::screen and DeepLink::goalEntry, then checks equality of
 * the parsed values and the place of the shared container. Link results are compared as text:
 * with() fills the placeholders in a link and in its two expected results, and a describe()
 * overload puts what each parser returned into the same wording. The container test passes in its
 * own lookup function, so the variables it sees are just those it lists.
 */
#include "platform/deep_link.h"

#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace quelto {
namespace {

constexpr const char* kHabit = "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D";
// The same identifier as kHabit in lower-case hex. A link written with it is expected to print as
// kHabit, so toString() must give capitals whatever case was parsed.
constexpr const char* kHabitLower = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";
constexpr const char* kGoal = "11111111-2222-4333-8444-555555555555";
constexpr const char* kTracker = "AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE";

// What a parser gave, as text: "none", "today", "habit H", "timer H",
// "goal G", "goal G result", "goal G tracker T".
std::string describe(const std::optional<DeepLink::Screen>& screen) {
  if (!screen) return "none";
  switch (screen->kind()) {
    case DeepLink::Screen::Kind::today:
      return "today";
    case DeepLink::Screen::Kind::habit:
      return "habit " + screen->habitId().toString();
    case DeepLink::Screen::Kind::timer:
      return "timer " + screen->habitId().toString();
  }
  // Reached only by a kind outside the three cases. No expected text contains "?", so such a value
  // fails the comparison instead of passing for a known screen.
  return "?";
}

std::string describe(const std::optional<DeepLink::GoalLink>& link) {
  if (!link) return "none";
  std::string text = "goal " + link->goal.toString();
  // A goal link without an entry prints as the goal alone. That is also the expected reading when
  // the part after the goal is not understood: goal/<G>/tracker/run gives "goal <G>".
  if (link->entry && link->entry->kind() == DeepLink::Entry::Kind::result) text += " result";
  if (link->entry && link->entry->kind() == DeepLink::Entry::Kind::tracker) {
    text += " tracker " + link->entry->trackerId().toString();
  }
  return text;
}

std::string with(std::string text) {
  const std::map<std::string, std::string> names = {
      {"<H>", kHabit}, {"<h>", kHabitLower}, {"<G>", kGoal}, {"<T>", kTracker}};
  for (const auto& [name, value] : names) {
    // Each search starts again from the beginning, which comes to an end only because no value
    // contains a placeholder. A text without placeholders, such as "none", comes back unchanged.
    for (auto at = text.find(name); at != std::string::npos; at = text.find(name)) text.replace(at, name.size(), value);
  }
  return text;
}

// Every link goes through both parsers: the window tries the screen parser
// first and the goal parser only when that gives nothing, so no link may be
// read by both.
TEST(DeepLinkTest, EachLinkOpensWhatItsFormNamesAndNothingElse) {
  // Each row gives the expected result of both parsers, and at least one of the two is "none".
  // They treat an unknown tail differently: habit/<H>/edit opens nothing, while goal/<G>/notes
  // still opens the goal. Escapes count in the path, where %30 is the leading 0 of the identifier,
  // but tod%61y is not taken for the host today.
  const struct {
    const char* name;
    const char* url;
    const char* screen;
    const char* goal;
  } kCases[] = {
      {"today", "quelto://today", "today", "none"},
      {"today ignores its path", "quelto://today/whatever/else?x=1#top", "today", "none"},
      {"today with a trailing slash", "quelto://today/", "today", "none"},
      {"habit", "quelto://habit/<H>", "habit <H>", "none"},
      {"habit in lower-case hex", "quelto://habit/<h>", "habit <H>", "none"},
      {"habit with query and fragment", "quelto://habit/<H>?from=widget#x", "habit <H>", "none"},
      {"habit with a trailing slash", "quelto://habit/<H>/", "habit <H>", "none"},
      {"habit with an escaped path part", "quelto://habit/%30A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D", "habit <H>", "none"},
      {"timer", "quelto://habit/<H>/timer", "timer <H>", "none"},
      {"timer after a doubled slash", "quelto://habit//<H>//timer", "timer <H>", "none"},
      {"habit without parts", "quelto://habit", "none", "none"},
      {"habit with a slash only", "quelto://habit/", "none", "none"},
      {"habit with no UUID", "quelto://habit/morning-run", "none", "none"},
      {"habit with a short UUID", "quelto://habit/0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4", "none", "none"},
      {"habit with braces", "quelto://habit/%7B<H>%7D", "none", "none"},
      {"timer in capitals", "quelto://habit/<H>/Timer", "none", "none"},
      {"other second word", "quelto://habit/<H>/edit", "none", "none"},
      {"timer with a third part", "quelto://habit/<H>/timer/start", "none", "none"},
      {"goal", "quelto://goal/<G>", "none", "goal <G>"},
      {"goal result", "quelto://goal/<G>/result", "none", "goal <G> result"},
      {"goal tracker", "quelto://goal/<G>/tracker/<T>", "none", "goal <G> tracker <T>"},
      {"goal tracker in lower case", "quelto://goal/<G>/tracker/aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee", "none",
       "goal <G> tracker <T>"},
      {"goal tracker without an id", "quelto://goal/<G>/tracker", "none", "goal <G>"},
      {"goal tracker with no UUID", "quelto://goal/<G>/tracker/run", "none", "goal <G>"},
      {"goal tracker with a fourth part", "quelto://goal/<G>/tracker/<T>/more", "none", "goal <G>"},
      {"goal result with a third part", "quelto://goal/<G>/result/more", "none", "goal <G>"},
      {"goal Result in capitals", "quelto://goal/<G>/Result", "none", "goal <G>"},
      {"goal other word", "quelto://goal/<G>/notes", "none", "goal <G>"},
      {"goal other word before a UUID", "quelto://goal/<G>/steps/<T>", "none", "goal <G>"},
      {"goal without parts", "quelto://goal", "none", "none"},
      {"goal with no UUID", "quelto://goal/weight", "none", "none"},
      {"goal UUID second", "quelto://goal/result/<G>", "none", "none"},
      {"scheme in capitals", "QUELTO://today", "none", "none"},
      {"scheme in mixed case", "Quelto://goal/<G>", "none", "none"},
      {"other scheme", "https://today/", "none", "none"},
      {"no scheme", "today", "none", "none"},
      {"no scheme, a path only", "/habit/<H>", "none", "none"},
      {"no host", "quelto:today", "none", "none"},
      {"empty host", "quelto:///today", "none", "none"},
      {"host in capitals", "quelto://Today", "none", "none"},
      {"goal host in capitals", "quelto://GOAL/<G>", "none", "none"},
      {"host with an escaped letter", "quelto://tod%61y", "none", "none"},
      {"host with a port", "quelto://today:8080", "today", "none"},
      {"host with a user", "quelto://me@goal/<G>", "none", "goal <G>"},
      {"host with a bad port", "quelto://today:x", "none", "none"},
      {"other host", "quelto://settings", "none", "none"},
      {"host with a space", "quelto://to day", "none", "none"},
      {"leading space", " quelto://today", "none", "none"},
      {"broken escape", "quelto://goal/<G>/%zz", "none", "none"},
      {"truncated escape", "quelto://habit/<H>%4", "none", "none"},
      {"empty text", "", "none", "none"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Expanded once, so both parsers get the same text and a failure prints the real link, not the
    // placeholders.
    const std::string url = with(c.url);
    EXPECT_EQ(describe(DeepLink::screen(url)), with(c.screen)) << url;
    EXPECT_EQ(describe(DeepLink::goalEntry(url)), with(c.goal)) << url;
  }
}

TEST(DeepLinkTest, ValuesAreEqualOnlyWithTheSameCaseAndIdentifier) {
  // The results of parse are dereferenced unchecked, so both constants must stay valid UUIDs.
  const Uuid first = *Uuid::parse(kHabit);
  const Uuid second = *Uuid::parse(kGoal);
  EXPECT_EQ(DeepLink::Screen::habit(first), DeepLink::Screen::habit(first));
  EXPECT_NE(DeepLink::Screen::habit(first), DeepLink::Screen::timer(first));
  EXPECT_NE(DeepLink::Screen::habit(first), DeepLink::Screen::habit(second));
  // A default Uuid could match whatever a screen without a habit holds, so equality has to look at
  // the kind as well as the identifier. The tracker and result entries below are held to the same
  // rule.
  EXPECT_NE(DeepLink::Screen::habit(Uuid()), DeepLink::Screen::today());
  EXPECT_EQ(DeepLink::Entry::result(), DeepLink::Entry::result());
  EXPECT_NE(DeepLink::Entry::tracker(first), DeepLink::Entry::tracker(second));
  EXPECT_NE(DeepLink::Entry::tracker(Uuid()), DeepLink::Entry::result());
}

TEST(DeepLinkTest, TheSharedContainerLiesUnderTheDataRootAndIsAbsentWithoutOne) {
  // Makes a lookup function over a fixed map. The inner lambda captures the map by value because
  // the parameter is gone once the outer one returns. A name not in the map gives std::nullopt, as
  // an unset variable would.
  const auto environment = [](std::map<std::string, std::string> values) {
    return [values](std::string_view name) -> std::optional<std::string> {
      const auto found = values.find(std::string(name));
      if (found == values.end()) return std::nullopt;
      return found->second;
    };
  };
  // QUELTO_HOME is itself the data root, so the group folder lies directly below it; HOME is first
  // extended by .local/share/quelto.
  EXPECT_EQ(appGroupContainerURL(environment({{"QUELTO_HOME", "/tmp/q"}})),
            std::filesystem::path("/tmp/q/group.com.quelto.app"));
  EXPECT_EQ(appGroupContainerURL(environment({{"HOME", "/home/u"}})),
            std::filesystem::path("/home/u/.local/share/quelto/group.com.quelto.app"));
  // With neither variable set there is no path at all, not a relative one.
  EXPECT_EQ(appGroupContainerURL(environment({})), std::nullopt);
}

}  // namespace
}  // namespace quelto

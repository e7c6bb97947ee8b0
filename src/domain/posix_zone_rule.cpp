/*
 * Parses a POSIX TZ rule and finds the stretch of constant offset around a moment. The small
 * readers share one cursor, `at`, moving it past what they accept; a failure ends the whole parse,
 * so a cursor left midway does not matter. Offsets are stored as seconds east of UTC, the reverse
 * of the text's sign. A lookup expands the two yearly change days into moments over several years,
 * sorts and merges them, then widens from the asked moment until the state differs.
 */
#include "domain/posix_zone_rule.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

namespace quelto {
namespace {

constexpr std::int64_t kNoStart = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kNoEnd = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kSecondsPerDay = 86400;
// About 24,700 years either side of 1970: the years worked out below stay
// within the ±32,767 the calendar types hold.
constexpr std::int64_t kFarthest = 780'000'000'000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// One to `most` digits as a number of at most `limit`.
std::optional<int> number(std::string_view text, std::size_t& at, int most, int limit) {
  // Digits beyond `most` stay unread: "1234" read with three digits gives 123 and leaves the
  // cursor on the 4.
  int value = 0;
  int count = 0;
  while (at < text.size() && isDigit(text[at]) && count < most) {
    value = value * 10 + (text[at] - '0');
    ++at;
    ++count;
  }
  if (count == 0 || value > limit) return std::nullopt;
  return value;
}

// "EST", or "<-02>" of letters, digits, "+" and "-"; three characters at least.
std::optional<std::string> zoneName(std::string_view text, std::size_t& at) {
  std::string name;
  if (at < text.size() && text[at] == '<') {
    ++at;
    while (at < text.size() && text[at] != '>') {
      const char c = text[at];
      if (!isLetter(c) && !isDigit(c) && c != '+' && c != '-') return std::nullopt;
      name.push_back(c);
      ++at;
    }
    if (at == text.size()) return std::nullopt;
    ++at;
  } else {
    while (at < text.size() && isLetter(text[at])) name.push_back(text[at++]);
  }
  if (name.size() < 3) return std::nullopt;
  return name;
}

// [+|-]h[h…][:mm[:ss]] in seconds, its hours at most `mostHours`.
std::optional<std::int32_t> signedTime(std::string_view text, std::size_t& at, int mostHours) {
  bool negative = false;
  // The sign is kept apart because it covers the minutes and seconds too: "-1:30" is −5400
  // seconds, not −3600 + 1800.
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  const auto hours = number(text, at, mostHours > 99 ? 3 : 2, mostHours);
  if (!hours) return std::nullopt;
  std::int32_t seconds = *hours * 3600;
  for (const int scale : {60, 1}) {
    if (at == text.size() || text[at] != ':') break;
    ++at;
    const auto part = number(text, at, 2, 59);
    if (!part) return std::nullopt;
    seconds += *part * scale;
  }
  return negative ? -seconds : seconds;
}

// Rounds toward negative infinity for a positive divisor, where plain division rounds toward zero:
// −1 second over 86400 gives day −1, 31 December 1969, not day 0.
std::int64_t floorDivide(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

std::optional<PosixZoneRule::ChangeDay> PosixZoneRule::parseChangeDay(std::string_view text, std::size_t& at) {
  ChangeDay change;
  if (at == text.size()) return std::nullopt;
  if (text[at] == 'J') {
    ++at;
    const auto day = number(text, at, 3, 365);
    if (!day || *day < 1) return std::nullopt;
    change.form = ChangeDay::Form::julianNoLeapDay;
    change.day = *day;
  } else if (text[at] == 'M') {
    ++at;
    const auto month = number(text, at, 2, 12);
    // The end of the text is tested before each dot is read and stepped over.
    if (!month || *month < 1 || at == text.size() || text[at++] != '.') return std::nullopt;
    const auto week = number(text, at, 1, 5);
    if (!week || *week < 1 || at == text.size() || text[at++] != '.') return std::nullopt;
    const auto weekday = number(text, at, 1, 6);
    if (!weekday) return std::nullopt;
    change.form = ChangeDay::Form::monthWeekDay;
    change.month = *month;
    change.week = *week;
    change.weekday = *weekday;
  } else {
    const auto day = number(text, at, 3, 365);
    if (!day) return std::nullopt;
    change.form = ChangeDay::Form::zeroBasedDay;
    change.day = *day;
  }
  if (at < text.size() && text[at] == '/') {
    ++at;
    const auto seconds = signedTime(text, at, 167);
    if (!seconds) return std::nullopt;
    change.seconds = *seconds;
  }
  return change;
}

std::optional<PosixZoneRule> PosixZoneRule::parse(std::string_view text) {
  PosixZoneRule rule;
  std::size_t at = 0;
  auto name = zoneName(text, at);
  if (!name) return std::nullopt;
  rule.standardName_ = std::move(*name);
  const auto west = signedTime(text, at, 24);
  if (!west) return std::nullopt;
  // The text counts west as positive: "JST-9" reads as −32400 and is stored as 32400.
  rule.standardOffset_ = -*west;
  if (at == text.size()) return rule;

  name = zoneName(text, at);
  if (!name) return std::nullopt;
  rule.daylightName_ = std::move(*name);
  rule.daylightOffset_ = rule.standardOffset_ + 3600;
  if (at < text.size() && text[at] != ',') {
    const auto daylightWest = signedTime(text, at, 24);
    if (!daylightWest) return std::nullopt;
    rule.daylightOffset_ = -*daylightWest;
  }
  if (at == text.size()) {
    rule.start_ = {ChangeDay::Form::monthWeekDay, 0, 3, 2, 0, 2 * 3600};
    rule.end_ = {ChangeDay::Form::monthWeekDay, 0, 11, 1, 0, 2 * 3600};
    return rule;
  }
  if (text[at++] != ',') return std::nullopt;
  const auto start = parseChangeDay(text, at);
  if (!start || at == text.size() || text[at++] != ',') return std::nullopt;
  const auto end = parseChangeDay(text, at);
  // Text left over after the second day makes the whole rule invalid.
  if (!end || at != text.size()) return std::nullopt;
  rule.start_ = *start;
  rule.end_ = *end;
  return rule;
}

std::int64_t PosixZoneRule::localSecondsOf(const ChangeDay& change, int year) {
  using namespace std::chrono;
  const std::chrono::year y{year};
  sys_days day;
  switch (change.form) {
    case ChangeDay::Form::julianNoLeapDay:
      // Jn never counts 29 February: J60 is 1 March in every year.
      day = sys_days{y / January / 1} + days{change.day - 1 + (y.is_leap() && change.day >= 60 ? 1 : 0)};
      break;
    case ChangeDay::Form::zeroBasedDay:
      // This form counts 29 February: 59 is 1 March in a common year and 29 February in a leap
      // year, and 365 in a common year runs into 1 January of the next.
      day = sys_days{y / January / 1} + days{change.day};
      break;
    case ChangeDay::Form::monthWeekDay: {
      const std::chrono::month m{static_cast<unsigned>(change.month)};
      const std::chrono::weekday wd{static_cast<unsigned>(change.weekday)};
      // A fifth given weekday may not exist in a month, so 5 asks for the last one instead of an
      // index; the first four exist in every month.
      day = change.week == 5 ? sys_days{y / m / wd[last]}
                             : sys_days{y / m / wd[static_cast<unsigned>(change.week)]};
      break;
    }
  }
  // The time may be negative or exceed a day, which carries the change to an earlier or later
  // date.
  return static_cast<std::int64_t>(day.time_since_epoch().count()) * kSecondsPerDay + change.seconds;
}

ZoneOffsetSpan PosixZoneRule::spanAt(std::int64_t unixSeconds) const {
  if (!daylightName_) return {kNoStart, kNoEnd, standardOffset_, false, standardName_};
  const std::int64_t asked = std::clamp(unixSeconds, -kFarthest, kFarthest);
  using namespace std::chrono;
  // This is the UTC year, which can differ from the local one around New Year; the extra years on
  // either side absorb that.
  const int year = static_cast<int>(
      year_month_day{sys_days{days{floorDivide(asked, kSecondsPerDay)}}}.year());

  // A change time may lie up to a week and a day from its year (167 hours
  // and an offset), so the changes of nine years around the moment are
  // worked out, and only those within three years of it are read: every
  // change meeting one of those at the same moment is among the nine.
  struct Change {
    std::int64_t at;
    bool toDaylight;
  };
  std::vector<Change> changes;
  changes.reserve(18);
  for (int y = year - 4; y <= year + 4; ++y) {
    // Each change is written on the clock in force before it, so the start subtracts the standard
    // offset and the end the daylight one. For "EST5EDT" both fall at 02:00 local time, which is
    // 07:00 UTC for the start and 06:00 UTC for the end.
    changes.push_back({localSecondsOf(start_, y) - standardOffset_, true});
    changes.push_back({localSecondsOf(end_, y) - daylightOffset_, false});
  }
  // Where one year's end meets the next one's start (daylight time all
  // year, "0/0,J365/25"), the start wins, as it does for the C library.
  std::sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) {
    return a.at != b.at ? a.at < b.at : (!a.toDaylight && b.toDaylight);
  });
  const std::int64_t low = static_cast<std::int64_t>(sys_days{std::chrono::year{year - 3} / January / 1}
                                                         .time_since_epoch()
                                                         .count()) *
                           kSecondsPerDay;
  const std::int64_t high = static_cast<std::int64_t>(sys_days{std::chrono::year{year + 4} / January / 1}
                                                          .time_since_epoch()
                                                          .count()) *
                            kSecondsPerDay;
  // Each moment of change with the state it leaves.
  std::vector<Change> moments;
  for (const Change& change : changes) {
    if (change.at < low || change.at >= high) continue;
    // Changes at one moment collapse into the last of them in sort order, so no empty stretch
    // arises.
    if (!moments.empty() && moments.back().at == change.at) {
      moments.back().toDaylight = change.toDaylight;
    } else {
      moments.push_back(change);
    }
  }

  // The window opens at least three years before the asked moment, so the first entry already lies
  // before it and index 0 is a valid start.
  std::size_t last = 0;
  while (last + 1 < moments.size() && moments[last + 1].at <= asked) ++last;
  const bool daylight = moments[last].toDaylight;
  // Neighbours with the same state are no real change. With daylight time all year every merged
  // moment is daylight, so both searches run to the ends and the span is unbounded.
  std::size_t first = last;
  while (first > 0 && moments[first - 1].toDaylight == daylight) --first;
  std::size_t next = last + 1;
  while (next < moments.size() && moments[next].toDaylight == daylight) ++next;

  ZoneOffsetSpan span;
  span.begin = first == 0 ? kNoStart : moments[first].at;
  span.end = next == moments.size() ? kNoEnd : moments[next].at;
  span.offsetSeconds = daylight ? daylightOffset_ : standardOffset_;
  span.daylight = daylight;
  span.abbreviation = daylight ? *daylightName_ : standardName_;
  // The span was found for the clamped moment, so its outer bound is opened to take in the one
  // really asked for.
  if (asked != unixSeconds) {
    if (unixSeconds > asked) span.end = kNoEnd;
    if (unixSeconds < asked) span.begin = kNoStart;
  }
  return span;
}

}  // namespace quelto

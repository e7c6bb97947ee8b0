#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "domain/habit_quantity.h"

namespace quelto {

// The sentences the commands answer with, in the interface language. T is
// the habit's title as stored, shown elided past kMaxTitleLength; amounts
// are thousandths of its unit.
std::string habitReplyMarked(const std::string& title);
std::string habitReplyAlreadyToday(const std::string& title);
std::string habitReplyAlreadyPeriod(const std::string& title);
std::string habitReplyNormClosed(const std::string& title, const HabitQuantity& quantity, std::int64_t amount);
std::string habitReplyNormReached(const std::string& title, const HabitQuantity& quantity, std::int64_t amount);
// A limit habit's day: limit passed, a clean day under a zero limit, or a
// clean day under a positive limit.
std::string habitReplyLimitDay(const std::string& title, const HabitQuantity& quantity, std::int64_t amount);
// "… записано +N. <status>." and, once an at-least norm is reached, "Норма
// набрана.". N is what was added and the status the day's total, each as
// `HabitQuantity::amountText` writes it, as every screen does: a typed half
// minute on an empty day is "+0:30. 0:30 из 20 мин", never "+0".
std::string habitReplyAmountLogged(const std::string& title, const HabitQuantity& quantity, std::int64_t added,
                                   std::int64_t total);
// The day already holds the most a day can hold: nothing was added.
std::string habitReplyAmountCapped(const std::string& title, const HabitQuantity& quantity);
std::string habitReplyNoAmount(const std::string& title);
// A habit as a list in a reply names it: its title and, where worth saying,
// what the day holds so far ("2 из 21 стакана"), which a reply writes after
// the name in the sentence's own direction, outside the name's.
struct HabitReplyItem {
  // A plain title is an item too, so a list of titles reads as one.
  HabitReplyItem(std::string title, std::string progress = {})  // NOLINT(google-explicit-constructor)
      : title(std::move(title)), progress(std::move(progress)) {}
  HabitReplyItem(const char* title) : title(title) {}  // NOLINT(google-explicit-constructor)
  std::string title;
  std::string progress;
};

// Up to four items joined; from five on, the first four "и ещё N". Each
// title reads in its own direction; its progress follows it in brackets.
std::string habitReplyTitleList(const std::vector<HabitReplyItem>& items);
// The day's tally, what is still open today and what its week or month still asks.
std::string habitReplyDayStatus(std::int64_t done, std::int64_t planned, const std::vector<HabitReplyItem>& openItems,
                                const std::vector<HabitReplyItem>& periodItems);
// The title with the day's progress for an at-least habit with an amount; the title alone otherwise.
HabitReplyItem habitReplyAmountSuffix(const std::string& title, const HabitQuantity& quantity, std::int64_t amount);
std::string habitReplyTimerStarted(const std::string& title, const HabitQuantity& quantity);
std::string habitReplyTimerRunning(const std::string& title);
std::string habitReplyNoTimer(const std::string& title);
std::string habitReplyTimerStoppedUnlogged(const std::string& title);
std::string habitReplyTimerNotRunning(const std::string& title);
std::string habitReplyArchived(const std::string& title);
std::string habitReplyNotToday(const std::string& title);
std::string habitReplyHealthFed(const std::string& title);
// No habit has the identifier or the name a command was given.
std::string habitReplyNoSuchHabit();
// The amount given to the log command is no number ("abc").
std::string habitReplyAmountUnreadable(const std::string& typed);

}  // namespace quelto

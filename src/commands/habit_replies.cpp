/*
 * Builds the sentences a habit command answers with, mostly by filling a Russian source pattern
 * with a title, amounts or a list and having it localized. Titles are shortened first, and amounts
 * are worded by the habit's own quantity, so a reply formats no number of a habit's unit itself.
 * Nothing is stored or changed here: the caller picks the reply that fits and passes in amounts
 * already counted. The day's status is gathered sentence by sentence, its lists coming from the
 * shared title list.
 */
#include "commands/habit_replies.h"

#include <algorithm>

#include "domain/language_direction.h"
#include "domain/list_text.h"
#include "domain/localization.h"
#include "domain/mark_rules.h"
#include "domain/money.h"
#include "domain/text_length.h"

namespace quelto {

namespace {

// A title as a reply shows it: a name longer than any a person can give now
// (one stored before there was a limit, or restored) is elided, so that a
// reply stays a sentence.
std::string shown(const std::string& title) { return elidedText(title); }

// `source` has to hold a single "%@", as the shortened title is the only argument passed to it.
std::string withTitle(const char* source, const std::string& title) { return localizedFormat(source, {shown(title)}); }

// Whether a day holding `amount` satisfies the habit, with `amount` and the target both in
// thousandths of the unit.
bool meets(const HabitQuantity& quantity, std::int64_t amount) {
  switch (quantity.measure) {
    case HabitMeasure::check:
      return amount > 0;
    case HabitMeasure::atLeast:
      // The target counts as at least 1, so an empty day never meets a norm: with target 0 and
      // amount 0 the test is 0 >= 1, false.
      return amount >= std::max<std::int64_t>(quantity.target, 1);
    case HabitMeasure::atMost:
      break;
  }
  // Limits are judged here, after the `break`. A negative target counts as a zero limit, so an
  // empty day still keeps it: target -5 and amount 0 give 0 <= 0.
  return amount <= std::max<std::int64_t>(quantity.target, 0);
}

}  // namespace

std::string habitReplyMarked(const std::string& title) { return withTitle("Отмечено: «%@».", title); }

std::string habitReplyAlreadyToday(const std::string& title) {
  return withTitle("«%@»: уже отмечено сегодня.", title);
}

std::string habitReplyAlreadyPeriod(const std::string& title) {
  return withTitle("«%@»: за этот период уже отмечено.", title);
}

std::string habitReplyNormClosed(const std::string& title, const HabitQuantity& quantity, std::int64_t amount) {
  return localizedFormat("«%@»: норма закрыта — %@.", {shown(title), quantity.progressText(amount)});
}

std::string habitReplyNormReached(const std::string& title, const HabitQuantity& quantity, std::int64_t amount) {
  return localizedFormat("«%@»: норма уже набрана — %@.", {shown(title), quantity.progressText(amount)});
}

std::string habitReplyLimitDay(const std::string& title, const HabitQuantity& quantity, std::int64_t amount) {
  // A passed limit is answered first, so both replies below may call the day clean. With a limit
  // of 3000, an amount of 4000 ends here and 2000 goes on.
  if (!meets(quantity, amount)) {
    return localizedFormat("«%@»: %@. Отметка этого не изменит.", {shown(title), quantity.limitStatusText(amount)});
  }
  // Uses the same bound as `meets`: a target of zero or less allows nothing, so there is no
  // progress to show and the reply speaks of a slip instead of a portion.
  if (quantity.measure == HabitMeasure::atMost && quantity.target <= 0) {
    return withTitle("«%@»: день чистый. Срыв записывает команда «Записать количество».", title);
  }
  return localizedFormat("«%@»: день чистый — %@. Порцию записывает команда «Записать количество».",
                         {shown(title), quantity.progressText(amount)});
}

std::string habitReplyAmountLogged(const std::string& title, const HabitQuantity& quantity, std::int64_t added,
                                   std::int64_t total) {
  // Judged by the day's total, not by what was just added, so each entry past the norm says it
  // again: target 20000, added 5000, total 25000 is reached. A limit habit never gets this
  // sentence, though a kept limit passes `meets`.
  const bool reached =
      quantity.measure == HabitMeasure::atLeast && total >= std::max<std::int64_t>(quantity.target, 1);
  // Both patterns take the same three arguments in the same order, so a change to one must be made
  // to the other.
  return localizedFormat(reached ? "«%@»: записано +%@. %@. Норма набрана." : "«%@»: записано +%@. %@.",
                         {shown(title), quantity.amountText(added), quantity.limitStatusText(total)});
}

std::string habitReplyAmountCapped(const std::string& title, const HabitQuantity& quantity) {
  // The figure is read from the cap constant, in thousandths like every amount here, so the reply
  // follows if the cap changes.
  return localizedFormat("«%@»: больше не записать — за день можно не больше %@.",
                         {shown(title), milliValueText(kHabitAmountCap, quantity.unit)});
}

std::string habitReplyNoAmount(const std::string& title) {
  return withTitle("У привычки «%@» нет количества: её можно просто отметить.", title);
}

// An empty list has no wording of its own, so habitReplyDayStatus checks for one before it puts
// the result into a sentence.
std::string habitReplyTitleList(const std::vector<HabitReplyItem>& items) {
  const std::string separator = listSeparator();
  std::string joined;
  // This local count hides the function `shown` for the rest of the body, so titles cannot be
  // shortened by that call here.
  const std::size_t shown = std::min<std::size_t>(items.size(), 4);
  // Each name reads in its own direction, and only the name: its progress
  // reads in the sentence's. Right to left, the list runs right to left as
  // well, also when every name in it is Latin.
  for (std::size_t i = 0; i < shown; ++i) {
    // The separator goes before every name but the first, which leaves none at the end.
    joined += (i == 0 ? "" : separator) + displayedName(items[i].title);
    if (!items[i].progress.empty()) joined += " (" + items[i].progress + ")";
  }
  // U+2067 opens a right-to-left isolate and U+2069 closes it. The wrapping comes before the "и
  // ещё" tail is added, so the isolate holds the names and their progress but not the tail.
  if (isRightToLeftLanguage(appLocale())) joined = "\u2067" + joined + "\u2069";
  if (items.size() <= 4) return joined;
  // Six items give four names and "и ещё 2".
  return localizedFormat("%@ и ещё %lld", {joined, static_cast<std::int64_t>(items.size() - 4)});
}

std::string habitReplyDayStatus(std::int64_t done, std::int64_t planned, const std::vector<HabitReplyItem>& openTitles,
                                const std::vector<HabitReplyItem>& periodTitles) {
  std::vector<std::string> sentences;
  // With nothing planned, the tally and `openTitles` are both left out, even if that list has
  // entries; the week and month sentence can still follow.
  if (planned < 1) {
    sentences.push_back(localized("На сегодня ничего не запланировано."));
  } else {
    sentences.push_back(localizedFormat("Выполнено %lld из %lld.", {done, planned}));
    if (!openTitles.empty()) {
      // The all-done sentence needs an empty list and a full tally. With 3 of 3 and nothing open
      // it is added; with 2 of 3 and an empty list the tally stands alone.
      sentences.push_back(localizedFormat("Осталось: %@.", {habitReplyTitleList(openTitles)}));
    } else if (done >= planned) {
      sentences.push_back(localized("Всё на сегодня сделано."));
    }
  }
  if (!periodTitles.empty()) {
    sentences.push_back(localizedFormat("На неделю или месяц ещё есть: %@.", {habitReplyTitleList(periodTitles)}));
  }
  return joinedSentences(sentences);
}

HabitReplyItem habitReplyAmountSuffix(const std::string& title, const HabitQuantity& quantity, std::int64_t amount) {
  // An amount of zero leaves the progress empty, and the title list then writes the name without
  // brackets.
  if (quantity.measure == HabitMeasure::atLeast && amount > 0) return {shown(title), quantity.progressText(amount)};
  return {shown(title)};
}

std::string habitReplyTimerStarted(const std::string& title, const HabitQuantity& quantity) {
  // The norm's own label says it is the day's: the amount goes in alone
  // ("Норма: 10 мин"), so no language says "daily" twice.
  return localizedFormat("Таймер «%@» запущен. Норма: %@.",
                         {shown(title), quantity.trackerSpec().valueText(quantity.target)});
}

std::string habitReplyTimerRunning(const std::string& title) { return withTitle("Таймер «%@» уже идёт.", title); }

std::string habitReplyNoTimer(const std::string& title) {
  return withTitle("У привычки «%@» нет таймера. Он есть у привычек с нормой по времени.", title);
}

std::string habitReplyTimerStoppedUnlogged(const std::string& title) {
  return withTitle("Таймер «%@» остановлен. Время не записано.", title);
}

std::string habitReplyTimerNotRunning(const std::string& title) { return withTitle("Таймер «%@» не запущен.", title); }

std::string habitReplyArchived(const std::string& title) {
  return withTitle("«%@» в архиве. Верните привычку из архива, чтобы отмечать её.", title);
}

std::string habitReplyNotToday(const std::string& title) {
  return withTitle("«%@»: сегодня эта привычка не действует, отметить её нельзя.", title);
}

std::string habitReplyHealthFed(const std::string& title) {
  return withTitle("«%@» заполняется из «Здоровья», вручную её не отмечают.", title);
}

std::string habitReplyNoSuchHabit() { return localized("Такой привычки нет среди активных."); }

// Unlike a title, the typed text is passed on at its full length.
std::string habitReplyAmountUnreadable(const std::string& typed) {
  return localizedFormat("«%@» — не число. Назовите количество цифрами, например 2,5.", {typed});
}

}  // namespace quelto

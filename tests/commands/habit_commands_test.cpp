/*
 * Runs the habit commands against stored habits and checks both the answer and what the store
 * holds afterwards. An outcome carries the reply text, whether a record changed and whether the
 * command refused; expected replies mostly come from the same reply functions the commands are
 * meant to use, so these tests check the choice of reply and its numbers rather than its wording.
 * Amounts are stored as whole thousandths of the unit, so 2.5 is 2500 and 30 minutes are 30000.
 * Days and instants are passed in, which lets a timer run for 30 hours without waiting.
 */
#include "commands/habit_commands.h"

#include <functional>

#include <gtest/gtest.h>

#include "commands/command_store.h"
#include "commands/habit_replies.h"
#include "domain/localization.h"
#include "domain/mark_rules.h"
#include "domain/money.h"
#include "operations/habit_day_marking.h"
#include "operations/habit_timer_center.h"
#include "operations/operations_fixture.h"
#include "support/language_test_environment.h"

namespace quelto::test {
namespace {

using Rows = std::vector<std::pair<bool, std::int64_t>>;

class HabitCommandsTest : public OperationsTest {
 protected:
  // The timer centre is declared further down, but members are built before the constructor body
  // runs, so the services receive a finished object.
  HabitCommandsTest() { services.setHabitTimers(timers); }

  // The norm is in thousandths of a minute. Timing and unit are set on a habit that addHabit has
  // already created, hence the second save.
  std::shared_ptr<Habit> minutes(std::int64_t norm) {
    auto habit = addHabit(HabitMeasure::atLeast, norm);
    habit->setTimed(true);
    habit->setUnit("мин");
    context->save();
    return habit;
  }

  // Wednesday.
  const LocalDate today = day(20250312);
  // The centre is built from the inherited services, which exist before it because the base class
  // is constructed first.
  HabitTimerCenter timers{services};
};

TEST_F(HabitCommandsTest, Mark) {
  // A row holds functions rather than ready values: setUp creates the habit when its row is run,
  // and reply is called after the command. The rows field is the exact content of today, so a
  // duplicate record would fail as well as a wrong one.
  const struct {
    const char* name;
    std::function<std::shared_ptr<Habit>()> setUp;
    std::function<std::string(const Habit&)> reply;
    bool changed;
    Rows rows;
  } kCases[] = {
      {"a tick", [this] { return addHabit(HabitMeasure::check); },
       [](const Habit& h) { return habitReplyMarked(h.title()); }, true, {{true, 0}}},
      {"already ticked",
       [this] {
         auto h = addHabit(HabitMeasure::check);
         addRow(*h, today, true, 0);
         return h;
       },
       [](const Habit& h) { return habitReplyAlreadyToday(h.title()); }, false, {{true, 0}}},
      {"a refusal becomes a tick",
       [this] {
         // A record with false already exists for today. The mark must flip that record, since the
         // expected result is one row and not two.
         auto h = addHabit(HabitMeasure::check);
         addRow(*h, today, false, 0);
         return h;
       },
       [](const Habit& h) { return habitReplyMarked(h.title()); }, true, {{true, 0}}},
      {"10 of 30 minutes is set to 30",
       [this] {
         // Marking raises the amount to the norm instead of adding the norm to it: 10000 becomes
         // 30000, not 40000.
         auto h = minutes(30000);
         addRow(*h, today, false, 10000);
         return h;
       },
       [&](const Habit& h) { return habitReplyNormClosed(h.title(), h.quantity(today), 30000); }, true, {{true, 30000}}},
      {"the norm reached already",
       [this] {
         // An amount above the norm is left at 35000; marking must not pull it down to 30000.
         auto h = minutes(30000);
         addRow(*h, today, true, 35000);
         return h;
       },
       [&](const Habit& h) { return habitReplyNormReached(h.title(), h.quantity(today), 35000); }, false,
       {{true, 35000}}},
      {"a weekly target met",
       [this] {
         // The two ticks on Monday and Tuesday fill this week's target of 2, so Wednesday gets no
         // row at all.
         auto h = addHabit(HabitMeasure::check, std::nullopt, Cadence::weekly, 2);
         addRow(*h, day(20250310), true, 0);
         addRow(*h, day(20250311), true, 0);
         return h;
       },
       [](const Habit& h) { return habitReplyAlreadyPeriod(h.title()); }, false, {}},
      {"a limit is never marked",
       [this] {
         // With a limit, 500 of 2000 is still a good day, but a mark is refused and the row keeps
         // its false flag.
         auto h = addHabit(HabitMeasure::atMost, 2000);
         addRow(*h, today, false, 500);
         return h;
       },
       [&](const Habit& h) { return habitReplyLimitDay(h.title(), h.quantity(today), 500); }, false, {{false, 500}}},
      {"archived from tomorrow",
       [this] {
         auto h = addHabit(HabitMeasure::check);
         // The archive key lies one day after today, yet the habit is refused today already.
         h->setArchivedFromKey(20250313);
         context->save();
         return h;
       },
       [](const Habit& h) { return habitReplyArchived(h.title()); }, false, {}},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.name);
    const auto habit = k.setUp();
    const CommandOutcome outcome = markHabitFromIntent(habit->id(), *context, today, 1, services);
    EXPECT_EQ(outcome, (CommandOutcome{k.reply(*habit), k.changed, !k.changed})) << "every mark that changes nothing refuses";
    EXPECT_EQ(rowsOf(*habit, today), k.rows);
  }
  // An identifier that belongs to no habit is answered with a plain sentence, not an error.
  EXPECT_EQ(markHabitFromIntent(Uuid::generate(), *context, today, 1, services).reply,
            localized("Такой привычки нет среди активных."));
}

TEST_F(HabitCommandsTest, LogAmountBounds) {
  const auto habit = addHabit(HabitMeasure::atLeast, 5000);
  const auto tick = addHabit(HabitMeasure::check);
  const std::string zero = localized("Количество должно быть больше нуля.");
  const std::string tooBig = localized("Слишком большое число. Назовите количество поменьше.");
  // Amounts are rounded to thousandths before the test for zero: 0.0005 becomes 1 and is logged,
  // while 0.0004 becomes 0 and is refused. The upper bound of 100000 is itself allowed.
  const struct {
    const char* name;
    double amount;
    std::string refusal;
    std::int64_t added;
  } kCases[] = {
      {"zero", 0, zero, 0},           {"negative", -3, zero, 0},         {"above the bound", 100000.5, tooBig, 0},
      {"under half a thousandth", 0.0004, zero, 0}, {"the bound itself", 100000, "", 100000000},
      {"half a thousandth", 0.0005, "", 1},         {"two and a half", 2.5, "", 2500},
  };
  // The rows share one habit and one day, so the expected total carries over: 100000000, then
  // 100000001, then 100002501. Reordering the rows changes the replies they expect.
  std::int64_t total = 0;
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.name);
    const CommandOutcome outcome = logAmountFromIntent(habit->id(), *context, today, k.amount, services);
    total += k.added;
    const std::string reply = k.refusal.empty()
                                  ? habitReplyAmountLogged(habit->title(), habit->quantity(today), k.added, total)
                                  : k.refusal;
    EXPECT_EQ(outcome, (CommandOutcome{reply, k.added > 0, k.added == 0}));
    // The stored amount is read after refusals too, which shows that a refused log leaves the day
    // as it was.
    EXPECT_EQ(fetchDayAmount(*habit, today, *context), total);
  }
  // A tick habit has no amount to add to, so even a valid number is refused.
  EXPECT_EQ(logAmountFromIntent(tick->id(), *context, today, 2, services),
            (CommandOutcome{habitReplyNoAmount(tick->title()), false, true}));
}

// Near the day's cap a log adds only what fits, and the reply says that
// amount; at the cap nothing is added and the reply refuses, naming it.
TEST_F(HabitCommandsTest, LogAmountRepliesWhatTheCapLetThrough) {
  const struct {
    const char* name;
    std::int64_t before;
    double amount;
    std::int64_t added;  // 0: refused at the cap
  } kCases[] = {
      {"below the cap", kHabitAmountCap - 10000, 5, 5000},
      {"up to the cap", kHabitAmountCap - 2000, 5, 2000},
      {"at the cap", kHabitAmountCap, 5, 0},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.name);
    // A fresh habit per row keeps the amounts of earlier rows out of the sum.
    const auto habit = addHabit(HabitMeasure::atLeast, 5000);
    addRow(*habit, today, true, k.before);
    const CommandOutcome outcome = logAmountFromIntent(habit->id(), *context, today, k.amount, services);
    // With 2000 left below the cap, a log of 5 adds 2000 of its 5000 and the total lands on the
    // cap exactly.
    const std::int64_t total = k.before + k.added;
    const std::string reply = k.added > 0
                                  ? habitReplyAmountLogged(habit->title(), habit->quantity(today), k.added, total)
                                  : habitReplyAmountCapped(habit->title(), habit->quantity(today));
    EXPECT_EQ(outcome, (CommandOutcome{reply, k.added > 0, k.added == 0}));
    EXPECT_EQ(fetchDayAmount(*habit, today, *context), total);
  }
}

TEST(CommandAmountTest, ReadingsOfTheLogWords) {
  const ScopedLanguageEnvironment language("ru_RU", {"ru"});
  using R = std::vector<HabitAndAmount>;
  // Readings run from the shortest name to the whole text taken as a name without an amount. In
  // the first row "1 000" can be one number, or the name can end in 1 with 000 as the amount. A
  // lone 5 is not split, as no name would remain. Numbers stay as typed text, so even a huge one
  // is returned here, while runs of spaces shrink to one.
  const struct {
    const char* typed;
    R readings;
  } kCases[] = {
      {"вода 1 000", R{{"вода", "1 000"}, {"вода 1", "000"}, {"вода 1 000", std::nullopt}}},
      {"вода 2,5", R{{"вода", "2,5"}, {"вода 2,5", std::nullopt}}},
      {"вода abc", R{{"вода abc", std::nullopt}}},
      {"5", R{{"5", std::nullopt}}},
      {"вода 99999999999999", R{{"вода", "99999999999999"}, {"вода 99999999999999", std::nullopt}}},
      {"  вода   12 ", R{{"вода", "12"}, {"вода 12", std::nullopt}}},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.typed);
    EXPECT_EQ(habitAndAmountReadings(k.typed), k.readings);
  }
}

TEST_F(HabitCommandsTest, DayStatus) {
  EXPECT_EQ(dayStatusReply(*context, today, 1), localized("Активных привычек пока нет. Добавьте первую в приложении."));
  const auto done = saveHabit("Бег", 1, HabitMeasure::check, Cadence::daily, {}, std::nullopt, std::nullopt);
  const auto refused = saveHabit("Чтение", 2, HabitMeasure::check, Cadence::daily, {}, std::nullopt, std::nullopt);
  const auto glasses = saveHabit("Вода", 3, HabitMeasure::atLeast, Cadence::daily, {}, 8000, std::nullopt);
  // One tick of the three wanted this week leaves this habit open for the period; it is listed
  // apart and does not enter the day's count.
  const auto weekly = saveHabit("Бассейн", 4, HabitMeasure::check, Cadence::weekly, {}, std::nullopt, 3);
  // Its only weekday is not Wednesday, so it appears neither in the count nor among the open
  // titles.
  const auto skipsToday = saveHabit("Йога", 5, HabitMeasure::check, Cadence::weekdays, {1}, std::nullopt, std::nullopt);
  const auto leaving = saveHabit("Гитара", 6, HabitMeasure::check, Cadence::daily, {}, std::nullopt, std::nullopt);
  leaving->setArchivedFromKey(20250313);
  context->save();
  addRow(*done, today, true, 0);
  // A refusal keeps the habit among the planned ones but takes it off the list of what is left.
  addRow(*refused, today, false, 0);
  addRow(*glasses, today, false, 3000);
  addRow(*weekly, day(20250310), true, 0);
  addRow(*done, day(20250130), true, 0);  // older than 40 days: not fetched, harmless
  (void)skipsToday;
  // Planned are the run, the reading, the water and the guitar, which makes 4, and only the run is
  // done. Water is named with its 3000 so far, and the guitar still counts on the day before its
  // archive key.
  EXPECT_EQ(dayStatusReply(*context, today, 1),
            habitReplyDayStatus(1, 4, {habitReplyAmountSuffix("Вода", glasses->quantity(today), 3000), "Гитара"},
                                {"Бассейн"}));
  // Everything except the guitar is now archived in the past, so the guitar's key of tomorrow
  // alone decides the reply.
  done->setArchivedFromKey(20250101);
  refused->setArchivedFromKey(20250101);
  glasses->setArchivedFromKey(20250101);
  weekly->setArchivedFromKey(20250101);
  skipsToday->setArchivedFromKey(20250101);
  context->save();
  EXPECT_EQ(dayStatusReply(*context, today, 1), localized("Активных привычек пока нет. Добавьте первую в приложении."))
      << "a habit archived from tomorrow alone counts as no active habit";
}

TEST_F(HabitCommandsTest, Timers) {
  const auto meditation = minutes(20000);
  const auto tick = addHabit(HabitMeasure::check);
  const Instant morning = Instant::fromUnixSeconds(1741770000);  // 2025-03-12 09:00 UTC
  const LocalDate yesterday = day(20250311);

  EXPECT_EQ(startTimerFromIntent(tick->id(), *context, today, morning, timers),
            (CommandOutcome{habitReplyNoTimer(tick->title()), false, true}));
  EXPECT_EQ(stopTimerFromIntent(meditation->id(), *context, today, morning, timers),
            (CommandOutcome{habitReplyTimerNotRunning(meditation->title()), false, true}));

  // Paused yesterday with 5 minutes banked: starting puts them on yesterday.
  timers.start(*meditation, yesterday, 0, Instant(morning.seconds - 86400), context.get());
  // The pause comes 300 seconds after the start, so 5 minutes, or 5000 thousandths, wait in the
  // timer under yesterday's date.
  timers.pause(meditation->id(), Instant(morning.seconds - 86400 + 300));
  const CommandOutcome resumed = startTimerFromIntent(meditation->id(), *context, today, morning, timers);
  EXPECT_EQ(resumed, (CommandOutcome{habitReplyTimerStarted(meditation->title(), meditation->quantity(today)), true}));
  // The banked time is written to the day it was measured on, and the new run for today starts
  // without it.
  EXPECT_EQ(fetchDayAmount(*meditation, yesterday, *context), 5000);
  // A second start while the timer runs is answered with a different reply.
  EXPECT_EQ(startTimerFromIntent(meditation->id(), *context, today, morning, timers).reply,
            habitReplyTimerRunning(meditation->title()));

  // Ran 30 hours: only 24 count.
  const CommandOutcome stopped =
      stopTimerFromIntent(meditation->id(), *context, today, Instant(morning.seconds + 30 * 3600), timers);
  // 30 hours would be 1800 minutes, but the stop logs 1440, stored as 1440000. Today had nothing
  // before, so the added amount and the total are equal.
  EXPECT_EQ(stopped, (CommandOutcome{habitReplyAmountLogged(meditation->title(), meditation->quantity(today),
                                                            1440000, 1440000),
                                     true}));
  // A stop removes the timer's state, whereas the pause above had kept it.
  EXPECT_FALSE(timers.state(meditation->id()));

  // Stopped after five seconds: 83 thousandths of a minute are kept and said
  // as the five seconds they are.
  timers.start(*meditation, today, fetchDayAmount(*meditation, today, *context), morning, context.get());
  const CommandOutcome brief = stopTimerFromIntent(meditation->id(), *context, today, Instant(morning.seconds + 5), timers);
  // Five seconds are 5/60 of a minute, rounded to 83 thousandths and added to the 1440000 already
  // stored.
  EXPECT_EQ(fetchDayAmount(*meditation, today, *context), 1440083);
  EXPECT_NE(brief.reply.find("записано +0:05. 1440:05 из 20"), std::string::npos) << brief.reply;

  // An archived habit keeps its timer.
  timers.start(*meditation, today, 0, morning, context.get());
  // The habit is archived while its timer runs, which is the state the checks below depend on.
  meditation->setArchivedFromKey(20250301);
  context->save();
  EXPECT_EQ(stopTimerFromIntent(meditation->id(), *context, today, morning, timers).reply,
            habitReplyArchived(meditation->title()));
  EXPECT_TRUE(timers.state(meditation->id()));
  EXPECT_EQ(runningTimerHabits(*context, timers).size(), 1u) << "archived habits with a timer are listed";
  // The two lists differ on purpose: a running timer is listed even for an archived habit, but the
  // habits offered for timing leave it out. The other habit here is not timed, so nothing remains.
  EXPECT_TRUE(timedIntentHabits(*context, today).empty());
}

}  // namespace
}  // namespace quelto::test

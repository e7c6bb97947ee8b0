/*
 * Checks the models behind the statistics screen without widgets: period selection, compared
 * windows, block order, the cards, the daily chart and the period picker. Tests of the screen, the
 * now card and the chart feed habit plans and completion marks through a real engine, while the
 * comparison and breakdown tests fill tallies by hand to reach exact numbers. Dates are fixed,
 * mostly around Wednesday 12 March 2025, so each expected window can be worked out from the
 * calendar. Expected texts are in Russian, apart from one test that loads a small Japanese table.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/date_texts.h"
#include "domain/interface_language.h"
#include "domain/stats_engine.h"
#include "platform/in_memory_settings.h"
#include "store/habit.h"
#include "support/domain_printers.h"
#include "support/language_test_environment.h"
#include "ui/stats/daily_chart_model.h"
#include "ui/stats/group_comparison_model.h"
#include "ui/stats/habits_breakdown_model.h"
#include "ui/stats/now_card_model.h"
#include "ui/stats/period_picker_model.h"
#include "ui/stats/stats_block_drag.h"
#include "ui/stats/stats_screen_model.h"

namespace quelto {
namespace {

// The number is the first day of the week, with Monday as 1 and Sunday as 7. The picker test uses
// 7 to check weeks that start elsewhere.
const PeriodCalendar kMonday(1);
const LocalDate kStart(2025, 1, 1);

// The plan and its single schedule rule begin on the same day, with no day ranges and no archive
// day. Tests that need an archived habit build the plan in full instead.
HabitPlan daily(const Uuid& id, LocalDate start = kStart, Cadence cadence = Cadence::daily,
                std::vector<std::int64_t> weekdays = {}) {
  return HabitPlan(id, start, {{cadence, std::move(weekdays), start}}, {}, std::nullopt, HabitMeasure::check);
}

// Any day of the week will do, since the period is the one that contains it: 12 March 2025 gives
// 10 to 16 March.
Period week(LocalDate day, PeriodCalendar calendar = kMonday) {
  return Period::containing(PeriodKind::week, day, calendar);
}
Period month(LocalDate day) { return Period::containing(PeriodKind::month, day, kMonday); }

std::shared_ptr<Habit> habit(const Uuid& id, const char* title, std::int64_t sortOrder) {
  return std::make_shared<Habit>(id, std::string(title), kStart, ScheduleRule{Cadence::daily, {}, kStart}, sortOrder,
                                 Instant{});
}

// A comparison of two empty reports, to fill by hand.
PeriodComparison emptyComparison() {
  // Both sides share one period because the models fed from this are checked on tallies and
  // titles, not on windows. A test must fill a tally for anything to appear.
  const Period period = week({2025, 3, 12});
  const WindowReport report{period, period.range(), {}, {}, {}, {}};
  return PeriodComparison{report, report, false, {}, {}};
}

// A model over an engine of `plans` and `marks` for `today`.
struct ScreenFixture {
  InMemorySettings settings;
  StatsScreenModel model{settings};

  // The engine and the model must be given the same day and calendar, otherwise the model would
  // ask for weeks that the engine cuts differently.
  ScreenFixture(LocalDate today, std::vector<HabitPlan> plans = {}, const std::vector<CompletionMark>& marks = {},
                PeriodCalendar calendar = kMonday) {
    model.setInputs(today, StatsEngine(std::move(plans), marks, calendar, today), calendar);
  }
};

// ----- Screen state and labels -----

TEST(StatsScreenModelTest, ActionsResetTheOffsetAndTheManualTargetButNeverTheSwitch) {
  // Today is in the week of 10 March, so with nothing chosen by hand the target is the week
  // before, 3 to 9 March.
  ScreenFixture f({2025, 3, 12});
  StatsScreenModel& m = f.model;
  EXPECT_FALSE(m.nextEnabled());
  EXPECT_EQ(m.backToCurrentTitle(), std::nullopt);
  EXPECT_EQ(m.currentLabel(), "Эта неделя");
  EXPECT_EQ(m.targetLabel(), "Прошлая неделя");
  EXPECT_EQ(m.targetModeText(), "Предыдущий");
  EXPECT_EQ(m.comparisonTarget(), week({2025, 3, 5}));
  EXPECT_TRUE(m.isBlockShown(StatsBlock::now, std::nullopt));

  // Set once here and checked again near the end, after stepping, picking a target and changing
  // the kind, to show that none of these touch the switch.
  m.setCommonOnly(true);
  m.previous();
  EXPECT_EQ(m.selectedPeriod(), week({2025, 3, 5}));
  EXPECT_EQ(m.currentLabel(), "Выбранная неделя");
  EXPECT_EQ(m.targetLabel(), "Предыдущая неделя");
  EXPECT_EQ(m.backToCurrentTitle(), "К текущей неделе");
  EXPECT_TRUE(m.nextEnabled());
  // The now block describes the present, so it disappears as soon as a past week is selected.
  EXPECT_FALSE(m.isBlockShown(StatsBlock::now, std::nullopt));

  m.pickTarget(week({2025, 1, 15}));
  EXPECT_EQ(m.targetLabel(), periodTitle(week({2025, 1, 15})));
  EXPECT_EQ(m.targetModeText(), "Выбран вручную");
  // Moving from offset -1 to 0 also drops the January target, so the comparison returns to the
  // automatic one.
  m.next();
  EXPECT_EQ(m.offset(), 0);
  EXPECT_EQ(m.manualTarget(), std::nullopt);
  m.next();  // stops at the current week
  EXPECT_EQ(m.offset(), 0);

  m.previous();
  m.previous();
  m.previous();
  m.pickTarget(week({2025, 1, 15}));
  // Neither the three steps back nor the manual week carries over to months: the result is March
  // against February, not December against a week.
  m.setKind(PeriodKind::month);
  EXPECT_EQ(m.selectedPeriod(), month({2025, 3, 12}));
  EXPECT_EQ(m.comparisonTarget(), month({2025, 2, 1}));
  EXPECT_EQ(m.currentLabel(), "Этот месяц");
  EXPECT_EQ(m.targetLabel(), "Прошлый месяц");
  EXPECT_EQ(m.groupUnits(), (std::vector<PeriodKind>{PeriodKind::day, PeriodKind::week, PeriodKind::month}));
  EXPECT_TRUE(m.commonOnly());

  m.previous();
  m.pickTarget(month({2024, 6, 1}));
  m.backToCurrent();
  EXPECT_EQ(m.offset(), 0);
  EXPECT_EQ(m.manualTarget(), std::nullopt);
  EXPECT_EQ(m.previousButtonLabel(), "Предыдущий месяц");
}

// A comparison uses finished days, so today is left out, and when one side is still running both
// are cut to the same number of days. Two finished periods are taken whole even if their lengths
// differ, as with 31 days of July against 30 of June. With no finished day, or with targets of
// different kinds, there is no comparison and a note is shown instead.
TEST(StatsScreenModelTest, ComparedWindows) {
  const struct {
    const char* name;
    LocalDate today;
    PeriodKind kind;
    // Zero or negative: the number of periods to step back from the current one.
    std::int64_t offset;
    std::optional<Period> target;
    std::optional<DayRange> current, previous;
    bool partial;
    const char* note;
  } kCases[] = {
      {"a week on its first day", {2025, 3, 10}, PeriodKind::week, 0, std::nullopt, std::nullopt, std::nullopt,
       false, "Пока нет завершённых дней для сравнения. Итоги появятся завтра."},
      {"the fourth day", {2025, 3, 13}, PeriodKind::week, 0, std::nullopt, DayRange({2025, 3, 10}, {2025, 3, 12}),
       DayRange({2025, 3, 3}, {2025, 3, 5}), true, ""},
      {"31 against 30 days", {2025, 8, 10}, PeriodKind::month, -1, std::nullopt,
       DayRange({2025, 7, 1}, {2025, 7, 31}), DayRange({2025, 6, 1}, {2025, 6, 30}), false, ""},
      {"a finished week against a running target", {2025, 3, 12}, PeriodKind::week, -1, week({2025, 3, 12}),
       DayRange({2025, 3, 3}, {2025, 3, 4}), DayRange({2025, 3, 10}, {2025, 3, 11}), true, ""},
      {"a target of another kind", {2025, 3, 12}, PeriodKind::week, -1, month({2025, 2, 1}), std::nullopt,
       std::nullopt, false, "Пока нет завершённых дней для сравнения. Итоги появятся завтра."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ScreenFixture f(c.today);
    f.model.setKind(c.kind);
    // The order matters. Changing the kind clears the offset and the manual target, so it comes
    // first, and the target is picked last because stepping can clear it. For offset -1 the loop
    // steps once. In the running-target case that selects 3 to 9 March, and as the target week has
    // two finished days, 10 and 11 March, the selected week is cut to 3 and 4 March.
    for (std::int64_t i = 0; i > c.offset; --i) f.model.previous();
    f.model.pickTarget(c.target);
    const auto comparison = f.model.comparison();
    ASSERT_EQ(comparison.has_value(), c.current.has_value());
    if (comparison) {
      EXPECT_EQ(comparison->current.window, *c.current);
      EXPECT_EQ(comparison->previous.window, *c.previous);
      EXPECT_EQ(comparison->isPartial, c.partial);
    } else {
      EXPECT_EQ(f.model.noComparisonText(), c.note);
    }
  }
  // The week of 17 March begins after today, which calls for a different text from a period that
  // has started but has no finished day.
  EXPECT_EQ(StatsScreenModel::noComparisonText({2025, 3, 12}, week({2025, 3, 17})), "Этот период ещё не начался.");
}

TEST(StatsScreenModelTest, HabitsInOneWindowOnlyKeepTheNoteWhileTheSwitchLeavesThemUncounted) {
  // Today Thursday 13 March: Monday to Wednesday of both weeks are compared.
  const Uuid both = Uuid::generate();
  const Uuid added = Uuid::generate();
  const Uuid removed = Uuid::generate();
  HabitPlan gone = daily(removed);
  // Archived on 10 March, the first day of the current window, so this habit is due on 3 to 5
  // March and not at all from the 10th. The added habit is its mirror image, starting on the 10th.
  gone = HabitPlan(removed, kStart, {{Cadence::daily, {}, kStart}}, {}, LocalDate(2025, 3, 10), HabitMeasure::check);
  ScreenFixture f({2025, 3, 13}, {daily(both), daily(added, {2025, 3, 10}), gone},
                  {{both, {2025, 3, 10}, true, 0}, {added, {2025, 3, 11}, true, 0}});
  // The text about differing habits is the same in both passes, because it describes who is in the
  // windows and not who is counted.
  for (bool commonOnly : {false, true}) {
    SCOPED_TRACE(commonOnly);
    f.model.setCommonOnly(commonOnly);
    const auto comparison = f.model.comparison();
    ASSERT_TRUE(comparison.has_value());
    EXPECT_EQ(StatsScreenModel::compositionText(*comparison),
              "Состав привычек отличается: новых — 1, нет в этом периоде — 1.");
    EXPECT_EQ(comparison->current.perHabit.contains(added), !commonOnly);
    EXPECT_EQ(comparison->previous.perHabit.contains(removed), !commonOnly);
    // Each window has three days. Two habits give 2 * 3 = 6 due actions on either side, with two
    // done in the current one. With the switch on, the shared habit alone remains: 3 due, and its
    // mark on 10 March is the one done.
    EXPECT_EQ(comparison->current.groups.daily.done, commonOnly ? 1 : 2);
    EXPECT_EQ(dueCount(comparison->current.groups.daily), commonOnly ? 3 : 6);
    EXPECT_EQ(dueCount(comparison->previous.groups.daily), commonOnly ? 3 : 6);
  }
  EXPECT_EQ(StatsScreenModel::spanText(*f.model.comparison()),
            "Сравниваются одинаковые завершённые отрезки: " + dayRangeText(DayRange({2025, 3, 10}, {2025, 3, 12})) +
                " и " + dayRangeText(DayRange({2025, 3, 3}, {2025, 3, 5})) +
                ". Сегодняшний день не входит — его итог ещё предварительный.");
}

// ----- Block order -----

TEST(StatsScreenModelTest, MovesAndDropsStoreTheWholeOrderAndMarkTheHintSeen) {
  // Starting from now, comparison, daily, habits, stable, changes, a block dragged down lands
  // after its target and one dragged up lands before it. So now dropped on daily gives comparison,
  // daily, now, while changes dropped on comparison gives now, changes, comparison. This lets a
  // drop reach both the first and the last place.
  const struct {
    const char* name;
    StatsBlock dragged, target;
    const char* stored;  // "" when nothing changes
  } kCases[] = {
      {"now onto daily", StatsBlock::now, StatsBlock::daily, "comparison,daily,now,habits,stable,changes"},
      {"changes onto comparison", StatsBlock::changes, StatsBlock::comparison,
       "now,changes,comparison,daily,habits,stable"},
      {"now onto changes", StatsBlock::now, StatsBlock::changes, "comparison,daily,habits,stable,changes,now"},
      {"onto itself", StatsBlock::daily, StatsBlock::daily, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ScreenFixture f({2025, 3, 12});
    const bool changed = f.model.performDrop(c.target, StatsBlockDrag{c.dragged}.encode());
    EXPECT_EQ(changed, *c.stored != '\0');
    EXPECT_EQ(f.settings.get(kStatsBlockOrder), c.stored);
    // The hint about reordering counts as seen once the user has really moved something; dropping
    // a block on itself leaves it unseen.
    EXPECT_EQ(f.settings.get(kStatsHintSeen), changed);
  }
  // Payloads that are cut off, name an unknown block, hold a number, are not an object or are
  // empty must be refused. The checks use find, which tells a setting that was never written from
  // one that reads as its default.
  for (const char* payload : {"{\"block\":", "{\"block\":\"chart\"}", "{\"block\":1}", "\"now\"", ""}) {
    SCOPED_TRACE(payload);
    ScreenFixture f({2025, 3, 12});
    EXPECT_FALSE(f.model.performDrop(StatsBlock::daily, payload));
    EXPECT_EQ(f.settings.find(kStatsBlockOrder), std::nullopt);
    EXPECT_EQ(f.settings.find(kStatsHintSeen), std::nullopt);
  }
  // One matching type in the list is enough, whatever else the drag offers. Plain text and file
  // links by themselves are refused.
  EXPECT_TRUE(StatsScreenModel::acceptsDrag({"text/plain", "application/x-com.quelto.app.stats-block"}));
  EXPECT_FALSE(StatsScreenModel::acceptsDrag({"text/plain", "text/uri-list"}));
}

TEST(StatsScreenModelTest, MenuMovesStayInsideTheListAndOfferOnlyWhatApplies) {
  ScreenFixture f({2025, 3, 12});
  StatsScreenModel& m = f.model;
  const auto actions = [&](StatsBlock block) {
    std::vector<BlockMenuAction> result;
    for (const auto& item : m.blockMenu(block)) result.push_back(item.action);
    return result;
  };
  using A = BlockMenuAction;
  // The offered moves depend on position: the first block cannot go up, the last cannot go down,
  // and one in the middle gets both along with the move to the top. Editing the order is offered
  // in all three cases.
  EXPECT_EQ(actions(StatsBlock::now), (std::vector<A>{A::moveDown, A::editOrder}));
  EXPECT_EQ(actions(StatsBlock::daily), (std::vector<A>{A::moveUp, A::moveToTop, A::moveDown, A::editOrder}));
  EXPECT_EQ(actions(StatsBlock::changes), (std::vector<A>{A::moveUp, A::moveToTop, A::editOrder}));
  EXPECT_EQ(m.blockMenu(StatsBlock::now).back().title, "Порядок блоков…");

  // A step beyond either end returns false and leaves the order unwritten, so a refused move does
  // not turn the default into a stored order.
  EXPECT_FALSE(m.moveBlock(StatsBlock::now, -1));
  EXPECT_FALSE(m.moveBlock(StatsBlock::changes, +1));
  EXPECT_EQ(f.settings.find(kStatsBlockOrder), std::nullopt);
  EXPECT_TRUE(m.hintShown() == false);  // no habits: no hint
  EXPECT_FALSE(f.settings.get(kStatsHintSeen));

  // Stable goes from fifth place to fourth, changing places with habits. A menu move marks the
  // hint as seen just as a drop does.
  EXPECT_TRUE(m.moveBlock(StatsBlock::stable, -1));
  EXPECT_EQ(f.settings.get(kStatsBlockOrder), "now,comparison,daily,stable,habits,changes");
  EXPECT_TRUE(f.settings.get(kStatsHintSeen));
  // Already at the top, so the stored order has to stay as it was.
  m.moveBlockToTop(StatsBlock::now);
  EXPECT_EQ(f.settings.get(kStatsBlockOrder), "now,comparison,daily,stable,habits,changes");
}

TEST(StatsScreenModelTest, DropHighlightFollowsTheHoveredBlock) {
  ScreenFixture f({2025, 3, 12});
  StatsScreenModel& m = f.model;
  // The enter event for the new block can come before the leave event for the old one. Leaving
  // must therefore clear the highlight only if it still belongs to the block being left, or the
  // second block would lose it here.
  m.dropEntered(StatsBlock::daily);
  m.dropEntered(StatsBlock::habits);  // entered the neighbour before leaving
  m.dropExited(StatsBlock::daily);
  EXPECT_EQ(m.dropTarget(), StatsBlock::habits);
  m.dropExited(StatsBlock::habits);
  EXPECT_EQ(m.dropTarget(), std::nullopt);
  m.dropEntered(StatsBlock::now);
  // The highlight goes even when the payload names no block, since the drag is over either way.
  m.performDrop(StatsBlock::now, "{}");
  EXPECT_EQ(m.dropTarget(), std::nullopt);
}

// ----- Cards -----

TEST(NowCardModelTest, TodayCountsOnlyActiveFixedDayHabits) {
  // Six habits, of which four count for today: one done, one refused and two still open, including
  // the one that starts today. The weekly habit has a line of its own, and the one archived today
  // no longer counts.
  const LocalDate today(2025, 3, 12);
  const Uuid done = Uuid::generate(), open = Uuid::generate(), refused = Uuid::generate();
  const Uuid weekly = Uuid::generate(), startsToday = Uuid::generate(), archived = Uuid::generate();
  std::vector<HabitPlan> plans = {daily(done), daily(open), daily(refused), daily(weekly, kStart, Cadence::weekly),
                                  daily(startsToday, today)};
  plans.emplace_back(archived, kStart, std::vector<ScheduleRule>{{Cadence::daily, {}, kStart}},
                     std::vector<DayRange>{}, today, HabitMeasure::check);
  const StatsEngine engine(plans, {{done, today, true, 0}, {refused, today, false, 0}}, kMonday, today);
  // In this order the tally holds one done, two open and one refused, which makes 1 of 4, or 25%.
  EXPECT_EQ(NowCardModel::todayTally(engine, today), (Tally{1, 0, 2, 0, 1}));
  const NowCardModel card = NowCardModel::make(engine, today, week(today));
  EXPECT_EQ(card.today.value, "1 из 4 · 25%");
  ASSERT_TRUE(card.weekly.has_value());
  EXPECT_EQ(card.weekly->value, "0 из 1, ещё можно — 1");
  // There is no monthly habit, so that line is absent rather than shown as zero.
  EXPECT_EQ(card.monthly, std::nullopt);
  EXPECT_EQ(card.period.title, "Прогресс к полному плану недели");

  // With nothing planned the card is still made, and its values say so in words or with a dash
  // instead of dividing by zero.
  const StatsEngine empty({}, {}, kMonday, today);
  const NowCardModel none = NowCardModel::make(empty, today, month(today));
  EXPECT_EQ(none.today.value, "Нет действий");
  EXPECT_EQ(none.period.value, "—");
}

// A comparison whose two reports hold only the given daily group tallies.
PeriodComparison groups(const Tally& current, const Tally& previous) {
  PeriodComparison comparison = emptyComparison();
  comparison.current.groups.daily = current;
  comparison.previous.groups.daily = previous;
  return comparison;
}

// A percent is the first number of a tally over the sum of the first, second, third and fifth. The
// fourth is left out: {1, 0, 1, 3, 0} is 1 of 2, or 50%, and {0, 0, 0, 9, 0} has nothing to divide
// by. The card is dropped only when both sides are like that; when one is, it shows a dash there
// and gives no points.
TEST(GroupComparisonModelTest, PercentsBadgeAndSummaryAgree) {
  const struct {
    const char* name;
    Tally current, previous;
    bool shown;
    const char* now;
    const char* before;
    // Empty means that one side has no percent to compare with, which differs from zero, where
    // both have one and they are equal. Halves round up: 12.5 shows as 13 and 28.5 as 29, and the
    // points agree with what is shown, 13 - 29 = -16.
    std::optional<std::int64_t> points;
    const char* summary;
  } kCases[] = {
      {"3/4 against 1/2", {3, 1, 0, 0, 0}, {1, 1, 0, 0, 0}, true, "75%", "50%", 25,
       "Прошлая: 50%. Эта: 75%. Рост: 25\u00a0п. п."},
      {"1/8 against 57/200", {1, 7, 0, 0, 0}, {57, 143, 0, 0, 0}, true, "13%", "29%", -16,
       "Прошлая: 29%. Эта: 13%. Снижение: 16\u00a0п. п."},
      {"equal", {2, 2, 0, 0, 0}, {1, 1, 0, 0, 0}, true, "50%", "50%", 0, "Прошлая: 50%. Эта: 50%. Без изменений."},
      {"nothing before", {1, 0, 1, 3, 0}, {0, 0, 0, 0, 0}, true, "50%", "—", std::nullopt,
       "Прошлая: нет запланированных действий — сравнивать не с чем."},
      {"nothing now", {0, 0, 0, 4, 0}, {1, 0, 0, 0, 1}, true, "—", "50%", std::nullopt,
       "Эта: нет запланированных действий."},
      {"nothing on either side", {0, 0, 0, 9, 0}, {}, false, "", "", std::nullopt, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto card = GroupComparisonModel::make(PeriodKind::day, groups(c.current, c.previous), "Эта", "Прошлая");
    ASSERT_EQ(card.has_value(), c.shown);
    // The last case has no card, so the checks below would read an empty optional.
    if (!card) continue;
    EXPECT_EQ(card->currentPercent, c.now);
    EXPECT_EQ(card->previousPercent, c.before);
    EXPECT_EQ(card->points, c.points);
    EXPECT_EQ(card->summary, c.summary);
  }
  const auto card = GroupComparisonModel::make(PeriodKind::day, groups({3, 1, 0, 0, 0}, {1, 1, 0, 0, 0}), "a", "b");
  EXPECT_EQ(card->lines.front().value, "3 из 4 · было 1 из 2");
  EXPECT_EQ(card->lines.back().value, "+2");
  EXPECT_TRUE(card->missedNote.has_value());
}

// The summary is one sentence of the language's own: its colons and full
// stops, not Latin ones glued between its parts.
TEST(GroupComparisonModelTest, SummaryIsPunctuatedTheLanguagesWay) {
  // The whole sentence is one table key with five places, filled with the previous label and
  // percent, the current label and percent, and then the phrase for the change. The table must
  // exist before the language is switched to Japanese, and the change phrase is looked up by its
  // own key with a plural form.
  const test::ScopedLprojFolder tables(std::map<std::string, std::string>{
      {"ja.lproj/t.json", R"({"%@: %@. %@: %@. %@.": "%@：%@。%@：%@。%@。",
                              "Рост: %lld п. п.": {"other": "上昇：%lldポイント"}})"}});
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru"});
  setAppLanguage("ja");
  const auto card = GroupComparisonModel::make(PeriodKind::day, groups({3, 1, 0, 0, 0}, {1, 1, 0, 0, 0}), "今週", "先週");
  ASSERT_TRUE(card.has_value());
  EXPECT_EQ(card->summary, "先週：50%。今週：75%。上昇：25ポイント。");
}

// Equal rates are settled by the number done: 30 of 30 goes before 1 of 1, and 4 of 6 before 2 of
// 3. The 29 of 30 habit sits between these pairs, 0 of 1 comes last, and the habit with nothing
// counted is not ranked.
TEST(HabitsBreakdownModelTest, StableRankingPrefersRateThenDoneAndKeepsNumbersPastMissingHabits) {
  std::vector<Uuid> ids;
  for (int i = 0; i < 7; ++i) ids.push_back(Uuid::generate());
  const Tally tallies[] = {{1, 0, 0, 0, 0}, {30, 0, 0, 0, 0}, {2, 1, 0, 0, 0}, {4, 2, 0, 0, 0},
                           {29, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 0, 3, 0}};
  PeriodComparison comparison = emptyComparison();
  std::vector<std::shared_ptr<Habit>> habits;
  for (int i = 0; i < 7; ++i) {
    comparison.current.perHabit[ids[i]].daily = tallies[i];
    if (i != 0) habits.push_back(habit(ids[i], "h", i));  // the 1/1 habit no longer exists
  }
  const HabitsBreakdownModel model(comparison, {PeriodKind::day, PeriodKind::week}, habits);
  std::vector<Uuid> ranked;
  for (const auto& entry : model.stableEntries()) ranked.push_back(entry.id);
  EXPECT_EQ(ranked, (std::vector<Uuid>{ids[1], ids[0], ids[4], ids[3], ids[2], ids[5]}));
  std::vector<std::int64_t> numbers;
  for (const auto& row : model.stableRows()) numbers.push_back(row.number);
  // The 1 of 1 habit holds second place but has no habit object, so its row is skipped and the
  // next is still numbered 3. The sixth entry, 0 of 1, gets no row.
  EXPECT_EQ(numbers, (std::vector<std::int64_t>{1, 3, 4, 5}));
}

TEST(HabitsBreakdownModelTest, RowsAndChanges) {
  // One habit for each outcome: a rises from 50% to 75%, b falls from 50% to 33%, c stays at 50%
  // with different counts, and d had nothing counted before.
  const Uuid a = Uuid::generate(), b = Uuid::generate(), c = Uuid::generate(), d = Uuid::generate();
  PeriodComparison comparison = emptyComparison();
  comparison.current.perHabit[a].daily = {3, 1, 0, 0, 0};
  comparison.previous.perHabit[a].daily = {1, 1, 0, 0, 0};
  comparison.current.perHabit[b].daily = {1, 2, 0, 0, 0};
  comparison.previous.perHabit[b].daily = {1, 1, 0, 0, 0};
  comparison.current.perHabit[c].daily = {2, 2, 0, 0, 0};
  comparison.previous.perHabit[c].daily = {1, 1, 0, 0, 0};
  // Counted as 3 of 5, because the 2 in fourth place is left out. The previous tally has just such
  // a number, so there is no earlier percent and the caption has no second part.
  comparison.current.perHabit[d].daily = {3, 1, 1, 2, 0};
  comparison.previous.perHabit[d].daily = {0, 0, 0, 1, 0};
  const std::vector<std::shared_ptr<Habit>> habits = {habit(d, "d", 0), habit(c, "c", 1), habit(b, "b", 2),
                                                      habit(a, "a", 3)};
  const HabitsBreakdownModel model(comparison, {PeriodKind::day, PeriodKind::week}, habits);
  const auto cards = model.unitCards();
  // Weeks were asked for as well, but no weekly tally was filled, and a unit without rows gets no
  // card.
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].title, "Ежедневные привычки");
  ASSERT_EQ(cards[0].rows.size(), 4u);
  // Rows follow the habits' own order and not the size of the change, so d comes first and a last.
  const struct {
    const char* title;
    const char* caption;
    std::optional<std::int64_t> points;
  } kRows[] = {{"d", "3 из 5 · 60%", std::nullopt},
               {"c", "2 из 4 · 50% · было 50%", 0},
               {"b", "1 из 3 · 33% · было 50%", -17},
               {"a", "3 из 4 · 75% · было 50%", 25}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(kRows[i].title);
    EXPECT_EQ(cards[0].rows[i].habit->title(), kRows[i].title);
    EXPECT_EQ(cards[0].rows[i].caption, kRows[i].caption);
    EXPECT_EQ(cards[0].rows[i].points, kRows[i].points);
  }
  // Only a real rise or fall is listed. The unchanged habit and the one without an earlier percent
  // are in neither list, although both have a row above.
  ASSERT_EQ(model.improved().size(), 1u);
  EXPECT_EQ(model.improved()[0].habit->id(), a);
  ASSERT_EQ(model.declined().size(), 1u);
  EXPECT_EQ(model.declined()[0].rates, "50% → 33%");
}

// ----- Chart and picker -----

TEST(DailyChartModelTest, BarsUpToTodayTargetPointsBeforeTodayAndNothingOnEmptyDays) {
  // Today Wednesday 12 March, the third day of the week.
  const Uuid id = Uuid::generate();
  const Uuid weekdays = Uuid::generate();
  const LocalDate today(2025, 3, 12);
  // The first habit begins on Tuesday 4 March and is done on Monday the 10th; the second is due
  // from Tuesday to Friday and is done on Thursday the 6th. Together they give days with no, one
  // or two due actions.
  const StatsEngine engine({daily(id, {2025, 3, 4}), daily(weekdays, kStart, Cadence::weekdays, {2, 3, 4, 5})},
                           {{id, {2025, 3, 10}, true, 0}, {weekdays, {2025, 3, 6}, true, 0}}, kMonday, today);
  const DailyChartModel chart =
      DailyChartModel::make(engine, today, week(today), week({2025, 3, 5}), "Эта неделя", "Прошлая неделя");
  using P = DailyChartModel::Point;
  // Monday has one action, done, so 100. Tuesday has two and none done, so 0. The last point is
  // today and carries the flag that sets it apart. In the target week, Thursday has one of two
  // done, which gives the 50 at index 3.
  EXPECT_EQ(chart.current, (std::vector<P>{{0, 100, false}, {1, 0, false}, {2, 0, true}}));
  // Monday 3 March had nothing due; the weekend has only the daily habit.
  EXPECT_EQ(chart.target, (std::vector<P>{{1, 0, false}, {2, 0, false}, {3, 50, false}, {4, 0, false},
                                          {5, 0, false}, {6, 0, false}}));
  // The axis spans the whole week although the bars stop at today, so the target points for later
  // days have a place.
  EXPECT_EQ(chart.xAxisValues(), (std::vector<std::int64_t>{0, 1, 2, 3, 4, 5, 6}));
  // Chart positions count from 0 and weekday numbers from 1, so position 0 is Monday.
  EXPECT_EQ(chart.dayLabel(0), weekdayLabel(1));
  EXPECT_EQ(chart.dayLabel(7), "");

  // A month is labelled at every fifth day from the 1st. February has 28 days, so the last label
  // is 26.
  const DailyChartModel february =
      DailyChartModel::make(engine, today, month({2025, 2, 1}), month({2025, 1, 1}), "a", "b");
  std::vector<std::string> labels;
  for (std::int64_t i : february.xAxisValues()) labels.push_back(february.dayLabel(i));
  EXPECT_EQ(labels, (std::vector<std::string>{"1", "6", "11", "16", "21", "26"}));
  EXPECT_EQ(DailyChartModel::percentAxisLabel(50), "50%");
}

// The list covers the 24 latest periods, the running one included, and then leaves out the
// selected one, which cannot be compared with itself. This week and the week five back are among
// the 24, so 23 remain; the week of 12 August 2024 is 30 back, outside the list, so all 24 stay.
TEST(PeriodPickerModelTest, CandidatesAreTheRecentPeriodsWithoutTheSelectedOne) {
  const LocalDate today(2025, 3, 12);  // a Wednesday
  const PeriodCalendar sunday(7);
  const struct {
    const char* name;
    Period current;
    PeriodCalendar calendar;
    std::size_t count;
  } kCases[] = {
      {"this week", week(today), kMonday, 23},
      {"five weeks ago", week({2025, 2, 5}), kMonday, 23},
      {"thirty weeks ago", week({2024, 8, 14}), kMonday, 24},
      {"this month", month(today), kMonday, 23},
      {"Sunday weeks", week(today, sunday), sunday, 23},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const PeriodPickerModel picker{c.current, std::nullopt, today, c.calendar};
    const auto candidates = picker.candidates();
    ASSERT_EQ(candidates.size(), c.count);
    // Newest first: the period containing today unless it is the selected one.
    const Period latest = Period::containing(c.current.kind(), today, c.calendar);
    // When the selected period is the running one, the list starts one step earlier. The shift
    // uses the case's own calendar so that Sunday weeks stay aligned.
    EXPECT_EQ(candidates.front(), latest.shifted(latest == c.current ? -1 : 0, c.calendar));
    for (const Period& period : candidates) EXPECT_NE(period, c.current);
  }
  const PeriodPickerModel sundays{week(today, sunday), std::nullopt, today, sunday};
  // With Sunday as the first day, today's week is 9 to 15 March, so the newest candidate is 2 to 8
  // March.
  EXPECT_EQ(sundays.candidates().front().range(), DayRange({2025, 3, 2}, {2025, 3, 8}));
  EXPECT_EQ(sundays.automaticTitle(), "Предыдущая неделя");
  // A target picked by hand moves the check mark from the automatic choice to that week.
  const PeriodPickerModel chosen{week(today), week({2025, 2, 5}), today, kMonday};
  EXPECT_FALSE(chosen.automaticChecked());
  EXPECT_TRUE(chosen.isChecked(week({2025, 2, 5})));
}

}  // namespace
}  // namespace quelto

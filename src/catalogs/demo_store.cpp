/*
 * Decides whether the demo store needs new data, clears it if so, and writes the whole set in one
 * save. seedDemoDataIfNeeded compares the stored habits, version and language with the current
 * ones and hands over to seedDemoData, which lets the habit and goal halves fill one shared
 * DemoSeed. That object supplies the date arithmetic and random numbers, while demoUUID supplies
 * identifiers that repeat from run to run. The settings are written only after a good save, so a
 * failed run is tried again at the next call.
 */
#include "catalogs/demo_store.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <set>

#include "catalogs/demo_seed.h"
#include "domain/interface_language.h"
#include "domain/localization.h"
#include "operations/data_services.h"
#include "operations/store_cleanup.h"
#include "store/completion.h"
#include "store/day_note.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/health_day.h"
#include "store/health_link.h"
#include "store/mark_clock.h"
#include "store/model_container.h"
#include "store/model_context.h"
#include "store/store_provider.h"
#include "store/tracker_log.h"
#include "store/trophy_record.h"

namespace quelto {
namespace {

template <class T>
bool holdsRows(const ModelContext& context) {
  // Asks holds first, so rows are counted only for a type the context holds.
  return context.holds<T>() && context.count<T>() > 0;
}

// Any row of any type: goals or notes left without habits still carry fixed
// identifiers that a new seed would write a second time.
bool holdsAnyRow(const ModelContext& context) {
  return holdsRows<Habit>(context) || holdsRows<Completion>(context) || holdsRows<DayNote>(context) ||
         holdsRows<Goal>(context) || holdsRows<GoalStep>(context) || holdsRows<GoalLog>(context) ||
         holdsRows<GoalTracker>(context) || holdsRows<TrackerLog>(context) || holdsRows<HealthLink>(context) ||
         holdsRows<HealthDay>(context) || holdsRows<TrophyRecord>(context) || holdsRows<MarkClock>(context);
}

}  // namespace

// Members initialize in the order the struct declares them, and later ones use earlier ones: start
// must precede its key, day number, monthIndex, span and holiday. With today in mid-March, start
// is 1 April of the year before and the holiday runs from 9 to 22 September.
DemoSeed::DemoSeed(ModelContext& context, LocalDate today, Instant now)
    : context(context),
      today(today),
      todayKey(today.dayKey()),
      todayN(today.dayNumber()),
      start(LocalDate::firstOfMonth(today.year(), today.month()).addingMonths(-11)),
      startKey(start.dayKey()),
      startN(start.dayNumber()),
      monthIndex(12 * start.year() + start.month() - 1),
      span(todayN - startN >= 2 ? static_cast<double>(todayN - startN) : 1.0),
      holiday(plusDays(start.addingMonths(5), 8), plusDays(start.addingMonths(5), 21)),
      now(now) {}

// Days before start give 0 and days after today give 1. The division is sound because span is at
// least 1.
double DemoSeed::progress(std::int64_t n) const {
  return std::clamp(static_cast<double>(n - startN) / span, 0.0, 1.0);
}

LocalDate DemoSeed::monthDay(std::int64_t i, std::int64_t d) const {
  // Counting months from year 0 lets i cross a year end: from April, i = 9 gives an index
  // divisible by 12, which is January of the next year.
  const std::int64_t index = monthIndex + i;
  const std::int64_t year = index / 12;
  const std::int64_t month = index % 12 + 1;
  return LocalDate(year, month, std::min<std::int64_t>(d, LocalDate::daysInMonth(year, month)));
}

LocalDate DemoSeed::plusDays(LocalDate day, std::int64_t days) {
  return LocalDate::fromDayNumber(day.dayNumber() + days);
}

double DemoRandom::draw() {
  // Unsigned overflow wraps modulo 2^64, which is the generator's modulus.
  state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
  // Keeps the upper 53 bits, as many as a double holds exactly, and scales them by 2^-53, so the
  // result stays below 1.
  return static_cast<double>(state_ >> 11) * 0x1.0p-53;
}

Uuid demoUUID(std::string_view key) {
  constexpr std::uint64_t kPrime = 0x100000001B3ULL;
  std::uint64_t lane1 = 0xCBF29CE484222325ULL;
  std::uint64_t lane2 = 0x84222325CBF29CE4ULL;
  const std::string text = "demo|" + std::string(key);
  for (const char c : text) {
    const auto byte = static_cast<std::uint8_t>(c);
    lane1 = (lane1 ^ byte) * kPrime;
    // The different start value and the added constant keep this lane from repeating lane1.
    lane2 = (lane2 ^ byte) * kPrime + 0x9E37;
  }
  lane2 = (lane2 & ~std::uint64_t{0xF000}) | 0x4000;
  // 32 hex digits and the closing zero byte.
  char hex[33];
  std::snprintf(hex, sizeof hex, "%016" PRIX64 "%016" PRIX64, lane1, lane2);
  const std::string digits(hex, 32);
  const std::string formatted = digits.substr(0, 8) + "-" + digits.substr(8, 4) + "-" + digits.substr(12, 4) + "-" +
                                digits.substr(16, 4) + "-" + digits.substr(20, 12);
  return Uuid::parse(formatted).value_or(Uuid::generate());
}

ModelContext& demoModelContainer(StoreProvider& stores) { return stores.container(true).mainContext(); }

void seedDemoDataIfNeeded(ModelContext& context, LocalDate today, DataServices& services) {
  Settings& settings = services.settings();
  const bool hasHabits = context.count<Habit>() > 0;
  const std::int64_t version = settings.get(kDemoSeedVersion);
  std::optional<std::string> language = settings.find(kDemoSeedLanguage);
  const std::string current = interfaceLanguage();

  // Recording the language settles only the language test below; an older version number still
  // leads to a new seed.
  if (!language && hasHabits) {
    // A store seeded before the language was recorded: its reading habit
    // tells which language it was written in.
    std::set<std::string> titles;
    for (const auto& habit : context.fetchAll<Habit>()) titles.insert(habit->title());
    if (titles.contains(localized("Читать 20 страниц"))) {
      language = current;
      (void)settings.set(kDemoSeedLanguage, current);
    }
  }
  if (hasHabits && version >= kDemoDataSetVersion && language == current) return;
  // An empty store skips the clearing step.
  if (holdsAnyRow(context) && !deleteAllData(context, services)) return;
  seedDemoData(context, today, services);
}

bool seedDemoData(ModelContext& context, LocalDate today, DataServices& services) {
  // The clock is read once, so all records of a run share one instant.
  DemoSeed seed(context, today, services.now());
  // Habits come first: the goal half links to seed.habits and continues the random sequence.
  seedDemoHabits(seed);
  seedDemoGoals(seed);
  if (!services.savePath().saveOrRollback(context)) return false;
  (void)services.settings().set(kDemoSeedVersion, kDemoDataSetVersion);
  (void)services.settings().set(kDemoSeedLanguage, interfaceLanguage());
  return true;
}

}  // namespace quelto

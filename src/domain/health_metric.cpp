/*
 * Keeps the fixed facts of every health metric in one table and derives habit settings from them.
 * The accessors read a metric's row by its enum value, while searches by raw value or kind walk
 * `allCases` and compare what the accessors return. Titles, units and details are stored as
 * localization keys and translated on each call. `habitQuantity` turns a row, with an optional
 * target of the user's own, into the settings the habit code works with.
 */
#include "domain/health_metric.h"

#include "domain/localization.h"
#include "domain/text_context.h"

namespace quelto {

namespace {

// One row of the table. The views point at string literals, so they stay valid for the whole run
// of the program. `raw` and `symbol` are handed out as they stand, without translation.
struct MetricInfo {
  std::string_view raw;
  std::string_view title;
  std::string_view unit;
  std::string_view symbol;
  // Decides more than grouping: `habitQuantity` takes both the measure and the timed flag from it.
  HealthHabitKind::Value kind;
  // In thousandths of the unit, so 7'000'000 steps means 7000. The 0 for alcohol is a real limit,
  // and `HabitQuantity::targetText` words it as "Без срывов".
  std::int64_t defaultTarget;
  // Affects `shownUnit` alone: exerciseMinutes has it false and shows no unit there, yet `unit`
  // still returns its minutes.
  bool showsUnit;
  std::string_view details;
};

using K = HealthHabitKind;

// In case order.
constexpr std::array<MetricInfo, HealthMetric::kCount> kMetrics{{
    {"steps", "Шаги", "шагов", "figure.walk", K::count, 7'000'000, true,
     "Сумма шагов за день."},
    {"sleep", "Сон", "ч", "bed.double.fill", K::count, 7'000, true,
     "Время фактического сна без лежания в кровати и пробуждений. Ночь через полночь относится к дню пробуждения."},
    {"activeEnergy", "Активные калории", "ккал", "flame.fill", K::count, 400'000, true,
     "Калории, потраченные на движение. Хранятся отдельно от калорий из еды."},
    {"dietaryEnergy", "Калории из еды", "ккал", "fork.knife", K::limit, 2'000'000, true,
     "Появляются, только если есть записи питания."},
    {"exerciseMinutes", "Минуты упражнений", "мин", "figure.run", K::time, 30'000, false,
     "Минуты движения не слабее быстрой ходьбы."},
    {"standHours", "Часы с разминкой", "ч", "figure.stand", K::count, 12'000, true,
     "Часы, в которые вы вставали и двигались хотя бы минуту."},
    {"walkRunDistance", "Ходьба и бег", "км", "figure.walk.motion", K::count, 5'000, true,
     "Дистанция пешком и бегом за день."},
    {"cyclingDistance", "Велосипед", "км", "bicycle", K::count, 10'000, true,
     "Дистанция на велосипеде за день по записям тренировок."},
    {"swimDistance", "Плавание", "м", "figure.pool.swim", K::count, 500'000, true,
     "Дистанция заплывов за день."},
    {"flights", "Пролёты лестниц", "пролётов", "figure.stairs", K::count, 10'000, true,
     "Подъёмы примерно на один этаж."},
    {"water", "Вода", "мл", "drop.fill", K::count, 2'000'000, true,
     "Вода, записанная в «Здоровье» вручную или другим приложением."},
    {"mindfulMinutes", "Осознанность", "мин", "brain.head.profile", K::time, 10'000, false,
     "Минуты сеансов осознанности и дыхания. Пересекающиеся записи считаются один раз."},
    {"daylight", "Время на дневном свете", "мин", "sun.max.fill", K::time, 30'000, false,
     "Сколько минут вы провели на улице при дневном свете."},
    {"toothbrushing", "Чистка зубов", "раз", "mouth.fill", K::count, 2'000, false,
     "Сколько раз за день записана чистка зубов — умной щёткой или вручную."},
    {"workoutMinutes", "Тренировки: минуты", "мин", "dumbbell.fill", K::time, 30'000, false,
     "Время от начала до конца тренировок за день. Пересекающиеся записи считаются один раз."},
    {"workoutCount", "Тренировки: количество", "раз", "figure.strengthtraining.traditional", K::count, 1'000, false,
     "Сколько тренировок записано за день. Пересекающиеся записи считаются один раз."},
    {"caffeine", "Кофеин", "мг", "cup.and.saucer.fill", K::limit, 400'000, true,
     "Кофеин, записанный в «Здоровье» вручную или другим приложением."},
    {"alcohol", "Алкоголь", "порций", "wineglass.fill", K::limit, 0, true,
     "Порции алкоголя, записанные в «Здоровье» вручную или другим приложением."},
    {"sugar", "Сахар", "г", "cube.fill", K::limit, 50'000, true, "Сахар из записей питания в «Здоровье»."},
}};

// The enum value is the row number and is not checked, so the rows must follow the order of the
// metric's cases. A new case needs its row at the same position, or the metrics after it would
// read each other's facts. A row left out at the end would still compile and give empty texts.
const MetricInfo& info(HealthMetric metric) { return kMetrics[static_cast<std::size_t>(metric)]; }

}  // namespace

std::optional<HealthHabitKind> HealthHabitKind::fromRawValue(std::string_view raw) {
  for (HealthHabitKind k : allCases()) {
    if (k.rawValue() == raw) return k;
  }
  return std::nullopt;
}

std::string_view HealthHabitKind::rawValue() const {
  switch (value_) {
    case count: return "count";
    case time: return "time";
    case limit: return "limit";
  }
  return "count";
}

// Built once, on first use, by counting from 0 to kCount - 1, which requires the cases to be
// numbered without gaps.
const std::array<HealthMetric, HealthMetric::kCount>& HealthMetric::allCases() {
  static const std::array<HealthMetric, kCount> kAll = [] {
    std::array<HealthMetric, kCount> all{};
    for (std::size_t i = 0; i < kCount; ++i) all[i] = HealthMetric(static_cast<Value>(i));
    return all;
  }();
  return kAll;
}

std::optional<HealthMetric> HealthMetric::fromRawValue(std::string_view raw) {
  for (HealthMetric m : allCases()) {
    if (m.rawValue() == raw) return m;
  }
  return std::nullopt;
}

// The result keeps case order; for `limit` it is dietaryEnergy, caffeine, alcohol, sugar.
std::vector<HealthMetric> HealthMetric::metricsOfKind(HealthHabitKind kind) {
  std::vector<HealthMetric> metrics;
  for (HealthMetric m : allCases()) {
    if (m.habitKind() == kind) metrics.push_back(m);
  }
  return metrics;
}

std::string_view HealthMetric::rawValue() const { return info(*this).raw; }
std::string HealthMetric::title() const {
  // Steps walked, where many languages use another word than for a goal's steps.
  if (value_ == steps) return localizedInContext("Шаги", "steps walked");
  return localized(info(*this).title);
}
std::string HealthMetric::unit() const { return localized(info(*this).unit); }
std::string HealthMetric::unit(const LanguageBundle& bundle) const { return localized(info(*this).unit, bundle); }
std::string HealthMetric::details() const { return localized(info(*this).details); }
std::string_view HealthMetric::symbol() const { return info(*this).symbol; }
std::string HealthMetric::shownUnit() const { return info(*this).showsUnit ? unit() : std::string(); }
HealthHabitKind HealthMetric::habitKind() const { return info(*this).kind; }
std::int64_t HealthMetric::defaultTarget() const { return info(*this).defaultTarget; }

HabitQuantity HealthMetric::habitQuantity(std::optional<std::int64_t> target, HealthMetric metric) {
  HabitQuantity quantity;
  const HealthHabitKind kind = metric.habitKind();
  quantity.measure = kind == HealthHabitKind::limit ? HabitMeasure::atMost : HabitMeasure::atLeast;
  // The default steps in only when no target is given. An explicit 0 is kept, which for a limit
  // means none at all.
  quantity.target = target.value_or(metric.defaultTarget());
  if (kind == HealthHabitKind::time) {
    quantity.unit = localized("мин");
  } else if (metric != toothbrushing && metric != workoutCount) {
    // Not reached for toothbrushing and workoutCount: their unit stays empty, which makes
    // `trackerSpec` choose the counter style.
    quantity.unit = metric.unit();
  }
  // Zero leaves the choice to `HabitQuantity::defaultStep`. For the default 7'000'000 steps, the
  // tenth is 700'000 and its leading digit 7 gives 500'000, or 500 steps at a time.
  quantity.step = 0;
  // Timed amounts may read as minutes and seconds, and their default step is 5000, or five
  // minutes, whatever the target.
  quantity.timed = kind == HealthHabitKind::time;
  return quantity;
}

}  // namespace quelto

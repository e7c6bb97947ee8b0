#include <cstdint>

#include <benchmark/benchmark.h>

#include "domain/local_date.h"
#include "domain/zoned_time.h"

namespace quelto {
namespace {

// A year of marks, one every hour, put on their days in a zone with clock
// changes, as reading a store does for every mark.
void BM_DaysOfMoments(benchmark::State& state) {
  const Instant start = Instant::fromUnixSeconds(1767225600);  // 2026-01-01 00:00 UTC
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (int hour = 0; hour < 24 * 365; ++hour) {
      sum += LocalDate::fromDate(start + hour * 3600.0, "Europe/Berlin").dayKey();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 24 * 365);
}
BENCHMARK(BM_DaysOfMoments)->Unit(benchmark::kMicrosecond);

// The starts of a year of days and a reminder time on each, as planning
// reminders and quiet hours asks for them.
void BM_MomentsOfDays(benchmark::State& state) {
  const LocalDate first(2026, 1, 1);
  for (auto _ : state) {
    double sum = 0;
    for (int day = 0; day < 365; ++day) {
      const LocalDate on = LocalDate::fromDayNumber(first.dayNumber() + day);
      sum += on.date("America/Mexico_City").seconds;
      sum += instantAtMinute(on, 9 * 60, "America/Mexico_City")->seconds;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 365 * 2);
}
BENCHMARK(BM_MomentsOfDays)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quelto

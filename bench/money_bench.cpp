#include <benchmark/benchmark.h>

#include "domain/localization.h"
#include "domain/money.h"

namespace quelto {
namespace {

// Every list row formats amounts; with formatters reused from the cache a
// text costs one lookup and one format, not a formatter build.
void BM_MoneyText(benchmark::State& state) {
  std::int64_t amount = 125050;
  for (auto _ : state) benchmark::DoNotOptimize(Money::text(amount++, "RUB", true));
}
BENCHMARK(BM_MoneyText);

void BM_MilliValueText(benchmark::State& state) {
  std::int64_t value = 1500;
  for (auto _ : state) benchmark::DoNotOptimize(milliValueText(value++, "кг"));
}
BENCHMARK(BM_MilliValueText);

// Every formatted date and amount asks for the app's locale.
void BM_AppLocale(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(appLocale());
}
BENCHMARK(BM_AppLocale);

void BM_ParseMinor(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Money::parseMinor("1 250,50", 2));
}
BENCHMARK(BM_ParseMinor);

}  // namespace
}  // namespace quelto

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "domain/local_date.h"
#include "domain/uuid.h"
#include "platform/settings.h"

namespace quelto {

class DataServices;
class ModelContext;
class StoreProvider;

// The version of the demo data set in the demo store (0 when absent).
inline const SettingKey<std::int64_t> kDemoSeedVersion{"demoSeedVersion", 0};
// The interface language the demo data set was seeded in; absent until the
// first good seed.
inline const SettingKey<std::string> kDemoSeedLanguage{"demoSeedLanguage", ""};
// The version of the data set that `seedDemoData` writes.
inline constexpr std::int64_t kDemoDataSetVersion = 8;

// The main context of the demo store, opened on first use and cached by the
// provider. Never fails: an unopenable store is replaced by one in memory
// and the failure recorded (see StoreProvider::container).
ModelContext& demoModelContainer(StoreProvider& stores);

// The gate: seeds the demo store unless it already holds the current data
// set in the current interface language. A store whose habits carry the
// translation of "Читать 20 страниц" but no recorded language gets the current
// language recorded first. Before seeding, a store holding rows of any type
// is cleared, so the fixed identifiers of demo records are never stored
// twice; when clearing fails, nothing is seeded and the settings stay.
void seedDemoDataIfNeeded(ModelContext& context, LocalDate today, DataServices& services);

// Inserts the whole demo data set for `today` in the interface language of
// the moment and saves once through the save path. On success records
// "demoSeedVersion" 8 and "demoSeedLanguage" and returns true; on a failed
// save the inserts are rolled back, "progressSaveFailed" is posted, the
// settings keep their values and false is returned. Does not clear first.
bool seedDemoData(ModelContext& context, LocalDate today, DataServices& services);

// The fixed identifier of the demo record with text key `key` ("habit-0"):
// two 64-bit FNV-1a lanes over "demo|" + key, the fourth digit from the end
// of the text form always 4. Equal keys give equal identifiers in every run.
Uuid demoUUID(std::string_view key);

// The demo data set's random numbers: a 64-bit linear congruential
// generator that starts at 20261107, so every seed draws the same sequence.
class DemoRandom {
 public:
  // The next number, in [0, 1).
  double draw();

 private:
  std::uint64_t state_ = 20261107;
};

}  // namespace quelto

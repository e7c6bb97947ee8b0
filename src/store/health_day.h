#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "domain/instant.h"
#include "store/columns.h"
#include "store/record_of.h"

namespace quelto {

struct HealthDayFields {
  std::string metricRaw;
  std::int64_t dateKey = 0;
  std::int64_t valueMilli = 0;
  std::string sources;
  Instant updatedAt;

  friend bool operator==(const HealthDayFields&, const HealthDayFields&) = default;
};

// One day's value of one health metric (thousandths of its unit), with the
// names of its sources and the time of its last update. Kept only on this
// device: in the split layout its rows live in the device file.
class HealthDay final : public RecordOf<HealthDayFields> {
 public:
  static constexpr std::string_view kTableName = "HealthDay";
  static constexpr std::array<Column<HealthDayFields>, 5> kColumns{{
      {"metricRaw", &HealthDayFields::metricRaw},
      {"dateKey", &HealthDayFields::dateKey},
      {"valueMilli", &HealthDayFields::valueMilli},
      {"sources", &HealthDayFields::sources},
      {"updatedAt", &HealthDayFields::updatedAt},
  }};

  using RecordOf::RecordOf;

  const std::string& metricRaw() const;
  std::int64_t dateKey() const;
  std::int64_t valueMilli() const;
  const std::string& sources() const;
  Instant updatedAt() const;

  void setMetricRaw(std::string value);
  void setDateKey(std::int64_t value);
  void setValueMilli(std::int64_t value);
  void setSources(std::string value);
  void setUpdatedAt(Instant value);
};

}  // namespace quelto

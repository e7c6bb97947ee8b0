/*
 * Gives plain access to one row of a metric's day: getters read fields() and setters go through
 * setField, with no check of the day key and no rewriting of the texts.
 */
#include "store/health_day.h"

#include <utility>

namespace quelto {

const std::string& HealthDay::metricRaw() const { return fields().metricRaw; }
std::int64_t HealthDay::dateKey() const { return fields().dateKey; }
std::int64_t HealthDay::valueMilli() const { return fields().valueMilli; }
const std::string& HealthDay::sources() const { return fields().sources; }
Instant HealthDay::updatedAt() const { return fields().updatedAt; }

void HealthDay::setMetricRaw(std::string value) { setField(&Fields::metricRaw, std::move(value)); }
void HealthDay::setDateKey(std::int64_t value) { setField(&Fields::dateKey, value); }
void HealthDay::setValueMilli(std::int64_t value) { setField(&Fields::valueMilli, value); }
void HealthDay::setSources(std::string value) { setField(&Fields::sources, std::move(value)); }
// The other setters do not touch this time; a caller that changes the value sets it separately.
void HealthDay::setUpdatedAt(Instant value) { setField(&Fields::updatedAt, value); }

}  // namespace quelto

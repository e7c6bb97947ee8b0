/*
 * Translates the three tracker enums to their stored texts, back again, and to titles for the
 * interface. Reading a text scans the list of cases and compares it with `rawValue`, so each
 * stored text is spelled in one place only. A new case needs a branch in both of its switches and
 * an entry in the matching `kAll…` array, or its text cannot be read back.
 */
#include "domain/tracker_kinds.h"

#include "domain/localization.h"

namespace quelto {

namespace {

// Overload resolution on `Kind` picks the matching `rawValue`, so one template serves all three
// enums. The comparison is exact: "Sum" or an empty text finds nothing.
template <typename Kind, std::size_t N>
std::optional<Kind> fromRaw(const std::array<Kind, N>& all, std::string_view text) {
  for (Kind kind : all) {
    if (rawValue(kind) == text) return kind;
  }
  return std::nullopt;
}

}  // namespace

std::string_view rawValue(TrackerStyle style) {
  switch (style) {
    case TrackerStyle::check:
      return "check";
    case TrackerStyle::counter:
      return "counter";
    case TrackerStyle::number:
      return "number";
  }
  // Reached only by a number cast to the enum that names no case; it is written as the first case
  // and reads back as `check`.
  return "check";
}

std::string_view rawValue(TrackerAggregation aggregation) {
  switch (aggregation) {
    case TrackerAggregation::sum:
      return "sum";
    case TrackerAggregation::average:
      return "average";
    case TrackerAggregation::count:
      return "count";
    case TrackerAggregation::last:
      return "last";
  }
  return "sum";
}

std::string_view rawValue(TrackerThreshold threshold) {
  switch (threshold) {
    case TrackerThreshold::none:
      return "none";
    case TrackerThreshold::min:
      return "min";
    case TrackerThreshold::max:
      return "max";
    case TrackerThreshold::range:
      return "range";
  }
  return "none";
}

std::optional<TrackerStyle> trackerStyleFromRawValue(std::string_view text) { return fromRaw(kAllTrackerStyles, text); }

std::optional<TrackerAggregation> trackerAggregationFromRawValue(std::string_view text) {
  return fromRaw(kAllTrackerAggregations, text);
}

std::optional<TrackerThreshold> trackerThresholdFromRawValue(std::string_view text) {
  return fromRaw(kAllTrackerThresholds, text);
}

std::string title(TrackerStyle style) {
  switch (style) {
    case TrackerStyle::check:
      return localized("Галочка");
    case TrackerStyle::counter:
      return localized("Количество раз");
    case TrackerStyle::number:
      return localized("Число с единицей");
  }
  // Unlike `rawValue`, a value outside the enum gives an empty title here, not that of the first
  // case.
  return {};
}

std::string title(TrackerAggregation aggregation) {
  switch (aggregation) {
    case TrackerAggregation::sum:
      return localized("Сумма записей");
    case TrackerAggregation::average:
      return localized("Среднее");
    case TrackerAggregation::count:
      return localized("Количество записей");
    case TrackerAggregation::last:
      return localized("Последний замер");
  }
  return {};
}

std::string title(TrackerThreshold threshold) {
  switch (threshold) {
    case TrackerThreshold::none:
      return localized("Без порога, только история");
    case TrackerThreshold::min:
      return localized("Не меньше");
    case TrackerThreshold::max:
      return localized("Не больше");
    case TrackerThreshold::range:
      return localized("Диапазон");
  }
  return {};
}

}  // namespace quelto

#pragma once

#include <cstdint>

#include <QTime>

namespace quelto {

// The time of day `minutes` after midnight shown by a time picker: 1200 gives
// 20:00; values outside the day are taken modulo one day.
QTime dateAtMinutes(std::int64_t minutes);
// The minutes after midnight of a picked time: 07:05 gives 425.
std::int64_t minutesOfDate(const QTime& time);

}  // namespace quelto

#pragma once

#include <QColor>

#include "ui/components/colors.h"
#include "ui/components/palette.h"

namespace quelto {

// The ink of a met plan period.
inline QColor greenInk() { return dynamicColor(ColorPair{0x38B89A, 0x0E7A62}); }
// The ink of the weekly review's labels.
inline QColor amberInk() { return dynamicColor(ColorPair{0xE9BA68, 0x8A6418}); }

}  // namespace quelto

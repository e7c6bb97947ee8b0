#pragma once

#include <string>

namespace quelto {

// The pattern, in ICU's pattern letters, in which `timeOfDayText` writes a
// time: "H:mm" in Russian, else the locale's hours and minutes with its
// hour cycle ("h:mm a" in American English, "HH:mm" in German).
std::string timeOfDayPattern();

// The zero of the digits `appLocale` writes numbers with: "0", or "٠" for
// Arabic-Indic digits.
std::string localeZeroDigit();

}  // namespace quelto

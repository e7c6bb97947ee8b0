/*
 * Maps each life sphere to its stored text and its translated title, and stored text back to a
 * sphere. Reading back compares the text with rawValue() of each entry in allCases(), so one
 * switch defines both directions. A new case therefore needs the enum, allCases() and both
 * switches.
 */
#include "domain/life_sphere.h"

#include "domain/decoding_error.h"
#include "domain/localization.h"

namespace quelto {

std::optional<LifeSphere> LifeSphere::fromRawValue(std::string_view raw) {
  for (LifeSphere s : allCases()) {
    if (s.rawValue() == raw) return s;
  }
  return std::nullopt;
}

LifeSphere LifeSphere::decode(std::string_view raw) {
  if (auto s = fromRawValue(raw)) return *s;
  throw DecodingError("Cannot initialize LifeSphere from invalid String value " + std::string(raw));
}

std::string_view LifeSphere::rawValue() const {
  switch (value_) {
    case health: return "health";
    case finance: return "finance";
    case career: return "career";
    case growth: return "growth";
    case relationships: return "relationships";
    case custom: return "custom";
  }
  // Reached only when value_ holds a number outside the enumerators, such as one made by a cast.
  return "custom";
}

std::string LifeSphere::title() const {
  switch (value_) {
    case health: return localized("Здоровье");
    case finance: return localized("Финансы");
    case career: return localized("Карьера");
    case growth: return localized("Личностный рост");
    case relationships: return localized("Отношения");
    case custom: return localized("Своя категория");
  }
  return {};
}

}  // namespace quelto

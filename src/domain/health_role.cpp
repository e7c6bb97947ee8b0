/*
 * Converts a goal's health role to its stored raw value and back, and gives its localized title
 * and explanation. Reading searches all the cases through `rawValue`, so that switch is the one
 * place where the stored names are written.
 */
#include "domain/health_role.h"

#include "domain/localization.h"

namespace quelto {

std::optional<HealthRole> HealthRole::fromRawValue(std::string_view raw) {
  for (HealthRole r : allCases()) {
    if (r.rawValue() == raw) return r;
  }
  return std::nullopt;
}

std::string_view HealthRole::rawValue() const {
  switch (value_) {
    case reference: return "reference";
    case action: return "action";
    case result: return "result";
  }
  // Reached only by a value outside the three cases; it still yields a readable role name, while
  // the two text methods yield an empty string.
  return "reference";
}

std::string HealthRole::title() const {
  switch (value_) {
    case reference: return localized("Справочно");
    case action: return localized("Действие плана");
    case result: return localized("Результат цели");
  }
  return {};
}

std::string HealthRole::explanation() const {
  switch (value_) {
    case reference: return localized("Значение видно в карточке цели и не влияет на расчёты.");
    case action:
      return localized("Выполнение условия считается в плане и недельном обзоре. Процент цели не меняется.");
    case result:
      return localized(
          "Значение за день записывается как замер цели с пометкой «из „Здоровья“». Ручной замер за тот же день "
          "важнее.");
  }
  return {};
}

}  // namespace quelto

/*
 * Maps each goal kind to its stored name and to the interface texts that describe it. Reading a
 * stored name searches the same names that `rawValue` writes, so the two directions cannot drift
 * apart. Texts are looked up through `localized` on every call, with the Russian wording as the
 * key.
 */
#include "domain/goal_kind.h"

#include "domain/localization.h"

namespace quelto {

std::optional<GoalKind> GoalKind::fromRawValue(std::string_view raw) {
  // A new kind must be added to `allCases` as well as to `rawValue`, or its stored name will not
  // be recognised here.
  for (GoalKind k : allCases()) {
    if (k.rawValue() == raw) return k;
  }
  return std::nullopt;
}

std::string_view GoalKind::rawValue() const {
  switch (value_) {
    // These strings are the stored form, so changing one makes existing values unreadable.
    case steps: return "steps";
    case savings: return "savings";
    case change: return "change";
    case target: return "target";
    case manual: return "manual";
  }
  // Reached only if `value_` holds something outside the enum; the switch itself handles each
  // case.
  return "steps";
}

std::string GoalKind::title() const {
  switch (value_) {
    case steps: return localized("Обязательные этапы");
    case savings: return localized("Накопить сумму");
    case change: return localized("Изменить показатель");
    case target: return localized("Достичь значения");
    case manual: return localized("Подтвержу сам");
  }
  return {};
}

std::string GoalKind::doneWhenText() const {
  switch (value_) {
    case steps: return localized("Когда пройдены все обязательные этапы.");
    case savings: return localized("Когда накоплена нужная сумма.");
    case change: return localized("Когда показатель изменится на нужную величину.");
    case target: return localized("Когда замер покажет нужное значение, например итоговый балл.");
    case manual: return localized("Когда я сам отмечу цель достигнутой.");
  }
  return {};
}

std::optional<std::string> GoalKind::logActionTitle() const {
  switch (value_) {
    case savings: return localized("Добавить взнос");
    case change:
    case target: return localized("Записать замер");
    case steps:
    case manual: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace quelto

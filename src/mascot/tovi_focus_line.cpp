/*
 * Looks up today's focus, checks that it still resolves to the same action, and turns the
 * resulting status into an icon and a localized line.
 */
#include "mascot/tovi_focus_line.h"

#include "domain/localization.h"
#include "mascot/tovi_center.h"

namespace quelto {

FocusStatus focusStatus(const ToviCenter& center, Instant at, const FocusHintSources& sources) {
  const auto focus = center.todayFocus(sources.today.dayKey(), at);
  if (!focus) return {};
  const auto hint = resolveFocus(*focus, sources);
  // A hint for another goal or action counts as unavailable, so the line never names something
  // other than the chosen focus.
  if (!hint || hint->goalID != focus->goalID || hint->action.key() != focus->key) {
    return FocusStatus{FocusStatus::Kind::unavailable, std::nullopt};
  }
  return FocusStatus{hint->isDone ? FocusStatus::Kind::done : FocusStatus::Kind::pending, hint};
}

// The pending and done cases read the hint unchecked, so a status of either kind must carry one,
// as those from focusStatus do.
ToviFocusLineModel focusLineModel(const FocusStatus& status) {
  switch (status.kind) {
    case FocusStatus::Kind::none: return {};
    case FocusStatus::Kind::unavailable:
      return {true, "scope", localized("Выбранное действие сейчас недоступно")};
    case FocusStatus::Kind::pending:
      return {true, "scope", localizedFormat("Сегодня полегче: %@", {status.hint->actionText()})};
    case FocusStatus::Kind::done:
      return {true, "checkmark.circle", localizedFormat("Сделано: %@", {status.hint->actionText()})};
  }
  return {};
}

}  // namespace quelto

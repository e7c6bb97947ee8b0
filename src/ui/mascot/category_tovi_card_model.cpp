/*
 * Builds the whole content of a category's mascot card as a plain value, so a view only has to
 * copy strings and flags. The status line is read from the centre at the given instant, and the
 * hints are built once from the sources. The first open hint becomes the next action, and the same
 * open list later feeds the chooser. The focus section is filled last, and only for a tired
 * mascot.
 */
#include "ui/mascot/category_tovi_card_model.h"

#include "domain/localization.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_focus_line.h"

namespace quelto {

std::string hintGoalLine(const HintCandidate& hint) { return localizedFormat("Цель «%@»", {hint.goalTitle}); }

DeepLink::GoalLink openGoalLink(const HintCandidate& hint) {
  switch (hint.action.kind) {
    case HintAction::Kind::tracker:
      // A check tracker links to the goal itself; other tracker styles carry the action's id, so
      // the link can name the exact tracker.
      if (hint.action.style == TrackerStyle::check) return {hint.goalID, std::nullopt};
      return {hint.goalID, DeepLink::Entry::tracker(hint.action.id)};
    case HintAction::Kind::result: return {hint.goalID, DeepLink::Entry::result()};
    case HintAction::Kind::step:
    case HintAction::Kind::habit: return {hint.goalID, std::nullopt};
  }
  // Reached only if the kind holds a value outside the enumerators; the goal is then the target.
  return {hint.goalID, std::nullopt};
}

CategoryToviCardModel categoryToviCardModel(const std::string& category, const ToviCenter& center, Instant at,
                                            const FocusHintSources& sources, bool choosing) {
  CategoryToviCardModel model;
  model.category = category;
  const ToviSleepState state = center.sleepState(at);
  const auto sleep = ToviCenter::sleepSettings(center.settings(), at);
  model.status = ToviCenter::statusText(state, sleep ? std::optional<SleepWindow>(sleep->window) : std::nullopt);

  const auto hints = buildFocusHints(category, sources);
  const auto open = openHints(hints);
  if (!open.empty()) {
    const HintCandidate& next = open.front();
    model.next = next;
    model.nextText = next.actionText();
    model.nextGoalLine = hintGoalLine(next);
    if (next.detail) model.nextGoalLine += " · " + *next.detail;
    model.openHint = localizedFormat("Открыть цель «%@»", {next.goalTitle});
  } else {
    model.emptyText = categoryEmptyText(category, hints);
  }

  model.tired = state == ToviSleepState::tired;
  // Leaving here keeps the focus fields at their defaults. Even `choosing` stays false when the
  // caller passed true, so a card that stops being tired shows no chooser.
  if (!model.tired) return model;
  model.choosing = choosing;
  model.focus = focusStatus(center, at, sources);
  switch (model.focus.kind) {
    case FocusStatus::Kind::none:
      model.toggleText = localized("Выбрать одно действие на сегодня");
      break;
    case FocusStatus::Kind::pending:
    case FocusStatus::Kind::done: {
      const bool done = model.focus.kind == FocusStatus::Kind::done;
      const std::string prefix = done ? "Сделано: %@" : "Фокус на сегодня: %@";
      // Both kinds dereference the hint, so a pending or done status must carry one.
      model.focusRow = CategoryFocusRow{done ? "checkmark.circle" : "scope",
                                        localizedFormat(prefix, {model.focus.hint->actionText()}),
                                        hintGoalLine(*model.focus.hint)};
      model.showsFocusButtons = true;
      break;
    }
    case FocusStatus::Kind::unavailable:
      model.focusUnavailable = true;
      model.showsFocusButtons = true;
      break;
  }
  // With no focus the flag is false and the text set in the switch stays.
  if (model.showsFocusButtons) model.toggleText = localized(choosing ? "Свернуть" : "Заменить");
  model.toggleSymbol = choosing ? "chevron.up" : "chevron.down";
  if (choosing) {
    model.choices = open;
    if (open.empty()) model.nothingToChoose = localized("Сейчас в этой категории нечего выбрать.");
  }
  return model;
}

}  // namespace quelto

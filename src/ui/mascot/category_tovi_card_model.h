#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domain/instant.h"
#include "mascot/focus_hint.h"
#include "mascot/focus_hints_builder.h"
#include "platform/deep_link.h"

namespace quelto {

class ToviCenter;

// One row of today's focus in the section "Сегодня полегче".
struct CategoryFocusRow {
  std::string symbol;    // "scope" or "checkmark.circle"
  std::string text;      // "Фокус на сегодня: …" or "Сделано: …"
  std::string goalLine;  // "Цель «…»"

  friend bool operator==(const CategoryFocusRow&, const CategoryFocusRow&) = default;
};

// What the mascot card of one goals category shows at a moment.
struct CategoryToviCardModel {
  std::string category;
  std::optional<std::string> status;  // the mascot's status line

  // The next action: the category's first open hint; none shows the
  // category sentence and "Открыть категорию".
  std::optional<HintCandidate> next;
  std::string nextText;
  std::string nextGoalLine;  // "Цель «…»", then " · " and the hint's detail
  std::string openHint;      // "Открыть цель «…»"
  std::string emptyText;     // categoryEmptyText, when there is no next action

  // The section "Сегодня полегче", only while the mascot is tired.
  bool tired = false;
  FocusStatus focus;
  std::optional<CategoryFocusRow> focusRow;  // pending and done
  bool focusUnavailable = false;             // "Выбранное действие сейчас недоступно."
  bool showsFocusButtons = false;            // "Заменить"/"Свернуть" and "Снять"
  std::string toggleText;
  std::string toggleSymbol;  // "chevron.up" while choosing, else "chevron.down"
  bool choosing = false;
  std::vector<HintCandidate> choices;  // the category's open hints
  std::string nothingToChoose;         // set when choosing with no open hint

  friend bool operator==(const CategoryToviCardModel&, const CategoryToviCardModel&) = default;
};

// The card for `category` at `at`, with the chooser open or closed.
CategoryToviCardModel categoryToviCardModel(const std::string& category, const ToviCenter& center, Instant at,
                                            const FocusHintSources& sources, bool choosing);

// The goal line of a hint: "Цель «…»".
std::string hintGoalLine(const HintCandidate& hint);

// Where "Открыть" takes a hint: counter and number plan actions at their
// sheet, the goal's result at its result, everything else at the goal.
DeepLink::GoalLink openGoalLink(const HintCandidate& hint);

}  // namespace quelto

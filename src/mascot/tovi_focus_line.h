#pragma once

#include <optional>
#include <string>

#include "domain/instant.h"
#include "mascot/focus_hint.h"
#include "mascot/focus_hints_builder.h"

namespace quelto {

class ToviCenter;

// Today's focus as the category card and the focus line see it at `at`:
// none without a focus of `sources.today` while the mascot is tired; done or
// pending with its hint when the focus still resolves to the same goal and
// action; unavailable otherwise.
FocusStatus focusStatus(const ToviCenter& center, Instant at, const FocusHintSources& sources);

// What the focus line on today's summary card shows.
struct ToviFocusLineModel {
  bool visible = false;
  std::string symbol;  // "scope" or "checkmark.circle"
  std::string text;
};

ToviFocusLineModel focusLineModel(const FocusStatus& status);

}  // namespace quelto

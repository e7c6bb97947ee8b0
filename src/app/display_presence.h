#pragma once

#include <string>

namespace quelto {

// Whether the window can be shown: a display (X11 or Wayland) is named, or
// Qt is told which platform to draw on.
bool hasDisplay();

// What a start that needs the window says without a display, in the
// interface language, ending with a line break.
std::string noDisplayMessage();

}  // namespace quelto

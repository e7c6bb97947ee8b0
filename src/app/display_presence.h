#pragma once

namespace quelto {

// Whether the window can be shown: a display (X11 or Wayland) is named, or
// Qt is told which platform to draw on.
bool hasDisplay();

// What a start that needs the window says without a display.
inline constexpr const char* kNoDisplayMessage =
    "Квелто needs a display. Without one, start it on a virtual display:\n"
    "  xvfb-run -a -s '-screen 0 1280x900x24' quelto\n";

}  // namespace quelto

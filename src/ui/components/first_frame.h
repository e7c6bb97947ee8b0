#pragma once

#include <functional>

class QWidget;

namespace quelto {

// How long work waiting for a window's first frame waits for a frame that
// does not come (a window that opens out of view is never exposed).
inline constexpr int kFirstFrameWaitMs = 2000;

// Runs `work` once, on the turn of the event loop after the window of
// `widget` is first exposed (handling the expose paints the first frame
// and hands it to the screen), or after kFirstFrameWaitMs; at once on the
// next turn when that window is on screen already. Work that the first
// screen does not need waits here, so that the window shows first.
// Dropped, unrun, when `widget` is destroyed first. Main thread only.
void runAfterFirstFrame(QWidget& widget, std::function<void()> work);

}  // namespace quelto

#pragma once

#include <functional>

#include "platform/subscription.h"

class QAccessibleEvent;
class QString;
class QWidget;

namespace quelto {

// Tells assistive technology about `event`, as QAccessible::updateAccessibility
// does, after handing it to every watcher. The accessibility events the
// program sends itself go through here, for two reasons: Qt drops every
// event while no assistive technology listens (always so under tests), and
// Qt's Linux bridge passes only some kinds on (a "showing" change, a name,
// a checked state; not an expanded state, nor QAccessible::Alert), so a
// watcher carries the rest itself. Main thread only.
void sendAccessibleEvent(QAccessibleEvent& event);

// Calls `watcher` with every event sent through sendAccessibleEvent, and
// with the "shown" event Qt sends by itself for a notice as it appears (see
// exposeAsNotice), until the token goes. Main thread only.
[[nodiscard]] Subscription watchAccessibleEvents(std::function<void(QAccessibleEvent&)> watcher);

// Makes `notice` (a message that appears by itself: a change that can be
// undone, a celebration) read as a notification, with its accessible name
// as its words: screen readers speak a notification the moment it shows.
// Each time it appears, Qt tells assistive technology it is showing; call
// announceAgain for new words while it stays on screen. Set the name before
// the notice shows. Main thread only.
void exposeAsNotice(QWidget& notice);

// Has the shown `notice` spoken again, with its current name: its words
// changed while it stayed on screen. Does nothing while it is hidden.
void announceAgain(QWidget& notice);

// Has a screen reader speak `words` now, as a notice of `near`'s window: for
// a change the eye sees that has no notice of its own (a row moved to a new
// place, the state a change was undone to). Call it after moving the focus,
// so the focus's own reading does not cut the words off. Does nothing for
// empty words. Main thread only.
void announce(QWidget& near, const QString& words);

}  // namespace quelto

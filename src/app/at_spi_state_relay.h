#pragma once

#include "platform/subscription.h"

namespace quelto {

// Carries to Linux's accessibility bus (AT-SPI) the state changes that the
// program announces (see accessible_events.h) and Qt's bridge drops: a part
// of the screen shown or hidden by a disclosure button reaches screen
// readers as the button's "expanded" state changing, as it does from other
// toolkits. The signal goes out on the connection Qt's bridge uses, so the
// screen reader finds the button where the bridge put it. Without that
// connection (no bus, accessibility off) it does nothing. One per process;
// main thread only.
class AtSpiStateRelay {
 public:
  AtSpiStateRelay();

 private:
  Subscription watch_;
};

}  // namespace quelto

#pragma once

#include "domain/instant.h"

namespace quelto {

// What the data operations tell the mascot: the moment of the user's latest
// action, after a good save. The mascot centre implements it; the default
// does nothing.
class MascotActionListener {
 public:
  virtual ~MascotActionListener();
  // The user acted at `when` (the action-time override while a queued
  // command is applied, else now). Main thread only.
  virtual void noteAction(Instant when);
};

}  // namespace quelto

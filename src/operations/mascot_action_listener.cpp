/*
 * Ignores reported actions unless a derived class overrides noteAction.
 */
#include "operations/mascot_action_listener.h"

namespace quelto {

MascotActionListener::~MascotActionListener() = default;

void MascotActionListener::noteAction(Instant) {}

}  // namespace quelto

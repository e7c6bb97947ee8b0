/*
 * Hands out the installed source, or a static default while the pointer is null.
 */
#include "platform/reduced_motion.h"

namespace quelto {

namespace {

ReducedMotion* installed = nullptr;

}  // namespace

ReducedMotion& ReducedMotion::shared() {
  static ReducedMotion motionAllowed;
  return installed ? *installed : motionAllowed;
}

// Must be the key that observe() connects under.
void ReducedMotion::notifyChanged() const { changed_.emit("reduced"); }

void ReducedMotion::installShared(ReducedMotion* source) { installed = source; }

}  // namespace quelto

#pragma once

#include <functional>

namespace quelto {

// Whether the desktop asks applications for less motion. The application
// reads the desktop portal's preference; without one (tests, no portal, an
// unknown value) motion is allowed. Main thread only.
class ReducedMotion {
 public:
  virtual ~ReducedMotion() = default;

  // True when the desktop asks for reduced motion; false when unknown.
  virtual bool reduced() const { return false; }
  // Calls `onChange` whenever the preference may have changed; one watcher,
  // replaced by the next call. The default never calls it.
  virtual void watch(std::function<void()> onChange) { (void)onChange; }

  // The process's source, installed by the application; a source that
  // never asks for less motion when none is installed.
  static ReducedMotion& shared();
  // `source` must outlive its installation; null restores the default.
  static void installShared(ReducedMotion* source);
};

}  // namespace quelto

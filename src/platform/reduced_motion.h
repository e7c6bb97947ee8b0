#pragma once

#include <functional>

#include "platform/keyed_signal.h"
#include "platform/subscription.h"

namespace quelto {

// Whether the desktop asks applications for less motion. The application
// reads the desktop portal's preference; without one (tests, no portal, an
// unknown value) motion is allowed. Main thread only.
class ReducedMotion {
 public:
  ReducedMotion() = default;
  ReducedMotion(const ReducedMotion&) = delete;
  ReducedMotion& operator=(const ReducedMotion&) = delete;
  virtual ~ReducedMotion() = default;

  // True when the desktop asks for reduced motion; false when unknown.
  virtual bool reduced() const { return false; }

  // Calls `onChange` after every change of the preference until the token
  // goes.
  [[nodiscard]] Subscription observe(std::function<void()> onChange) {
    return changed_.connect("reduced", [onChange = std::move(onChange)] { onChange(); });
  }

  // The process's source, installed by the application; a source that
  // never asks for less motion when none is installed.
  static ReducedMotion& shared();
  // `source` must outlive its installation; null restores the default.
  static void installShared(ReducedMotion* source);

 protected:
  // Implementations call this when the preference changed.
  void notifyChanged() const;

 private:
  KeyedSignal<> changed_;
};

}  // namespace quelto

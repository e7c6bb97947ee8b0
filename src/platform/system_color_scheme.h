#pragma once

#include <functional>

namespace quelto {

// The desktop's preferred colour scheme, as far as it is known.
enum class SystemColorScheme {
  unknown,  // no preference, or nobody to ask
  dark,
  light,
};

// Asks the desktop which colour scheme it prefers. The application installs
// an implementation that reads the desktop portal over D-Bus; without one the
// scheme is unknown (and the window draws light when it follows the system).
class SystemColorSchemeSource {
 public:
  virtual ~SystemColorSchemeSource() = default;

  // The current preference; unknown when it cannot be read. Never throws.
  virtual SystemColorScheme colorScheme() = 0;

  // Calls `onChange` (on the main thread) whenever the preference may have
  // changed; the handler reads it again with colorScheme(). A later call
  // replaces the handler. The default never calls it.
  virtual void watch(std::function<void()> onChange);
};

}  // namespace quelto

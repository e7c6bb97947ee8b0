#include "platform/system_color_scheme.h"

namespace quelto {

void SystemColorSchemeSource::watch(std::function<void()> /*onChange*/) {}

}  // namespace quelto

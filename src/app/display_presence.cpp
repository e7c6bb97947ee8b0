/*
 * Decides from environment variables alone: one set to an empty value still counts, and no display
 * is contacted to see whether it answers.
 */
#include "app/display_presence.h"

#include <cstdlib>

#include "domain/localization.h"

namespace quelto {

bool hasDisplay() {
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
         std::getenv("QT_QPA_PLATFORM") != nullptr;
}

std::string noDisplayMessage() {
  return localizedFormat("Для Квелто нужен дисплей. Без него запустите программу на виртуальном дисплее: %@",
                         {"xvfb-run -a -s '-screen 0 1280x900x24' quelto"}) +
         "\n";
}

}  // namespace quelto

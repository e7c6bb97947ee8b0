#include <cstdio>
#include <cstdlib>

#include <QApplication>

#include "app/main_window.h"
#include "ui/components/fonts.h"

namespace {

bool hasDisplay() {
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
         std::getenv("QT_QPA_PLATFORM") != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (!hasDisplay()) {
    std::fputs(
        "Квелто needs a display. Without one, start it on a virtual display:\n"
        "  xvfb-run -a -s '-screen 0 1280x900x24' quelto\n",
        stderr);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("quelto"));
  QApplication::setApplicationDisplayName(QStringLiteral("Квелто"));
  quelto::installApplicationFonts();

  quelto::MainWindow window;
  window.show();
  return QApplication::exec();
}

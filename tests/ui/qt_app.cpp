#include "qt_app.h"

#include <QApplication>

#include "ui/components/fonts.h"
#include "ui/components/interaction_rules.h"

namespace quelto::test {

void ensureQApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "ui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
  installApplicationFonts();
  // Screens are tried under the same rules as in the application.
  InteractionRules::install();
}

}  // namespace quelto::test

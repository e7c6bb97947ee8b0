/*
 * Gives widget tests one process-wide QApplication, set up with fonts and interaction rules, and
 * types text by sending key events straight to a widget.
 */
#include "qt_app.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "ui/components/fonts.h"
#include "ui/components/interaction_rules.h"

namespace quelto::test {

void ensureQApplication() {
  if (QApplication::instance()) return;
  // QApplication refers to argc and argv for as long as it lives, so they have to be static.
  static int argc = 1;
  static char name[] = "ui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
  installApplicationFonts();
  // Screens are tried under the same rules as in the application.
  InteractionRules::install();
}

void typeInto(QWidget* widget, const QString& text) {
  for (const QChar ch : text) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(widget, &up);
  }
}

}  // namespace quelto::test

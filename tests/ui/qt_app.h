#pragma once

class QString;
class QWidget;

namespace quelto::test {

// Creates the process's QApplication on first call (widgets need one), with
// the application fonts installed. Safe to call from every test.
void ensureQApplication();

// Types `text` into `widget`, one key event per character (also letters no
// key of a Latin keyboard gives, which QTest cannot type).
void typeInto(QWidget* widget, const QString& text);

}  // namespace quelto::test

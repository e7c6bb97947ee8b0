#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace quelto {

// Sets up a file dialog that Qt draws itself the way the program's own
// windows read: its folder path left to right in a right-to-left window
// ("/tmp/h2", not "tmp/h2/"), its files' dates written in `appLocale`, as
// every other date, and their sizes in Qt's default locale, not in the
// system's locale. A desktop's own dialog,
// where one is used, is left as the desktop makes it.
void setUpFileDialog(QFileDialog& dialog);

// Asks for an existing file to open, with `setUpFileDialog`'s set-up: its
// path, or an empty text when the person cancels.
QString chooseFileToOpen(QWidget* parent, const QString& caption, const QString& filter);

// Asks where to save a file, offering `suggested` (a name, or a path) first:
// the chosen path, or an empty text when the person cancels.
QString chooseFileToSave(QWidget* parent, const QString& caption, const QString& suggested, const QString& filter);

}  // namespace quelto

#pragma once

#include <memory>
#include <vector>

#include <QLocale>
#include <QString>
#include <Qt>

#include "platform/subscription.h"

class QTranslator;

namespace quelto {

class Settings;

// Carries the interface language to what belongs to the whole application:
// Qt's own texts (the buttons of message boxes, file dialogs, the menu of a
// text field) come from the system's Qt translations for the language and,
// where those lack the language or a text, from the program's own catalogue
// of them ("<code>.lproj/qtbase.qm" beside the tables); every window, dialog and
// sheet is laid out in the language's direction; Qt's default locale is the
// one the program's fields write numbers in (`fieldLocale`), so whatever Qt
// writes itself (a file's size and type in the file dialog) reads as the
// interface language writes it; texts take the language's font families
// (Chinese, Japanese and Korean draw the same Han characters in different
// letterforms); and the program's name that the desktop shows beside window
// titles is looked up. Applied when made and again whenever "appLanguage"
// changes in `settings`; undone when it goes, the fonts excepted. A language with neither catalogue keeps Qt's English texts.
// Main thread only; `settings` must outlive it.
class ApplicationLanguage {
 public:
  explicit ApplicationLanguage(Settings& settings);
  ~ApplicationLanguage();
  ApplicationLanguage(const ApplicationLanguage&) = delete;
  ApplicationLanguage& operator=(const ApplicationLanguage&) = delete;

  // Applies the current interface language.
  void apply();

 private:
  std::vector<std::unique_ptr<QTranslator>> translators_;
  Subscription watch_;
  Qt::LayoutDirection previousDirection_;
  QString previousDisplayName_;
  QLocale previousLocale_;
};

}  // namespace quelto

#pragma once

#include <memory>

#include <QString>
#include <Qt>

#include "platform/subscription.h"

class QTranslator;

namespace quelto {

class Settings;

// Carries the interface language to what belongs to the whole application:
// Qt's own texts (the buttons of message boxes, file dialogs, the menu of a
// text field) come from Qt's translations for the language; every window,
// dialog and sheet is laid out in the language's direction; and the
// program's name that the desktop shows beside window titles is looked up.
// Applied when made and again whenever "appLanguage" changes in `settings`;
// undone when it goes. A language Qt has no translation for keeps Qt's
// English texts. Main thread only; `settings` must outlive it.
class ApplicationLanguage {
 public:
  explicit ApplicationLanguage(Settings& settings);
  ~ApplicationLanguage();
  ApplicationLanguage(const ApplicationLanguage&) = delete;
  ApplicationLanguage& operator=(const ApplicationLanguage&) = delete;

  // Applies the current interface language.
  void apply();

 private:
  std::unique_ptr<QTranslator> translator_;
  Subscription watch_;
  Qt::LayoutDirection previousDirection_;
  QString previousDisplayName_;
};

}  // namespace quelto

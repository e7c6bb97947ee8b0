#pragma once

#include <string>

#include "ui/components/card_section.h"
#include "ui/settings/application_relauncher.h"

class QPushButton;

namespace quelto {

// The settings section "Язык": the interface language (pressing it emits
// `pickerRequested`, on which the section opens the language picker over
// its window and shows the new name once the picker closes) and
// "Перезапустить приложение", which starts the program again at
// once. When the new instance cannot be started the program stays open and
// says so.
class LanguageSettingsSection : public CardSection {
  Q_OBJECT

 public:
  explicit LanguageSettingsSection(ApplicationRelauncher relauncher = ApplicationRelauncher(),
                                   QWidget* parent = nullptr);

  // The name of the chosen language, else "Как в системе".
  static std::string currentLanguageName();

  // Presses the relaunch button.
  void relaunch();
  // Opens the language picker, window-modal over the section's window.
  void openPicker();
  // The row that opens the picker, the section's first control.
  QPushButton* languageRow() const { return languageRow_; }

 signals:
  void pickerRequested();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void refresh();

  ApplicationRelauncher relauncher_;
  QPushButton* languageRow_;
  QPushButton* relaunchButton_;
};

}  // namespace quelto

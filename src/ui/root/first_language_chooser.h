#pragma once

#include <QDialog>

class QListWidget;

namespace quelto {

// The first-launch choice of the interface language: the 40 languages by
// their own names, the chosen (else the system's preferred, else English)
// one selected, and "Продолжить". It cannot be dismissed without a choice;
// the root closes it once a language is chosen.
class FirstLanguageChooser : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMinimumWidth = 420;
  static constexpr int kMinimumHeight = 520;

  explicit FirstLanguageChooser(QWidget* parent = nullptr);

  // The highlighted language code.
  QString selection() const;
  // Highlights `code`; unknown codes change nothing.
  void select(const QString& code);
  // Presses "Продолжить": reports the highlighted code.
  void confirm();

  // Closing without a choice is not offered.
  void reject() override {}

 signals:
  void chosen(const QString& code);

 private:
  QListWidget* list_;
};

}  // namespace quelto

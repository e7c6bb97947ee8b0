#pragma once

#include <QDialog>
#include <QPointer>

#include "ui/settings/language_welcome_model.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quelto {

class InkLabel;
class LanguageListPanel;
class LanguageRow;

// The first-launch language chooser, a sheet the user cannot close: a title
// and subtitle, a search box over the language names, the list of languages
// (the highlighted one centred when first shown) and "Продолжить", which
// Return also presses and which reports the highlighted language even when
// the search hides its row. Its texts and direction are those of the
// highlighted language. The root closes it once a language is chosen.
class LanguageWelcome : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMinimumWidth = 420;
  static constexpr int kMinimumHeight = 520;
  // The widest the search box, list and button grow.
  static constexpr int kContentWidth = 420;

  explicit LanguageWelcome(QWidget* parent = nullptr);

  const LanguageWelcomeModel& model() const { return model_; }
  // Highlights `code`, as pressing its row does.
  void select(const QString& code);
  // Sets the search text, as typing does.
  void search(const QString& query);
  // Presses "Продолжить": reports the highlighted code.
  void confirm();

  // Closing without a choice is not offered.
  void reject() override {}

 signals:
  void chosen(const QString& code);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void rebuildRows();
  void applyTexts();
  void centreSelection();

  LanguageWelcomeModel model_;
  InkLabel* title_;
  InkLabel* subtitle_;
  QLineEdit* searchField_;
  LanguageListPanel* list_;
  QPushButton* confirm_;
  bool centred_ = false;
};

}  // namespace quelto

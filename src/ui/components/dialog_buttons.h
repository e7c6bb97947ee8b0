#pragma once

#include <functional>

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

class QDialog;

namespace quelto {

class AppRouter;

// Calls `action` (when it is set) each time `button` is clicked.
void onClick(QAbstractButton* button, std::function<void()> action);

// The toolbar button that opens the settings: the symbol "gearshape",
// accessible name "Настройки"; pressing it asks the window's router to show
// the settings sheet. `router` must outlive the button.
class SettingsButton : public QToolButton {
  Q_OBJECT

 public:
  explicit SettingsButton(AppRouter& router, QWidget* parent = nullptr);
};

// "Отмена" with the symbol "xmark"; pressing it calls `action` and nothing
// else. No keyboard shortcut: screens place it in their toolbars.
class CancelButton : public QPushButton {
  Q_OBJECT

 public:
  explicit CancelButton(std::function<void()> action, QWidget* parent = nullptr);
};

// `title` with the symbol "checkmark"; pressing it calls `action` and
// nothing else.
class ConfirmButton : public QPushButton {
  Q_OBJECT

 public:
  ConfirmButton(const QString& title, std::function<void()> action, QWidget* parent = nullptr);
};

// A sheet's top bar: "Отмена" rejecting `sheet`, then `title` centred in
// headline type. The sheet adds its confirming button after it, if any.
QHBoxLayout* sheetToolbar(QDialog* sheet, const QString& title);

}  // namespace quelto

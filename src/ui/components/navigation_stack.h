#pragma once

#include <QStackedWidget>

class QAbstractButton;

namespace quelto {

// A navigation stack: a root page and pages pushed over it; only the top
// one shows. Popping deletes the top page; the root stays. The keyboard
// focus goes along: a push that takes the focus off the page below hands
// it to the first control of the new page, and a pop hands it back to the
// control of the page below that last had it (the one that opened the page).
// While a page is pushed, Escape (when no control takes it) and Alt+Left
// with the focus on the page go back as its back button does (see
// `markBackButton`), or pop it when it has none. In a sheet Escape stays
// the sheet's: it closes the sheet, never only its page.
class NavigationStack : public QStackedWidget {
  Q_OBJECT

 public:
  explicit NavigationStack(QWidget* root = nullptr, QWidget* parent = nullptr);

  // Replaces the root page (the old one is deleted) and drops every pushed page.
  void setRoot(QWidget* root);
  QWidget* root() const { return count() > 0 ? widget(0) : nullptr; }
  // Shows `page` over the current top; the stack takes ownership.
  void push(QWidget* page);
  // Removes and deletes the top page; nothing with only the root.
  void pop();
  // Removes and deletes `page` and every page above it; nothing when
  // `page` is not a pushed page of this stack (the root, or gone already).
  void dismiss(QWidget* page);
  // Drops every pushed page.
  void popToRoot();
  int depth() const { return count(); }
  QWidget* top() const { return count() > 0 ? widget(count() - 1) : nullptr; }

  // Goes back from the pushed top page as its back button does; false with
  // only the root.
  bool goBack();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// Marks `button` as its page's way back, which the stack's keys press.
void markBackButton(QAbstractButton& button);

}  // namespace quelto

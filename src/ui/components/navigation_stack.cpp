#include "ui/components/navigation_stack.h"

namespace quelto {

NavigationStack::NavigationStack(QWidget* root, QWidget* parent) : QStackedWidget(parent) {
  if (root != nullptr) setRoot(root);
}

void NavigationStack::setRoot(QWidget* root) {
  while (count() > 0) {
    QWidget* page = widget(count() - 1);
    removeWidget(page);
    page->deleteLater();
  }
  addWidget(root);
  setCurrentWidget(root);
}

void NavigationStack::push(QWidget* page) {
  addWidget(page);
  setCurrentWidget(page);
}

void NavigationStack::pop() {
  if (count() <= 1) return;
  QWidget* page = widget(count() - 1);
  // The page below shows before the top one leaves, so the focus on the top
  // page moves to the control below that last had it rather than to
  // whatever follows in the window's focus chain.
  setCurrentIndex(count() - 2);
  removeWidget(page);
  page->deleteLater();
}

void NavigationStack::dismiss(QWidget* page) {
  const int index = indexOf(page);
  if (index < 1) return;
  while (count() > index) pop();
}

void NavigationStack::popToRoot() {
  while (count() > 1) pop();
}

}  // namespace quelto

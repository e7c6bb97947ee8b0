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
  removeWidget(page);
  setCurrentIndex(count() - 1);
  page->deleteLater();
}

void NavigationStack::popToRoot() {
  while (count() > 1) pop();
}

}  // namespace quelto

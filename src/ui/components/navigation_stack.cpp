#include "ui/components/navigation_stack.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QKeyEvent>

namespace quelto {
namespace {

constexpr const char* kBackButton = "queltoBackButton";

}  // namespace

NavigationStack::NavigationStack(QWidget* root, QWidget* parent) : QStackedWidget(parent) {
  if (root != nullptr) setRoot(root);
  // A shortcut, as a focused button would take Alt+Left for its own arrow.
  auto* back = new QAction(this);
  back->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
  back->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(back, &QAction::triggered, this, [this] { goBack(); });
  addAction(back);
  // Only a stack with a page to leave claims the key, so a stack holding
  // another one leaves it to the inner one while that is at its root.
  const auto follow = [this, back] { back->setEnabled(count() > 1); };
  follow();
  connect(this, &QStackedWidget::currentChanged, back, follow);
  connect(this, &QStackedWidget::widgetRemoved, back, follow);
}

void markBackButton(QAbstractButton& button) { button.setProperty(kBackButton, true); }

bool NavigationStack::goBack() {
  if (count() <= 1) return false;
  for (QAbstractButton* button : top()->findChildren<QAbstractButton*>()) {
    if (button->property(kBackButton).toBool() && button->isVisibleTo(top()) && button->isEnabled()) {
      button->click();
      return true;
    }
  }
  pop();
  return true;
}

void NavigationStack::keyPressEvent(QKeyEvent* event) {
  // Escape came up from the page: nothing on it used the key.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
      qobject_cast<QDialog*>(window()) == nullptr && goBack()) {
    event->accept();
    return;
  }
  QStackedWidget::keyPressEvent(event);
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

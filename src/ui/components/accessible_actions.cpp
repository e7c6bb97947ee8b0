/*
 * Offers a marked button's own actions to assistive technology next to its press.
 * exposeNamedActions installs one factory for the whole program, sets a property on the button,
 * and discards an element of another class that Qt already holds, so that the next query reaches
 * the factory. The element stores no list: listing, running and key lookups each read the button's
 * actions afresh.
 */
#include "ui/components/accessible_actions.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>

namespace quelto {
namespace {

constexpr char kExposesActions[] = "queltoExposesNamedActions";

class NamedActionsButton : public QAccessibleWidget {
 public:
  explicit NamedActionsButton(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  QString text(QAccessible::Text kind) const override {
    QString shown = QAccessibleWidget::text(kind);
    // The base class does not know the widget is a button, so with no name from it the button's
    // visible text serves.
    if (shown.isEmpty() && kind == QAccessible::Name) shown = button()->text();
    return shown;
  }

  QAccessible::State state() const override {
    QAccessible::State shown = QAccessibleWidget::state();
    shown.pressed = button()->isDown();
    if (button()->isCheckable()) {
      shown.checkable = true;
      shown.checked = button()->isChecked();
    }
    return shown;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (!widget()->isEnabled()) return names;
    names << pressAction() << QAccessibleWidget::actionNames();
    for (const QAction* action : named()) names << action->text();
    return names;
  }

  void doAction(const QString& name) override {
    if (!widget()->isEnabled()) return;
    if (name == pressAction()) {
      button()->click();
      return;
    }
    // Of two actions with the same text the first one added runs, and one named like the press is
    // never reached here.
    for (QAction* action : named()) {
      if (action->text() == name) {
        action->trigger();
        return;
      }
    }
    QAccessibleWidget::doAction(name);
  }

  QStringList keyBindingsForAction(const QString& name) const override {
    for (const QAction* action : named()) {
      if (action->text() == name) return {};
    }
    return QAccessibleWidget::keyBindingsForAction(name);
  }

 private:
  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
  // The one filter behind names and runs: an action disabled or hidden after it was listed is no
  // longer found.
  QList<QAction*> named() const {
    QList<QAction*> shown;
    for (QAction* action : widget()->actions()) {
      if (action->isEnabled() && action->isVisible() && !action->text().isEmpty()) shown << action;
    }
    return shown;
  }
};

QAccessibleInterface* namedActionsElement(const QString& /*className*/, QObject* object) {
  // Null hands the object on to the factories installed earlier.
  if (object == nullptr || !object->property(kExposesActions).toBool()) return nullptr;
  auto* button = qobject_cast<QAbstractButton*>(object);
  return button != nullptr ? new NamedActionsButton(button) : nullptr;
}

}  // namespace

void exposeNamedActions(QAbstractButton& button) {
  // Qt asks the factory installed last first, so a marked button gets this
  // element rather than its own.
  static const bool installed = [] {
    QAccessible::installFactory(namedActionsElement);
    return true;
  }();
  (void)installed;
  // Set before the query below: where no element exists yet, that query builds one through the
  // factory, which looks for this mark.
  button.setProperty(kExposesActions, true);
  // Setting a button's accessible name already made and kept Qt's element.
  QAccessibleInterface* element = QAccessible::queryAccessibleInterface(&button);
  if (element != nullptr && dynamic_cast<NamedActionsButton*>(element) == nullptr) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(element));
  }
}

}  // namespace quelto

/*
 * Shows a flat button that keeps an open or closed state and describes it to assistive technology.
 * A click and a direct call both end in `setExpanded`, which updates the chevron, reports the
 * change and emits the signal. The accessible element holds no state and reads the button at each
 * query.
 */
#include "ui/components/disclosure_button.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/components/accessible_events.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/symbol_icon.h"

namespace quelto {
namespace {

class DisclosureElement : public QAccessibleWidget {
 public:
  explicit DisclosureElement(DisclosureButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  QString text(QAccessible::Text kind) const override {
    QString shown = QAccessibleWidget::text(kind);
    // A name the base class finds wins; the button's caption stands in only when there is none.
    if (shown.isEmpty() && kind == QAccessible::Name) shown = button()->text();
    return spokenText(shown);
  }

  QAccessible::State state() const override {
    QAccessible::State shown = QAccessibleWidget::state();
    shown.expandable = true;
    shown.expanded = button()->isExpanded();
    shown.collapsed = !button()->isExpanded();
    shown.pressed = button()->isDown();
    return shown;
  }

  QStringList actionNames() const override {
    if (!widget()->isEnabled()) return QAccessibleWidget::actionNames();
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& name) override {
    if (widget()->isEnabled() && name == pressAction()) {
      // Takes the path of a mouse click, so the `clicked` connection made in the constructor does
      // the switching.
      button()->click();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  DisclosureButton* button() const { return static_cast<DisclosureButton*>(widget()); }
};

QAccessibleInterface* disclosureElement(const QString& /*className*/, QObject* object) {
  auto* button = qobject_cast<DisclosureButton*>(object);
  // Null for other objects lets Qt go on to its other factories.
  return button != nullptr ? new DisclosureElement(button) : nullptr;
}

QIcon chevron(bool expanded) { return symbolIcon(expanded ? "chevron.down" : "chevron.forward", secondaryTextColor); }

}  // namespace

DisclosureButton::DisclosureButton(const QString& text, QWidget* parent) : QPushButton(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(disclosureElement);
    return true;
  }();
  (void)installed;
  // An element Qt made while this was only a push button would read as one.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this);
      made != nullptr && dynamic_cast<DisclosureElement*>(made) == nullptr) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
  setText(text);
  setFlat(true);
  setIcon(chevron(false));
  connect(this, &QPushButton::clicked, this, [this] { setExpanded(!expanded_); });
}

void DisclosureButton::setExpanded(bool expanded) {
  // A repeated value sends no event and no signal, so a listener may pass the same value back
  // without a loop.
  if (expanded == expanded_) return;
  expanded_ = expanded;
  setIcon(chevron(expanded_));
  QAccessible::State changed;
  // In this event a set bit means "this state changed", not its new value. Both flip together, and
  // readers get the values from `state()`, hence `expanded_` is stored first.
  changed.expanded = true;
  changed.collapsed = true;
  QAccessibleStateChangeEvent event(this, changed);
  sendAccessibleEvent(event);
  Q_EMIT expandedChanged(expanded_);
}

}  // namespace quelto

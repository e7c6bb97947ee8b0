#include "ui/components/accessible_names.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

#include "ui/components/accessible_events.h"

namespace quelto {
namespace {

// The invisible marks that set the direction of what they surround:
// isolates (U+2066 to U+2069), embeddings and overrides (U+202A to U+202E)
// and the single marks (left-to-right, right-to-left, Arabic letter).
bool isDirectionMark(QChar c) {
  const char16_t code = c.unicode();
  return (code >= 0x2066 && code <= 0x2069) || (code >= 0x202A && code <= 0x202E) || code == 0x200E ||
         code == 0x200F || code == 0x061C;
}

// A combo box read as its label names it; its current choice is its value
// and the list it opens is its one child, as in Qt's own element.
class NamedPicker : public QAccessibleWidget {
 public:
  explicit NamedPicker(QComboBox* picker) : QAccessibleWidget(picker, QAccessible::ComboBox) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return spokenText(picker()->currentText());
    return spokenText(QAccessibleWidget::text(kind));
  }

  int childCount() const override { return list() != nullptr ? 1 : 0; }
  QAccessibleInterface* child(int index) const override { return index == 0 ? list() : nullptr; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child == list() ? 0 : -1;
  }

  QAccessible::State state() const override {
    QAccessible::State shown = QAccessibleWidget::state();
    shown.expandable = true;
    shown.expanded = picker()->view() != nullptr && picker()->view()->isVisible();
    shown.editable = picker()->isEditable();
    return shown;
  }

  QStringList actionNames() const override {
    if (!widget()->isEnabled()) return QAccessibleWidget::actionNames();
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& name) override {
    if (widget()->isEnabled() && (name == showMenuAction() || name == pressAction())) {
      picker()->showPopup();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  QComboBox* picker() const { return static_cast<QComboBox*>(widget()); }
  QAccessibleInterface* list() const {
    return picker()->view() != nullptr ? QAccessible::queryAccessibleInterface(picker()->view()) : nullptr;
  }
};

constexpr char kRole[] = "queltoAccessibleRole";
constexpr char kNameTip[] = "queltoNameTip";

// A widget read with the role its code gives it.
class RoleElement : public QAccessibleWidget {
 public:
  RoleElement(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  QString text(QAccessible::Text kind) const override { return spokenText(QAccessibleWidget::text(kind)); }
};

// A label read as its text says it, as Qt's own element reads it, with the
// label naming its buddy.
class SpokenLabel : public QAccessibleWidget {
 public:
  explicit SpokenLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      const auto* label = static_cast<const QLabel*>(widget());
      QString shown = label->text();
      // A label that names a field shows its mnemonic mark; it is not read.
      if (label->buddy() != nullptr) shown.remove(u'&');
      return spokenText(shown);
    }
    return spokenText(QAccessibleWidget::text(kind));
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto all = QAccessibleWidget::relations(match);
    QWidget* buddy = static_cast<const QLabel*>(widget())->buddy();
    if ((match & QAccessible::Labelled) != 0 && buddy != nullptr) {
      all.append({QAccessible::queryAccessibleInterface(buddy), QAccessible::Labelled});
    }
    return all;
  }
};

QAccessibleInterface* namedElement(const QString& /*className*/, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  if (auto* picker = qobject_cast<QComboBox*>(object)) return new NamedPicker(picker);
  if (const QVariant role = object->property(kRole); role.isValid()) {
    return new RoleElement(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
  }
  // A label that is a notice (see accessible_events.h) reads as one.
  if (auto* label = qobject_cast<QLabel*>(object); label != nullptr && !object->property("queltoNotice").toBool()) {
    return new SpokenLabel(label);
  }
  return nullptr;
}

// Shows a widget's name tip as Qt shows a tool tip.
class NameTip : public QObject {
 public:
  explicit NameTip(QWidget& widget) : QObject(&widget) { widget.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip || watched != parent()) return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    const QString tip = widget->property(kNameTip).toString();
    if (tip.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, widget);
    }
    return true;
  }
};

void installFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(namedElement);
    return true;
  }();
  (void)installed;
}

}  // namespace

QString spokenText(const QString& text) {
  if (std::none_of(text.begin(), text.end(), isDirectionMark)) return text;
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    if (!isDirectionMark(c)) out += c;
  }
  return out;
}

QString spokenText(std::string_view text) {
  return spokenText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void setSpokenName(QWidget& widget, const QString& text) { widget.setAccessibleName(spokenText(text)); }

void setSpokenName(QWidget& widget, std::string_view text) { widget.setAccessibleName(spokenText(text)); }

void setSpokenDescription(QWidget& widget, const QString& text) { widget.setAccessibleDescription(spokenText(text)); }

void setSpokenDescription(QWidget& widget, std::string_view text) { widget.setAccessibleDescription(spokenText(text)); }

void nameByLabel(QWidget& field, QLabel& label) {
  installFactory();
  label.setBuddy(&field);
  // Qt reads a buddy's text only from a label beside the field, and a list
  // never reads one.
  if (label.parentWidget() != field.parentWidget() || qobject_cast<QAbstractItemView*>(&field) != nullptr) {
    field.setAccessibleName(spokenText(label.text()).remove(u'&'));
  }
  // A field given its value before its label (a picker's choice) has told
  // assistive technology its name then, still empty, and a screen reader
  // keeps that; the name it has now is told.
  QAccessibleEvent named(&field, QAccessible::NameChanged);
  sendAccessibleEvent(named);
}

void installPickerNames() { installFactory(); }

void setNameTip(QWidget& widget, const QString& tip) {
  widget.setToolTip(QString());
  if (!widget.property(kNameTip).isValid()) new NameTip(widget);
  widget.setProperty(kNameTip, tip);
}

void readAs(QWidget& widget, QAccessible::Role role) {
  installFactory();
  widget.setProperty(kRole, static_cast<int>(role));
  // An element Qt made before keeps the role it was made with.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
      made != nullptr && made->role() != role) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
}

}  // namespace quelto

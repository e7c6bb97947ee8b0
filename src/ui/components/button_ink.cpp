/*
 * Colours buttons so that they keep up with theme and accent changes. Plain inks live in a
 * ButtonInk child that rewrites the button's palette, while an accent fill is a style sheet built
 * anew; both are registered through followLook and so run at once and after each change of the
 * look. A destructive button combines a dynamic property, which isDestructive reads back, with the
 * negative ink.
 */
#include "ui/components/button_ink.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QVariant>

namespace quelto {

namespace {

constexpr const char* kDestructiveProperty = "destructive";

// Holds a button's ink beside it: a later setButtonInk changes the ink
// instead of adding a second follower that would paint over it.
class ButtonInk : public QObject {
 public:
  ButtonInk(QAbstractButton* button, InkProvider ink) : QObject(button), button_(button), ink_(std::move(ink)) {
    setObjectName(QStringLiteral("buttonInk"));
  }

  void setInk(InkProvider ink) {
    ink_ = std::move(ink);
    apply();
  }

  void apply() const {
    const QColor ink = ink_();
    QPalette palette = button_->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      // The fade scales the ink's own alpha, since withOpacity replaces it: an opaque ink shows at
      // 0.4, one of alpha 0.5 at 0.2.
      const QColor shown = group == QPalette::Disabled ? withOpacity(ink, ink.alphaF() * 0.4) : ink;
      palette.setColor(group, QPalette::ButtonText, shown);
      palette.setColor(group, QPalette::WindowText, shown);
    }
    button_->setPalette(palette);
  }

 private:
  QAbstractButton* button_;
  InkProvider ink_;
};

}  // namespace

void setButtonInk(QAbstractButton* button, InkProvider ink) {
  if (button == nullptr || !ink) return;
  // ButtonInk has no Q_OBJECT, so it is found by object name and cast statically; another direct
  // child must not use that name. The existing follower reads ink_ at each run, so swapping the
  // ink is enough.
  if (auto* held = button->findChild<QObject*>(QStringLiteral("buttonInk"), Qt::FindDirectChildrenOnly)) {
    static_cast<ButtonInk*>(held)->setInk(std::move(ink));
    return;
  }
  auto* held = new ButtonInk(button, std::move(ink));
  followLook(held, [held] { held->apply(); });
}

void setAccentFill(QAbstractButton* button, const QString& shape) {
  if (button == nullptr) return;
  followLook(button, [button, shape] {
    // Pressed it darkens; disabled it fades, as every other button does.
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; %3 }"
                                         "QPushButton:pressed { background: %4; }"
                                         "QPushButton:disabled { background: %5; color: %6; }")
                              .arg(Color::accent().name(), Color::onAccent().name(), shape,
                                   Color::accent().darker(115).name(),
                                   withOpacity(Color::accent(), 0.4).name(QColor::HexArgb),
                                   withOpacity(Color::onAccent(), 0.7).name(QColor::HexArgb)));
  });
}

void markDestructive(QAbstractButton* button) {
  if (button == nullptr) return;
  button->setProperty(kDestructiveProperty, true);
  if (auto* push = qobject_cast<QPushButton*>(button)) {
    push->setDefault(false);
    // A push button in a dialog is auto-default and would become the default on taking focus, so
    // clearing the default alone is not enough.
    push->setAutoDefault(false);
  }
  setButtonInk(button, Color::negative);
}

bool isDestructive(const QAbstractButton* button) {
  return button != nullptr && button->property(kDestructiveProperty).toBool();
}

}  // namespace quelto

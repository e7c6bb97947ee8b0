#include "ui/components/dialog_buttons.h"

#include "domain/localization.h"
#include "ui/components/app_router.h"
#include "ui/components/colors.h"
#include "ui/components/symbol_icon.h"

namespace quelto {

void onClick(QAbstractButton* button, std::function<void()> action) {
  QObject::connect(button, &QAbstractButton::clicked, button, [action = std::move(action)] {
    if (action) action();
  });
}

SettingsButton::SettingsButton(AppRouter& router, QWidget* parent) : QToolButton(parent) {
  connect(this, &QToolButton::clicked, this, [&router] { router.setShowSettings(true); });
  const QString label = QString::fromStdString(localized("Настройки"));
  setIcon(symbolIcon("gearshape", secondaryTextColor));
  setIconSize(QSize(20, 20));
  setAutoRaise(true);
  setAccessibleName(label);
  setToolTip(label);
}

CancelButton::CancelButton(std::function<void()> action, QWidget* parent)
    : QPushButton(symbolIcon("xmark", secondaryTextColor, SymbolWeight::semibold),
                  QString::fromStdString(localized("Отмена")), parent) {
  onClick(this, std::move(action));
}

ConfirmButton::ConfirmButton(const QString& title, std::function<void()> action, QWidget* parent)
    : QPushButton(symbolIcon("checkmark", Color::accent, SymbolWeight::semibold), title, parent) {
  onClick(this, std::move(action));
}

}  // namespace quelto
